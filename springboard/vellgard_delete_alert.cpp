/*
 * Defines the VellgardDeleteAlert password prompt, registered as an Objective-C subclass of
 * CustomPassAlertView at load time. Prompt_init configures the secure-text alert and shows it at
 * once or after a delay. The password is matched either keystroke by keystroke through the
 * text-field delegate when there is no Enter button, or on Enter in Prompt_willDismiss. Exit
 * records success. Prompt_willDismiss runs on every close and resets the shared alert-open and
 * open-second flags. Prompt_launchApp, scheduled after a match, launches the application, opens a
 * folder or web clip, or toggles the lock for the button that opened the prompt.
 */
#include "springboard/vellgard_delete_alert.h"

#include <algorithm>
#include <utility>

#include "platform/foundation/notification_center.h"
#include "platform/foundation/perform_selector.h"
#include "platform/foundation/run_loop.h"
#include "platform/springboard/selectors.h"
#include "springboard/lock_list.h"
#include "springboard/vellgard_pro_app_delegate6.h"
#include "store/keys.h"
#include "store/signals.h"

namespace {

using Settings = VellgardProAppDelegate6;

constexpr double kShowDelay = 0.42;
constexpr double kCoverDelayWhenShowDelayed = 0.5;
constexpr double kCoverDelay = 0.1;
constexpr double kLaunchDelay = 0.1;

// Cancel is added first and takes index 0, and Enter, when added, index 1; closes the prompt makes
// itself use 2, so they are never taken for Enter.
constexpr long kEnterIndex = 1;
constexpr long kClosedByItselfIndex = 2;

constexpr const char* kMessage = "Please enter your password:";
constexpr const char* kPlaceholder = "Enter Password";
constexpr const char* kIncorrectTitle = "Incorrect!";
constexpr const char* kIncorrectMessage =
    "The password you entered is not the correct one to open this application.";

VellgardDeleteAlert* asPrompt(objc::id self) { return static_cast<VellgardDeleteAlert*>(self); }

objc::Ref<objc::Object> shared(const char* className) {
  return objc::send(objc::getClass(className), sel_sharedInstance);
}

objc::id Prompt_init(objc::id self, objc::SEL, ns::Value password, bool showNumbers,
                     std::string appName, bool useLaunchButton, bool willHomeOnExiting,
                     ns::Value grabID, bool showWithDelay) {
  // A nil password falls back to the universal password. The observer captures only a weak
  // reference, so registering it does not keep the prompt alive.
  VellgardDeleteAlert* prompt = asPrompt(objc::send(self, sel_init));
  objc::WeakPtr<objc::Object> weak(prompt);
  ns::NotificationCenter::defaultCenter().addObserver(
      prompt, store::inprocess::kVellgardSuicide, {},
      [weak](const ns::Notification&) { objc::send(weak.lock(), sel_commitSuicide); });

  prompt->pasString = password.isNone() ? Settings::getUniversalPassword() : password.description();
  if (!grabID.isNone()) prompt->idString = grabID.description();
  prompt->WillCloseOnExit = willHomeOnExiting;
  prompt->Exit = false;
  prompt->IsLocked = false;
  // The black cover is scheduled only for prompts that press Home on exit, 0.5 s out if the
  // prompt's show is delayed and 0.1 s otherwise; Prompt_delayBlack skips it if the prompt has
  // already closed.
  if (prompt->WillCloseOnExit)
    ns::performSelectorAfterDelay(prompt, sel_delayBlack,
                                  showWithDelay ? kCoverDelayWhenShowDelayed : kCoverDelay);

  objc::send(prompt, sel_setDelegate, prompt);
  objc::send(prompt, sel_addButtonWithTitle, std::string("Cancel"));
  objc::send(prompt, sel_setTitle, appName);
  objc::send(prompt, sel_setMessage, std::string(kMessage));
  objc::send(prompt, sel_setAlertViewStyle, UIAlertViewStyleSecureTextInput);
  auto field = objc::send(prompt, sel_textFieldAtIndex, 0L);
  prompt->passField = objc::cast<UITextField>(field.get());
  objc::send(field, sel_setPlaceholder, std::string(kPlaceholder));
  objc::send(field, sel_setKeyboardType,
             showNumbers ? UIKeyboardTypeNumberPad : UIKeyboardTypeDefault);
  // With an Enter button the password is checked when Enter is pressed; without one, the field's
  // delegate checks every keystroke.
  if (useLaunchButton)
    objc::send(prompt, sel_addButtonWithTitle, std::string("Enter"));
  else
    objc::send(field, sel_setDelegate, prompt);

  if (showWithDelay) {
    // The block holds the prompt until it runs; if Prompt_commitSuicide clears showPending first,
    // the block finds false and never shows it.
    prompt->showPending = true;
    objc::Ref<VellgardDeleteAlert> held(prompt);
    ns::RunLoop::main().schedule(kShowDelay, [held] {
      if (!std::exchange(held->showPending, false)) return;  // closed before it came up
      objc::send(held, sel_show);
    });
  } else {
    objc::send(prompt, sel_show);
  }
  return prompt;
}

void Prompt_setFolderDel(objc::id self, objc::SEL, objc::id icon) {
  // The first icon given is kept; later calls change nothing.
  if (!asPrompt(self)->FolderDelegate) asPrompt(self)->FolderDelegate = icon;
}

void Prompt_setupIconListForFolder(objc::id self, objc::SEL, ns::Value list) {
  if (const ns::Array* icons = list.array()) asPrompt(self)->iconList = *icons;
}

void Prompt_isAppLocked(objc::id self, objc::SEL, bool locked) {
  asPrompt(self)->IsLocked = locked;
}

void Prompt_setSwapHolder(objc::id self, objc::SEL, objc::id button) {
  asPrompt(self)->SwapImageHolder = button;
  asPrompt(self)->hasSwapHolder = button != nullptr;
}

void Prompt_delayBlack(objc::id self, objc::SEL) {
  if (!asPrompt(self)->dismissed) Settings::createBlackViewNow();
}

// A prompt whose delayed show is still due never comes up; it closes all the
// same, so its dismissal rules run (alert open is cleared, Home is pressed
// over an activating application).
void Prompt_commitSuicide(objc::id self, objc::SEL) {
  VellgardDeleteAlert* prompt = asPrompt(self);
  // A prompt whose show is still pending has nothing on screen to dismiss, so its dismissal rules
  // run directly with the closed-by-itself index.
  if (std::exchange(prompt->showPending, false)) {
    objc::send(self, sel_alertView_willDismissWithButtonIndex, self, kClosedByItselfIndex);
    return;
  }
  objc::send(self, sel_dismissWithClickedButtonIndex_animated, kClosedByItselfIndex, false);
}

void openFolderOrWebClip(VellgardDeleteAlert* prompt) {
  objc::send(prompt->FolderDelegate, sel_launchFromLocation, 0);
}

bool Prompt_shouldChangeCharacters(objc::id self, objc::SEL, objc::id field, NSRange,
                                   std::string replacement) {
  VellgardDeleteAlert* prompt = asPrompt(self);
  // The replacement is appended to the current text, so with a stored "1234" and a field holding
  // "123", typing "4" gives "1234" and matches; the method returns true either way, so the field
  // still takes the character.
  std::string candidate = objc::send(field, sel_text) + replacement;
  if (candidate != prompt->pasString) return true;
  prompt->Exit = true;
  // A folder or web clip opens immediately, an application launches 0.1 s later, and a prompt that
  // presses Home on exit launches nothing here.
  if (prompt->FolderDelegate)
    openFolderOrWebClip(prompt);
  else if (!prompt->WillCloseOnExit)
    ns::performSelectorAfterDelay(prompt, sel_launchApp, kLaunchDelay);
  // Closes with the closed-by-itself index so Prompt_willDismiss does not treat the close as Enter
  // and check the password again.
  objc::send(prompt, sel_dismissWithClickedButtonIndex_animated, kClosedByItselfIndex, true);
  return true;
}

void showIncorrect() {
  auto alert = objc::getClass("CustomPassAlertView")->createInstance();
  objc::send(alert, sel_initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles,
             std::string(kIncorrectTitle), std::string(kIncorrectMessage), nullptr,
             std::string("Dismiss"), std::vector<std::string>{});
  objc::send(alert, sel_show);
}

void Prompt_willDismiss(objc::id self, objc::SEL, objc::id, long index) {
  VellgardDeleteAlert* prompt = asPrompt(self);
  // Holds a strong reference to the prompt until this method returns.
  objc::Ref<VellgardDeleteAlert> keep(prompt);
  if (index == kEnterIndex) {
    if (objc::send(prompt->passField, sel_text) == prompt->pasString) {
      prompt->Exit = true;
      if (!prompt->WillCloseOnExit && !prompt->FolderDelegate)
        ns::performSelectorAfterDelay(prompt, sel_launchApp, kLaunchDelay);
      if (prompt->FolderDelegate) openFolderOrWebClip(prompt);
    } else {
      showIncorrect();
    }
  }
  // Any prompt that closes without the right password re-arms the check, not
  // only "Cancel": a wrong password, or a prompt closed by "VellgardSuicide"
  // (display off, the switcher), must not let the next activation through.
  if (!prompt->Exit) Settings::setOpenSecond(true);
  // A prompt shown over an activating application presses Home unless the password was right,
  // sending the user back out of the application.
  if (prompt->WillCloseOnExit && !prompt->Exit)
    objc::send(shared("SBUIController"), sel_clickedMenuButton);
  // A successful unlock under delay lock starts the grace, which the display-status callback ends.
  if (prompt->Exit && Settings::getDelayLock()) Settings::setDontShowPass(true);
  prompt->dismissed = true;
  // Cleared on every close, so callToLaunch can open the next prompt.
  Settings::setAlertIsOpen(false);
  Settings::removeBlackViewNow();
}

// Toggles the lock of the prompt's application or folder and tells the button.
void toggleLock(VellgardDeleteAlert* prompt) {
  // A prompt without an identifier is a folder's. IsLocked reports the current state, so true
  // unlocks and false locks.
  Settings::setShowPasswordWhenEdit(false);
  const std::string title = objc::send(prompt, sel_title);
  const bool isFolder = !prompt->idString;
  const ns::Array members = prompt->iconList.value_or(ns::Array{});
  const bool lockAllFolders = Settings::getLockAllFolders();
  const ns::Array locks = lockListAfterToggle(Settings::getAllIDS(),
                                              {prompt->idString, title, members, prompt->pasString},
                                              prompt->IsLocked, lockAllFolders);

  // The entire identifiers list is written back and reloaded, not just the changed entries.
  Settings::writeDictToSave(ns::Dictionary{{store::key::kIdentifiers, locks}});
  Settings::reloadAllIdentifiers();
  // Member icons are told to reload only when a folder toggle with lock-all-folders changed
  // entries for them.
  if (isFolder && lockAllFolders && !members.empty())
    ns::NotificationCenter::defaultCenter().post(store::inprocess::kCheckOnIconsToReload,
                                                 ns::Value(members));
  Settings::sendNewPasswordForArray(prompt->pasString);
  objc::send(prompt->SwapImageHolder.lock(), sel_swapImages);
  // Camera and Photos also get a separate Darwin notification, matched by the prompt's title.
  if (title == "Camera" || title == "Photos") ns::darwin::post(store::darwin::kReloadPhotoCamera);
}

void launchApplication(const std::string& bundleIdentifier) {
  auto app = objc::send(shared("SBApplicationController"), sel_applicationWithBundleIdentifier,
                        bundleIdentifier);
  if (app) objc::send(shared("SBUIController"), sel_activateApplicationAnimated, app.get());
}

void Prompt_launchApp(objc::id self, objc::SEL) {
  VellgardDeleteAlert* prompt = asPrompt(self);
  const bool folderDelegate = prompt->FolderDelegate != nullptr;
  const bool swapHolder = prompt->hasSwapHolder;
  // Folder prompt: opens the folder when there is a folder icon but no swap button, toggles the
  // lock when there is a swap button but no folder icon, and otherwise does nothing. Application
  // prompt: toggles only with a swap button and no folder icon, and otherwise launches.
  if (!prompt->idString) {
    if (folderDelegate && !swapHolder) return openFolderOrWebClip(prompt);
    if (folderDelegate || !swapHolder) return;
    return toggleLock(prompt);
  }
  if (folderDelegate || !swapHolder) return launchApplication(*prompt->idString);
  toggleLock(prompt);
}

}  // namespace

VellgardDeleteAlert::~VellgardDeleteAlert() {
  // Removes the suicide observer that Prompt_init registered, so the notification center keeps no
  // entry for a freed prompt.
  ns::NotificationCenter::defaultCenter().removeObserver(this, store::inprocess::kVellgardSuicide);
}

objc::Class* VellgardDeleteAlert::cls() {
  // The function-local static defines the class once, however many times cls() is called.
  static objc::Class* c = objc::defineClass<
      VellgardDeleteAlert>("VellgardDeleteAlert", CustomPassAlertView::cls(), [](objc::Class* k) {
    k->addMethod(
        sel_initWithPassword_andShowNumbers_withAppName_useLaunchButton_willHomeOnExiting_grabID_showWithDelay,
        &Prompt_init);
    k->addMethod(sel_setFolderDel, &Prompt_setFolderDel);
    k->addMethod(sel_setupIconListForFolder, &Prompt_setupIconListForFolder);
    k->addMethod(sel_isAppLocked, &Prompt_isAppLocked);
    k->addMethod(sel_setSwapHolder, &Prompt_setSwapHolder);
    k->addMethod(sel_delayBlack, &Prompt_delayBlack);
    k->addMethod(sel_commitSuicide, &Prompt_commitSuicide);
    k->addMethod(sel_textField_shouldChangeCharactersInRange_replacementString,
                 &Prompt_shouldChangeCharacters);
    k->addMethod(sel_alertView_willDismissWithButtonIndex, &Prompt_willDismiss);
    k->addMethod(sel_launchApp, &Prompt_launchApp);
  });
  return c;
}

// Calling cls() during static initialization registers the class at load, before any prompt is
// made.
[[maybe_unused]] static objc::Class* const kVellgardDeleteAlertRegistered =
    VellgardDeleteAlert::cls();
