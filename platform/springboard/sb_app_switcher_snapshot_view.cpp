/*
 * Gives the switcher's snapshot view its runtime messages and builds the snapshot information they
 * take. _loadImageAsyncFromSnapshotInfo: asks the view's own _cgImageForSnapshotInfo:downscaled:
 * for an image and stores it right away. That method picks a named image by the information's
 * kind, and _snapshotInfoForDefaultPNG supplies launch-image information for the view's item.
 * describe adds the loaded image to the view's node.
 */
#include "platform/springboard/sb_app_switcher_snapshot_view.h"

#include "platform/uikit/screen_tree.h"

namespace sb {
std::string snapshotImageName(const std::string& id) { return "snapshot of " + id; }
std::string launchImageName(const std::string& id) { return "launch image of " + id; }
}  // namespace sb

namespace {

SBAppSwitcherSnapshotView* asView(objc::id self) {
  return static_cast<SBAppSwitcherSnapshotView*>(self);
}

objc::Ref<objc::Object> Snapshot_displayItem(objc::id self, objc::SEL) {
  return asView(self)->displayItem;
}

// The downscaled flag is not used. An argument that is not an SBSnapshotInfo yields null.
objc::Ref<objc::Object> Snapshot_cgImageForSnapshotInfo(objc::id, objc::SEL, objc::id info, bool) {
  auto* snapshot = objc::cast<SBSnapshotInfo>(info);
  if (!snapshot) return nullptr;
  const std::string& id = snapshot->bundleIdentifier;
  // LaunchImage picks "launch image of <id>"; any other kind picks the last snapshot's name.
  return UIImage::named(snapshot->kind == SBSnapshotInfo::Kind::LaunchImage
                            ? sb::launchImageName(id)
                            : sb::snapshotImageName(id));
}

void Snapshot_loadImageAsyncFromSnapshotInfo(objc::id self, objc::SEL, objc::id info) {
  // Goes through the view's own selector, always asking for a downscaled image.
  auto image = objc::send(self, sel__cgImageForSnapshotInfo_downscaled, info, true);
  // A result that is not a UIImage leaves image null.
  asView(self)->image = objc::cast<UIImage>(image.get());
}

objc::Ref<objc::Object> Snapshot_snapshotInfoForDefaultPNG(objc::id self, objc::SEL) {
  SBDisplayItem* item = asView(self)->displayItem.get();
  // A view with no display item has no launch image to offer.
  if (!item) return nullptr;
  return SBSnapshotInfo::launchImage(item->displayIdentifier);
}

}  // namespace

// Records only the identifier; kind keeps its LastSnapshot default. launchImage builds on this and
// changes the kind.
objc::Ref<SBSnapshotInfo> SBSnapshotInfo::lastSnapshot(std::string bundleIdentifier) {
  auto info = objc::make<SBSnapshotInfo>();
  info->bundleIdentifier = std::move(bundleIdentifier);
  return info;
}

objc::Ref<SBSnapshotInfo> SBSnapshotInfo::launchImage(std::string bundleIdentifier) {
  auto info = lastSnapshot(std::move(bundleIdentifier));
  info->kind = Kind::LaunchImage;
  return info;
}

objc::Ref<SBAppSwitcherSnapshotView> SBAppSwitcherSnapshotView::create(SBDisplayItem* item) {
  auto view = objc::make<SBAppSwitcherSnapshotView>();
  // Starts at a fixed 384 by 512 frame; the switcher later sets the frame to the card's size.
  objc::send(view, sel_initWithFrame, CGRect{0, 0, 384, 512});
  view->displayItem = item;
  return view;
}

objc::Class* SBSnapshotInfo::cls() {
  static objc::Class* c = objc::defineClass<SBSnapshotInfo>("SBSnapshotInfo", NSObject::cls());
  return c;
}

// A view whose image has not loaded is described as a plain view.
void SBAppSwitcherSnapshotView::describe(ui::ViewNode& node) const {
  UIView::describe(node);
  if (image) image->describe(node);
}

objc::Class* SBAppSwitcherSnapshotView::cls() {
  static objc::Class* c = objc::defineClass<SBAppSwitcherSnapshotView>(
      "SBAppSwitcherSnapshotView", UIView::cls(), [](objc::Class* k) {
        k->addMethod(sel_displayItem, &Snapshot_displayItem);
        k->addMethod(sel__loadImageAsyncFromSnapshotInfo, &Snapshot_loadImageAsyncFromSnapshotInfo);
        k->addMethod(sel__cgImageForSnapshotInfo_downscaled, &Snapshot_cgImageForSnapshotInfo);
        k->addMethod(sel__snapshotInfoForDefaultPNG, &Snapshot_snapshotInfoForDefaultPNG);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kSBSnapshotInfoRegistered = SBSnapshotInfo::cls();
[[maybe_unused]] static objc::Class* const kSBAppSwitcherSnapshotViewRegistered =
    SBAppSwitcherSnapshotView::cls();
