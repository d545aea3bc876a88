// Keeps a locked application's contents off its app switcher card: with the
// option to show the default image on, the card shows the launch image; with
// it off, the card has no picture at all. This holds whether or not locking is
// enabled, and during the delay-lock grace.

#include "platform/springboard/selectors.h"
#include "springboard/hooks.h"
#include "springboard/launch_interception.h"
#include "springboard/snapshot_image.h"
#include "springboard/vellgard_pro_app_delegate6.h"

void (*origLoadSnapshotImage)(objc::id, objc::SEL, objc::id) = nullptr;
objc::Ref<objc::Object> (*origImageForSnapshot)(objc::id, objc::SEL, objc::id, bool) = nullptr;
objc::Ref<objc::Object> (*origSnapshotViewForID)(objc::id, objc::SEL, objc::id) = nullptr;

objc::Ref<objc::Object> getSnapshotImage(objc::id snapshotView, objc::id info) {
  auto item = objc::send(snapshotView, sel_displayItem);
  if (!item || !VellgardProAppDelegate6::getShowDefaultAppSliderImage() ||
      !vgpIsBundleIDLocked(objc::send(item, sel_displayIdentifier)))
    return objc::Ref<objc::Object>(info);
  return objc::send(snapshotView, sel__snapshotInfoForDefaultPNG);
}

void vgpLoadSnapshotImage(objc::id self, objc::SEL cmd, objc::id info) {
  auto shown = getSnapshotImage(self, info);
  origLoadSnapshotImage(self, cmd, shown.get());
}

objc::Ref<objc::Object> vgpImageForSnapshot(objc::id self, objc::SEL cmd, objc::id info,
                                            bool downscaled) {
  auto shown = getSnapshotImage(self, info);
  return origImageForSnapshot(self, cmd, shown.get(), downscaled);
}

objc::Ref<objc::Object> vgpSnapshotViewForID(objc::id self, objc::SEL cmd, objc::id item) {
  auto view = origSnapshotViewForID(self, cmd, item);
  if (VellgardProAppDelegate6::getShowDefaultAppSliderImage()) return view;
  if (vgpIsBundleIDLocked(objc::send(item, sel_displayIdentifier))) return nullptr;
  return view;
}
