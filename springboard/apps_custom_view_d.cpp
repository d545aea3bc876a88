/*
 * Builds and registers a UIView subclass whose instances are launcher tiles. Init stores the entry
 * and the launcher, then asks checkForAppOptions whether the entry's bundle ID is in the lock
 * list. It then adds an icon button, a caption and, for locked entries, a badge. A tap drops the
 * tile to zero alpha, fades it back over half a second and sends buttonWasHit with the entry to
 * the launcher. The methods are free functions attached to the runtime class in cls(), and a
 * static at the end of the file defines that class when the module loads.
 */
#include "springboard/apps_custom_view_d.h"

#include "platform/uikit/look_selectors.h"
#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_image_view.h"
#include "platform/uikit/ui_label.h"
#include "springboard/lock_list.h"
#include "springboard/vellgard_hidden_apps_alert_view.h"
#include "springboard/vellgard_pro_app_delegate6.h"
#include "store/keys.h"

namespace {

const CGRect kIconFrame{0, 0, 60, 60};
const CGRect kCaptionFrame{0, 62, 60, 15};
// The badge spans 36 to 65 on x, so it overlaps the icon's lower-right corner and runs 5 points
// past the 60-point icon.
const CGRect kBadgeFrame{36, 33, 29, 29};
constexpr double kCaptionFontSize = 13;
constexpr double kFlashSeconds = 0.5;
constexpr char kBadgeImage[] =
    "/System/Library/PreferenceBundles/VellgardProiPadSettings8.bundle/VellgardLock2.png";

// Valid only while self is an instance of the class that cls() defines with AppsCustomViewD as its
// template argument.
AppsCustomViewD* asTile(objc::id self) { return static_cast<AppsCustomViewD*>(self); }

objc::Ref<objc::Object> imageAt(const std::string& devicePath) {
  return objc::send(UIImage::cls(), sel_imageWithContentsOfFile, devicePath);
}

objc::Ref<UILabel> caption(const std::string& name) {
  auto label = objc::make<UILabel>();
  objc::send(label, sel_initWithFrame, kCaptionFrame);
  objc::send(label, sel_setFont,
             objc::send(UIFont::cls(), sel_boldSystemFontOfSize, kCaptionFontSize).get());
  objc::send(label, sel_setTextAlignment, NSTextAlignmentCenter);
  objc::send(label, sel_setTextColor, objc::send(UIColor::cls(), sel_blackColor).get());
  objc::send(label, sel_setBackgroundColor, objc::send(UIColor::cls(), sel_clearColor).get());
  objc::send(label, sel_setShadowColor, objc::send(UIColor::cls(), sel_lightGrayColor).get());
  objc::send(label, sel_setShadowOffset, CGSize{1, 1});
  // Long names shrink to fit the 60-point width instead of keeping the 13-point size.
  objc::send(label, sel_setAdjustsFontSizeToFitWidth, true);
  objc::send(label, sel_setText, name);
  return label;
}

objc::id Tile_init(objc::id self, objc::SEL, CGRect frame, ns::Dictionary entry,
                   objc::id launcher) {
  // Runs UIView's own initWithFrame: through a direct lookup, skipping any override, and carries
  // on with self rather than the returned object.
  UIView::cls()->lookup(sel_initWithFrame)(self, sel_initWithFrame.name, frame);
  AppsCustomViewD* tile = asTile(self);
  tile->appDictionary = std::move(entry);
  tile->_self = launcher;
  // Must come after appDictionary is set, because the check reads the bundle ID from it, and
  // before IsLocked is read below.
  objc::send(self, sel_checkForAppOptions);

  const ns::Value record(tile->appDictionary);
  auto button = objc::send(UIButton::cls(), sel_buttonWithType, UIButtonTypeCustom);
  objc::send(button, sel_setFrame, kIconFrame);
  objc::send(button, sel_setImage_forState, imageAt(record["IconPath"].description()).get(),
             UIControlStateNormal);
  objc::send(button, sel_addTarget_action_forControlEvents, self,
             std::string(sel_appButtonPressed.name), UIControlEventTouchUpInside);
  objc::send(self, sel_addSubview, button.get());
  objc::send(self, sel_addSubview, caption(record["AppName"].description()).get());
  // The badge is added after the button, so it draws on top of the icon.
  if (tile->IsLocked) objc::send(self, sel_createLockedImageView);
  return self;
}

void Tile_createLockedImageView(objc::id self, objc::SEL) {
  auto badge = objc::make<UIImageView>();
  objc::send(badge, sel_initWithFrame, kBadgeFrame);
  objc::send(badge, sel_setTag, vgp::kLockBadgeTag);
  // With interaction off, hit-testing passes over the badge, so taps on the overlapped corner
  // still reach the button beneath.
  objc::send(badge, sel_setUserInteractionEnabled, false);
  objc::send(badge, sel_setImage, imageAt(kBadgeImage).get());
  objc::send(self, sel_addSubview, badge.get());
}

void Tile_checkForAppOptions(objc::id self, objc::SEL) {
  AppsCustomViewD* tile = asTile(self);
  const ns::Value bundleID = ns::Value(tile->appDictionary)[store::key::kBundleID];
  // An entry with no bundle ID stays unlocked without the lock list being consulted.
  tile->IsLocked = !bundleID.isNone() &&
                   findLockEntry(VellgardProAppDelegate6::getAllIDS(), bundleID.description());
}

void Tile_appButtonPressed(objc::id self, objc::SEL, objc::id) {
  AppsCustomViewD* tile = asTile(self);
  // The strong reference inside the animation block keeps the tile alive until the fade-back
  // completes.
  objc::Ref<objc::Object> keep(self);
  const double former = objc::send(self, sel_alpha);
  objc::send(self, sel_setAlpha, 0.0);
  objc::send(UIView::cls(), sel_animateWithDuration_animations_completion, kFlashSeconds,
             UIAnimations([keep, former] { objc::send(keep, sel_setAlpha, former); }),
             UIAnimationCompletion{});
  // The launcher is told at once, while the tile is still fading back in.
  objc::send(tile->_self, sel_buttonWasHit, tile->appDictionary);
}

}  // namespace

objc::Class* AppsCustomViewD::cls() {
  static objc::Class* c =
      objc::defineClass<AppsCustomViewD>("AppsCustomViewD", UIView::cls(), [](objc::Class* k) {
        k->addMethod(sel_initWithFrame_andAppsDictionary_andParentClass, &Tile_init);
        k->addMethod(sel_createLockedImageView, &Tile_createLockedImageView);
        k->addMethod(sel_checkForAppOptions, &Tile_checkForAppOptions);
        k->addMethod(sel_appButtonPressed, &Tile_appButtonPressed);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kAppsCustomViewDRegistered = AppsCustomViewD::cls();
