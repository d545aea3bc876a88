// SBAppSwitcherSnapshotView: the picture on an app switcher card. It loads the
// image a snapshot information names: the application's last snapshot, or its
// launch image (_snapshotInfoForDefaultPNG).
//
//   auto view = SBAppSwitcherSnapshotView::create(item);
//   objc::send(view, sel__loadImageAsyncFromSnapshotInfo, SBSnapshotInfo::lastSnapshot(id).get());
//   view->image->name;   // "snapshot of com.apple.mobilemail"
//
// The image loads at once (the device loads it in the background; nothing
// here depends on when it arrives).
#pragma once

#include <string>

#include "platform/springboard/sb_display_item.h"
#include "platform/uikit/ui_image.h"
#include "platform/uikit/ui_view.h"

// Which picture of an application to show.
class SBSnapshotInfo : public NSObject {
 public:
  enum class Kind { LastSnapshot, LaunchImage };
  static objc::Class* cls();
  static objc::Ref<SBSnapshotInfo> lastSnapshot(std::string bundleIdentifier);
  static objc::Ref<SBSnapshotInfo> launchImage(std::string bundleIdentifier);

  Kind kind = Kind::LastSnapshot;
  std::string bundleIdentifier;
};

class SBAppSwitcherSnapshotView : public UIView {
 public:
  static objc::Class* cls();
  static objc::Ref<SBAppSwitcherSnapshotView> create(SBDisplayItem* item);

  objc::Ref<SBDisplayItem> displayItem;
  objc::Ref<UIImage> image;  // null until loaded

  void describe(ui::ViewNode& node) const override;
};

namespace sb {
// The names images get: "snapshot of <id>" and "launch image of <id>".
std::string snapshotImageName(const std::string& bundleIdentifier);
std::string launchImageName(const std::string& bundleIdentifier);
}  // namespace sb
