/*
 * Defines the VellgardProButton class at run time as a UIButton subclass and attaches the
 * functions below as its methods. init stores the icon view and both images, targets its own
 * isPressed for touch-up-inside, and calls reloadTheInfo. reloadTheInfo reads the icon
 * (application, folder icon or folder) into the name, identifier, first-page application list and
 * password, then sets the image from the cached lock list. isPressed toggles at once when a
 * password already entered this editing period matches; otherwise it opens the unlock prompt with
 * itself as swap holder. toggle writes the new lock list, rereads it and calls swapImages.
 */
#include "springboard/vellgard_pro_button.h"

#include "platform/foundation/notification_center.h"
#include "platform/springboard/selectors.h"
#include "platform/uikit/picker_selectors.h"
#include "platform/uikit/touch_selectors.h"
#include "springboard/lock_list.h"
#include "springboard/vellgard_delete_alert.h"
#include "springboard/vellgard_pro_app_delegate6.h"
#include "store/keys.h"
#include "store/signals.h"

namespace {

using Settings = VellgardProAppDelegate6;

// The cast is unchecked; it relies on self being an instance of the class these methods are
// registered on.
VellgardProButton* asButton(objc::id self) { return static_cast<VellgardProButton*>(self); }

objc::Ref<objc::Object> imageNamed(const char* name) {
  return objc::send(objc::getClass("UIImage"), sel_imageNamed, std::string(name));
}

// The first page of a folder representation's "iconLists", as a list.
ns::Array firstPage(const ns::Value& representation) {
  // Returns empty when there are no pages, when the page list is empty or when its first element
  // is not a list; later pages are never read.
  const ns::Array* pages = representation["iconLists"].array();
  if (!pages || pages->empty() || !pages->front().array()) return {};
  return *pages->front().array();
}

// Shows the lock state the lock list has now, and names what a tap does
// ("Lock Maps", "Unlock Notes") for a person who cannot see the image.
void showLockState(VellgardProButton* button) {
  // Looked up by ID in a fresh copy of the cached lock list, so the image follows the cache rather
  // than the last tap.
  button->IsLocked = findLockEntry(Settings::getAllIDS(), button->ID) != nullptr;
  objc::send(button, sel_setImage_forState,
             (button->IsLocked ? button->lockImage : button->unlockImage).get(),
             UIControlStateNormal);
  objc::send(button, sel_setAccessibilityLabel,
             (button->IsLocked ? "Unlock " : "Lock ") + button->isName);
}

objc::id Button_init(objc::id self, objc::SEL, CGRect frame, bool isFolder, objc::id iconView) {
  // Calls UIButton's own initWithFrame: directly, as a super call, before the subclass fields are
  // set.
  UIButton::cls()->lookup(sel_initWithFrame)(self, sel_initWithFrame.name, frame);
  VellgardProButton* button = asButton(self);
  button->passArray = ns::Array{};
  button->lockImage = imageNamed(vgp::kLockImage);
  button->unlockImage = imageNamed(vgp::kUnlockImage);
  button->IconView = iconView;
  button->IsFolder = isFolder;
  // The button is its own target, so a tap runs isPressed.
  objc::send(self, sel_addTarget_action_forControlEvents, self, std::string(sel_isPressed.name),
             UIControlEventTouchUpInside);
  // Must come after IconView is stored, because reloadTheInfo reads the icon through it.
  objc::send(self, sel_reloadTheInfo);
  return self;
}

objc::Ref<objc::Object> Button_getIconViewClass(objc::id self, objc::SEL) {
  return asButton(self)->IconView;
}

// Any content offset hides the button; the point itself is ignored.
void Button_setContentOffset(objc::id self, objc::SEL, CGPoint) {
  objc::send(self, sel_setHidden, true);
}

void Button_reloadTheInfo(objc::id self, objc::SEL) {
  VellgardProButton* button = asButton(self);
  auto icon = objc::send(button->IconView, sel_icon);
  // An icon view without an icon leaves every field from the previous reading unchanged.
  if (!icon) return;
  // Cleared so that an icon kind filling fewer fields does not keep values from an earlier
  // reading.
  button->IsFolder = false;
  button->isName.clear();
  button->ID.clear();
  button->iconList.clear();
  button->password.clear();

  objc::Ref<objc::Object> folder;
  if (objc::send(icon, sel_isFolderIcon)) {
    button->IsFolder = true;
    folder = objc::send(icon, sel_folder);
  }
  if (!button->IsFolder) {
    // An application icon that answers representation uses that text as its ID; otherwise its
    // bundle identifier is used.
    button->ID = icon->respondsToSelector(sel_representation.name)
                     ? ns::Value(objc::send(icon, sel_representation)).description()
                     : objc::send(icon, sel_applicationBundleID);
    button->isName = objc::send(icon, sel_displayName);
  } else if (folder) {
    // An open folder is named again when it closes.
    if (!objc::send(folder, sel_isOpen)) {
      // Becomes false when the folder answers neither selector, leaving ID and name empty, so
      // isPressed ignores taps.
      bool named = true;
      if (folder->respondsToSelector(sel_representation.name)) {
        button->iconList = firstPage(objc::send(folder, sel_representation));
      } else if (folder->respondsToSelector(sel_containedNodeIdentifiers.name)) {
        // Only string members are kept from the contained identifiers.
        for (const ns::Value& member : objc::send(folder, sel_containedNodeIdentifiers))
          if (member.isString()) button->iconList.push_back(member);
      } else {
        named = false;
      }
      if (named) {
        button->isName = objc::send(folder, sel_displayName);
        // Folders use their display name as ID, so two folders with the same name match the same
        // lock entry.
        button->ID = button->isName;
      }
    }
  } else {
    // A folder icon whose folder is nil takes its name from the representation's displayName, or
    // else from the application's display name.
    if (icon->respondsToSelector(sel_representation.name)) {
      const ns::Value representation = objc::send(icon, sel_representation);
      button->iconList = firstPage(representation);
      button->isName = representation["displayName"].description();
    } else {
      button->isName = objc::send(objc::send(icon, sel_application), sel_displayName);
    }
    button->ID = button->isName;
  }

  // Kept in a local copy so the pointer from findLockEntry stays valid while the password is read
  // from it.
  const ns::Array locks = Settings::getAllIDS();
  const ns::Value* lock = findLockEntry(locks, button->ID);
  // The entry's own password is used when there is one; a missing or empty one falls back below to
  // the universal password.
  if (lock) button->password = (*lock)[store::key::kPassword].description();
  showLockState(button);
  if (button->password.empty()) button->password = Settings::getUniversalPassword();
}

// Once the lock list has been written and read again, the image shows what
// it holds, so a write that failed does not show a lock that is not there.
void Button_swapImages(objc::id self, objc::SEL) { showLockState(asButton(self)); }

// Writes the lock list that lockListAfterToggle returns for this item, rereads the file so the
// cache and index match what was written, and only then updates the image.
void toggle(VellgardProButton* button, bool lockAllFolders) {
  LockTarget target{std::nullopt, button->isName, button->iconList, button->password};
  // Only applications set a bundle id; folders pass their name and application list instead.
  if (!button->IsFolder) target.bundleID = button->ID;
  Settings::writeDictToSave(ns::Dictionary{
      {store::key::kIdentifiers,
       lockListAfterToggle(Settings::getAllIDS(), target, button->IsLocked, lockAllFolders)}});
  Settings::reloadAllIdentifiers();
  objc::send(button, sel_swapImages);
  // For these three display names a Darwin notification is also posted.
  if (button->isName == "Camera" || button->isName == "Photos" || button->isName == "Mail")
    ns::darwin::post(store::darwin::kReloadPhotoCamera);
}

void Button_isPressed(objc::id self, objc::SEL) {
  VellgardProButton* button = asButton(self);
  // A folder named while it was open has nothing to lock.
  if (button->ID.empty() || button->isName.empty()) return;
  const bool showNumbers = Settings::getShowNumbers();
  const bool launchButton = Settings::getLaunchButton();
  const bool lockAllFolders = Settings::getLockAllFolders();
  // With this option off, a password already typed correctly during this period lets the tap
  // toggle without a prompt; each stored entry is compared as text.
  if (!Settings::getShowPasswordWhenEdit()) {
    button->passArray = Settings::grabPasswordArray();
    for (const ns::Value& entered : button->passArray) {
      if (entered.description() == button->password) return toggle(button, lockAllFolders);
    }
  }
  // The prompt receives the item's password, is set not to go home on exit and not to delay; a
  // folder passes no id and gets its application list instead.
  auto prompt = objc::make<VellgardDeleteAlert>();
  objc::send(
      prompt,
      sel_initWithPassword_andShowNumbers_withAppName_useLaunchButton_willHomeOnExiting_grabID_showWithDelay,
      ns::Value(button->password), showNumbers, button->isName, launchButton, false,
      button->IsFolder ? ns::Value() : ns::Value(button->ID), false);
  if (button->IsFolder) objc::send(prompt, sel_setupIconListForFolder, ns::Value(button->iconList));
  objc::send(prompt, sel_setFolderDel, nullptr);
  // The prompt is told the current lock state and keeps this button as its swap holder.
  objc::send(prompt, sel_isAppLocked, button->IsLocked);
  objc::send(prompt, sel_setSwapHolder, self);
  objc::send(prompt, sel_show);
}

}  // namespace

// The static local makes the definition run once; later calls return the same class.
objc::Class* VellgardProButton::cls() {
  static objc::Class* c = objc::defineClass<VellgardProButton>(
      "VellgardProButton", UIButton::cls(), [](objc::Class* k) {
        k->addMethod(sel_initWithFrame_isFolder_andClass, &Button_init);
        k->addMethod(sel_getIconViewClass, &Button_getIconViewClass);
        k->addMethod(sel_setContentOffset, &Button_setContentOffset);
        k->addMethod(sel_reloadTheInfo, &Button_reloadTheInfo);
        k->addMethod(sel_swapImages, &Button_swapImages);
        k->addMethod(sel_isPressed, &Button_isPressed);
      });
  return c;
}

// Calls cls() while this file's static objects are initialised, so the class is defined without
// waiting for a first explicit call.
[[maybe_unused]] static objc::Class* const kVellgardProButtonRegistered = VellgardProButton::cls();
