// The roles of the applications that reach the photo library: Photos and
// Camera, and the sample application Journal. Each boots its stand-in.
#include "platform/apps/journal_application.h"
#include "platform/photos/camera_application.h"
#include "platform/photos/photos_application.h"
#include "sim/host/role.h"

namespace {

const sim::host::RoleRegistrar kPhotos{{
    .name = "Photos",
    .bundleIds = {"com.apple.mobileslideshow"},
    .boot = [] { photos::bootPhotosApplication(); },
    .commands = {},
}};

const sim::host::RoleRegistrar kCamera{{
    .name = "Camera",
    .bundleIds = {"com.apple.camera"},
    .boot = [] { photos::bootCameraApplication(); },
    .commands = {},
}};

const sim::host::RoleRegistrar kJournal{{
    .name = "Journal",
    .bundleIds = {apps::kJournalBundleID},
    .boot = [] { apps::bootJournalApplication(); },
    .commands = {},
}};

}  // namespace
