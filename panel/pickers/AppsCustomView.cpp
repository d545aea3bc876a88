/*
 * Builds the grid item that the application pickers show: an icon button, a name label and mark
 * views for one application record. Init reads the page's class to choose one of three picker
 * roles, and derives the locked, custom and warning state from the stored settings. It also
 * subscribes weakly to two in-process reload notifications. These refresh the lock marks (all-apps
 * picker) or the dimming (hide picker) of the item the notification names. A press flashes the
 * item and hands its record to the page according to its role. killMe drops the observers, the
 * page and the record, after which presses do nothing.
 */
#include "panel/pickers/AppsCustomView.h"

#include <array>

#include "panel/pickers/VellgardAllAppsController.h"
#include "panel/pickers/inventory.h"
#include "panel/toolkit/image_effects.h"
#include "platform/uikit/look_selectors.h"
#include "platform/uikit/touch_selectors.h"
#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_image_view.h"
#include "platform/uikit/ui_label.h"
#include "store/keys.h"
#include "store/panel_settings_file.h"
#include "store/signals.h"

namespace picker {

bool isWarningName(const std::string& appName) {
  // An exact, case-sensitive comparison with three fixed names, so "settings" does not match.
  static constexpr std::array<const char*, 3> kWarningNames{"Settings", "Cydia", "Phone"};
  for (const char* name : kWarningNames)
    if (appName == name) return true;
  return false;
}

}  // namespace picker

namespace {

using store::PanelSettingsFile;
namespace key = store::key;

namespace build = panel::build;

// A tablet's items are larger, with a larger lock mark.
const CGRect kIconFrame = build::kFixedLayout ? CGRect{0, 0, 72, 72} : CGRect{0, 0, 60, 60};
// The name label sits just below the icon: at y 72 under a 72-point icon on the tablet, and at y
// 62 under a 60-point icon on the phone.
const CGRect kNameFrame = build::kFixedLayout ? CGRect{0, 72, 72, 15} : CGRect{0, 62, 60, 15};
const CGRect kLockMarkFrame = build::kFixedLayout ? CGRect{44, 40, 39, 39} : CGRect{42, 39, 29, 29};
const CGRect kPasswordMarkFrame{-3, -2, 18, 18};
constexpr double kWarningMarkSide = 30;
constexpr double kWarningMarkLift = 10;
// A folder's own icon is inset 5 points on each side of its tile, for example 50×50 at (5, 5) on a
// phone item.
constexpr double kFolderIconInset = 5;
constexpr double kFolderBlurRadius = 10;
constexpr double kFolderTileCornerRadius = 10;
constexpr CGSize kNameShadowOffset = build::kFixedLayout ? CGSize{1, 2} : CGSize{1, 1};
constexpr double kTouchFlashSeconds = 0.5;

AppsCustomView* asItem(objc::id self) { return static_cast<AppsCustomView*>(self); }

// Record values become text through description, so every comparison below compares text.
std::string text(const ns::Value& value) { return value.description(); }

objc::Ref<objc::Object> imageAt(const std::string& devicePath) {
  return objc::send(UIImage::cls(), sel_imageWithContentsOfFile, devicePath);
}

objc::Ref<UIImageView> imageView(CGRect frame, objc::Ref<objc::Object> image) {
  auto view = objc::make<UIImageView>();
  objc::send(view, sel_initWithFrame, frame);
  objc::send(view, sel_setImage, image.get());
  objc::send(view, sel_setUserInteractionEnabled, false);  // touches go to the icon button
  return view;
}

// The folder background frosted in the picker's blue.
objc::Ref<objc::Object> folderTileImage() {
  // The tile is read and blurred again at every call, with no cache. A missing image or a failed
  // blur gives null. The result is a new image named after the path with " blurred" appended.
  objc::Ref<objc::Object> read = imageAt(picker::kFolderTileImage);
  auto* tile = objc::cast<UIImage>(read.get());
  if (!tile || !tile->picture) return nullptr;
  std::optional<gfx::Image> blurred =
      panel::applyBlurWithRadius(*tile->picture, kFolderBlurRadius,
                                 gfx::Color::rgb(0.169, 0.361, 0.825, 0.3), 1.0, std::nullopt);
  if (!blurred) return nullptr;
  auto image = UIImage::named(std::string(picker::kFolderTileImage) + " blurred");
  image->picture = std::move(blurred);
  return image;
}

bool showsPlainIcon(const ns::Dictionary& recordDict) {
  // On the tablet every record shows a plain icon. On the phone only folders, other than newsstand
  // folders, get the tile.
  if constexpr (!build::kFolderTiles) return true;
  const ns::Value record(recordDict);
  return !record[key::kIsFolder].boolValue() || picker::isNewsstandFolder(record);
}

void addIcon(AppsCustomView* item, objc::Ref<objc::Object> button) {
  const ns::Value record(item->appDictionary);
  objc::Ref<objc::Object> icon = imageAt(text(record["IconPath"]));
  if (showsPlainIcon(item->appDictionary)) {
    objc::send(button, sel_setImage_forState, icon.get(), UIControlStateNormal);
    return;
  }
  // The tile and the inset icon are added before Item_init adds the button. The button, clear and
  // without an image, therefore lies on top and still takes the touches.
  objc::send(item, sel_setBackgroundColor, objc::send(UIColor::cls(), sel_clearColor).get());
  auto tile = imageView(kIconFrame, folderTileImage());
  auto tileLayer = objc::send(tile, sel_layer);
  objc::send(tileLayer, sel_setCornerRadius, kFolderTileCornerRadius);
  objc::send(tileLayer, sel_setMasksToBounds, true);
  objc::send(item, sel_addSubview, tile.get());
  const CGRect inset{kFolderIconInset, kFolderIconInset,
                     kIconFrame.size.width - 2 * kFolderIconInset,
                     kIconFrame.size.height - 2 * kFolderIconInset};
  objc::send(item, sel_addSubview, imageView(inset, icon).get());
}

// A centred bold 12-point white name with a black shadow, shrunk to fit the label's width.
objc::Ref<UILabel> nameLabel(const std::string& name) {
  auto label = objc::make<UILabel>();
  objc::send(label, sel_initWithFrame, kNameFrame);
  objc::send(label, sel_setTextAlignment, NSTextAlignmentCenter);
  objc::send(label, sel_setFont, objc::send(UIFont::cls(), sel_boldSystemFontOfSize, 12.0).get());
  objc::send(label, sel_setTextColor, objc::send(UIColor::cls(), sel_whiteColor).get());
  objc::send(label, sel_setBackgroundColor, objc::send(UIColor::cls(), sel_clearColor).get());
  objc::send(label, sel_setShadowColor, objc::send(UIColor::cls(), sel_blackColor).get());
  objc::send(label, sel_setShadowOffset, kNameShadowOffset);
  objc::send(label, sel_setAdjustsFontSizeToFitWidth, true);
  objc::send(label, sel_setText, name);
  return label;
}

void addWarningMark(AppsCustomView* item) {
  const CGRect frame = objc::send(item, sel_frame);
  // The mark is centred on the item's frame and lifted 10 points. For example, a 60×77 frame at
  // (100, 200) gives a 30-point mark at (115, 213.5).
  const CGPoint centre{frame.origin.x + frame.size.width / 2,
                       frame.origin.y + frame.size.height / 2};
  const CGRect markFrame{centre.x - kWarningMarkSide / 2,
                         centre.y - kWarningMarkSide / 2 - kWarningMarkLift, kWarningMarkSide,
                         kWarningMarkSide};
  objc::send(item, sel_addSubview, imageView(markFrame, imageAt(picker::kWarningMarkImage)).get());
}

objc::id Item_init(objc::id self, objc::SEL, CGRect frame, ns::Dictionary record, objc::id page) {
  // The UIView init runs through a direct lookup and receives initWithFrame: as its selector, not
  // this method's.
  UIView::cls()->lookup(sel_initWithFrame)(self, sel_initWithFrame.name, frame);
  AppsCustomView* item = asItem(self);
  item->appDictionary = std::move(record);

  auto& center = ns::NotificationCenter::defaultCenter();
  objc::WeakPtr<objc::Object> weak(self);
  // Both observers hold the item weakly, so a notification after the item is released does
  // nothing. killMe removes them.
  center.addObserver(self, store::inprocess::kReloadAppLockedOrNot, {},
                     [weak](const ns::Notification& note) {
                       if (auto me = weak.lock()) objc::send(me, sel_loadIsLocked, note);
                     });
  center.addObserver(self, store::inprocess::kReloadAppHiddenOrNot, {},
                     [weak](const ns::Notification& note) {
                       if (auto me = weak.lock()) objc::send(me, sel_loadIfHidden, note);
                     });

  item->IsLocked = item->IsCustom = item->IsWarning = item->IsHidden = false;
  item->IsAllAppsController = item->IsHideAppsController = item->IsLaunchHiddenAppsController =
      false;
  item->_self = page;
  // Page classes are looked up by name, and a null page or an unloaded class gives false. The
  // first matching role wins, so at most one role flag is set. An item with no role ignores
  // presses and both reloads.
  auto isPageOf = [page](const char* className) {
    objc::Class* k = objc::getClass(className);
    return page && k && page->isKindOfClass(k);
  };
  if (isPageOf("VellgardAllAppsController"))
    item->IsAllAppsController = true;
  else if (isPageOf("VellgardHideAppsController"))
    item->IsHideAppsController = true;
  else if (isPageOf("VellgardShowAndLaunchHiddenApps"))
    item->IsLaunchHiddenAppsController = true;

  const ns::Value recordValue(item->appDictionary);
  item->IsWarning = picker::isWarningName(text(recordValue["AppName"]));

  // Sets IsLocked and IsCustom from the settings. The hide and launch-hidden pickers then drop the
  // custom state but keep IsLocked.
  objc::send(self, sel_checkForAppOptions);
  if (item->IsHideAppsController || item->IsLaunchHiddenAppsController) item->IsCustom = false;

  auto button = objc::send(UIButton::cls(), sel_buttonWithType, UIButtonTypeCustom);
  objc::send(button, sel_setFrame, kIconFrame);
  objc::send(button, sel_setBackgroundColor, objc::send(UIColor::cls(), sel_clearColor).get());
  addIcon(item, button);
  // The button shows only the icon; a person names it by the application.
  objc::send(button, sel_setAccessibilityLabel, text(recordValue["AppName"]));
  objc::send(button, sel_addTarget_action_forControlEvents, self,
             std::string(sel_appButtonPressed.name), UIControlEventTouchUpInside);
  objc::send(self, sel_addSubview, button.get());
  objc::send(self, sel_addSubview, nameLabel(text(recordValue["AppName"])).get());

  // The marks are added after the button and the label, so they lie on top of them.
  if (item->IsCustom) {
    auto mark = imageView(kPasswordMarkFrame, imageAt(picker::kPasswordMarkImage));
    objc::send(mark, sel_setTag, picker::kPasswordMarkTag);
    objc::send(self, sel_addSubview, mark.get());
  }
  // The launch-hidden picker shows no warning mark. Hidden dimming is checked only in the all-apps
  // and hide pickers.
  if (item->IsWarning && !item->IsLaunchHiddenAppsController) addWarningMark(item);
  if (item->IsLocked) objc::send(self, sel_createLockedImageView);
  if (item->IsAllAppsController || item->IsHideAppsController)
    objc::send(self, sel_checkIfAppIsHidden);
  return self;
}

void Item_createLockedImageView(objc::id self, objc::SEL) {
  auto mark = imageView(kLockMarkFrame, imageAt(picker::kGridLockMarkImage));
  objc::send(mark, sel_setTag, picker::kLockMarkTag);
  objc::send(self, sel_addSubview, mark.get());
}

// Looks for the first lock entry with this record's bundle ID. The item is custom when that
// entry's password differs from the universal password. No list, or no match, leaves both flags
// false.
void Item_checkForAppOptions(objc::id self, objc::SEL) {
  AppsCustomView* item = asItem(self);
  item->IsLocked = item->IsCustom = false;
  const ns::Value locks = PanelSettingsFile::getObjectWithKey(key::kIdentifiers, false);
  const std::string mainPassword =
      text(PanelSettingsFile::getObjectWithKey(key::kUniversalPassword, false));
  const std::string bundleID = text(ns::Value(item->appDictionary)[key::kBundleID]);
  const ns::Array* entries = locks.array();
  if (!entries) return;
  for (const ns::Value& entry : *entries) {
    if (text(entry[key::kBundleID]) != bundleID) continue;
    item->IsLocked = true;
    item->IsCustom = text(entry[key::kPassword]) != mainPassword;
    return;
  }
}

// Matches by AppName, not by bundle ID, and any entry with the same name counts. Hidden items are
// drawn at half opacity and shown ones at full.
void Item_checkIfAppIsHidden(objc::id self, objc::SEL) {
  AppsCustomView* item = asItem(self);
  const std::string name = text(ns::Value(item->appDictionary)["AppName"]);
  const ns::Value hidden = PanelSettingsFile::getObjectWithKey(key::kHiddenApplications, false);
  item->IsHidden = false;
  if (const ns::Array* entries = hidden.array())
    for (const ns::Value& entry : *entries)
      if (text(entry["AppName"]) == name) item->IsHidden = true;
  objc::send(self, sel_setAlpha, item->IsHidden ? 0.5 : 1.0);
}

bool Item_getIfAppIsHidden(objc::id self, objc::SEL) { return asItem(self)->IsHidden; }

// Only all-apps items react, and only when the notification's object, as text, equals this item's
// name.
void Item_loadIsLocked(objc::id self, objc::SEL, ns::Notification note) {
  AppsCustomView* item = asItem(self);
  if (!item->IsAllAppsController) return;
  if (text(note.object) != text(ns::Value(item->appDictionary)["AppName"])) return;
  objc::send(self, sel_checkForAppOptions);
  auto lockMark = objc::send(self, sel_viewWithTag, picker::kLockMarkTag);
  // A locked item reuses its tagged lock mark, or creates it if it is missing. An unlocked item
  // hides both its lock mark and its password mark.
  if (item->IsLocked) {
    if (!lockMark)
      objc::send(self, sel_createLockedImageView);
    else
      objc::send(lockMark, sel_setHidden, false);
    return;
  }
  objc::send(lockMark, sel_setHidden, true);
  objc::send(objc::send(self, sel_viewWithTag, picker::kPasswordMarkTag), sel_setHidden, true);
}

void Item_loadIfHidden(objc::id self, objc::SEL, ns::Notification note) {
  AppsCustomView* item = asItem(self);
  if (!item->IsHideAppsController) return;
  const std::string object = text(note.object);
  // Rechecks when the notification names this item or carries the reload-all object.
  if (object == store::inprocess::kReloadAllObject ||
      object == text(ns::Value(item->appDictionary)["AppName"]))
    objc::send(self, sel_checkIfAppIsHidden);
}

void Item_appButtonPressed(objc::id self, objc::SEL, objc::id) {
  AppsCustomView* item = asItem(self);
  objc::Ref<objc::Object> page = item->_self;
  if (!page) return;  // dropped by killMe
  // Flashes the item: its alpha drops to 0 and animates back to its earlier value over half a
  // second. The animation holds the item weakly.
  const double former = objc::send(self, sel_alpha);
  objc::send(self, sel_setAlpha, 0.0);
  objc::WeakPtr<objc::Object> weak(self);
  objc::send(UIView::cls(), sel_animateWithDuration_animations_completion, kTouchFlashSeconds,
             UIAnimations([weak, former] {
               if (auto me = weak.lock()) objc::send(me, sel_setAlpha, former);
             }),
             UIAnimationCompletion{});
  if (item->IsAllAppsController) {
    // In the all-apps picker, a warning-named app that is not yet locked gets showError, and every
    // other app gets applicationsAlert.
    if (item->IsWarning && !item->IsLocked)
      objc::send(page, sel_showError, item->appDictionary);
    else
      objc::send(page, sel_applicationsAlert, item->appDictionary);
  } else if (item->IsHideAppsController) {
    // The hidden state is read again first, so the page receives the current IsHidden with the
    // record.
    objc::send(self, sel_checkIfAppIsHidden);
    objc::send(page, sel_buttonWasHit_withHidden, item->appDictionary, item->IsHidden);
  } else if (item->IsLaunchHiddenAppsController) {
    objc::send(page, sel_buttonWasHit, item->appDictionary);
  }
}

void Item_killMe(objc::id self, objc::SEL) {
  AppsCustomView* item = asItem(self);
  // After this call _self is null, so presses return early, and the record is empty.
  ns::NotificationCenter::defaultCenter().removeObserver(self);
  item->_self = nullptr;
  item->appDictionary.clear();
}

}  // namespace

// Built once, on the first call, with its nine methods attached.
objc::Class* AppsCustomView::cls() {
  static objc::Class* c =
      objc::defineClass<AppsCustomView>("AppsCustomView", UIView::cls(), [](objc::Class* k) {
        k->addMethod(sel_initWithFrame_andAppsDictionary_andParentClass, &Item_init);
        k->addMethod(sel_createLockedImageView, &Item_createLockedImageView);
        k->addMethod(sel_loadIsLocked, &Item_loadIsLocked);
        k->addMethod(sel_loadIfHidden, &Item_loadIfHidden);
        k->addMethod(sel_checkForAppOptions, &Item_checkForAppOptions);
        k->addMethod(sel_getIfAppIsHidden, &Item_getIfAppIsHidden);
        k->addMethod(sel_checkIfAppIsHidden, &Item_checkIfAppIsHidden);
        k->addMethod(sel_appButtonPressed, &Item_appButtonPressed);
        k->addMethod(sel_killMe, &Item_killMe);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kAppsCustomViewRegistered = AppsCustomView::cls();
