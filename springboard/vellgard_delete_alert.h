// VellgardDeleteAlert: the module's password prompt, an alert with one secure
// text field that accepts exactly one password. It serves two roles:
//  - launch prompt (opened by callToLaunch): the right password launches the
//    held-back application, opens the folder or web clip, or lets an already
//    activating application stay;
//  - lock-toggle prompt (opened by an icon's lock button, which it is handed
//    with setSwapHolder:): the right password locks or unlocks the button's
//    application or folder and flips the button's image.
// Without an "Enter" button the text is checked at every keystroke; with one,
// on "Enter", and a wrong password shows "Incorrect!".
//
//   auto prompt = objc::make<VellgardDeleteAlert>();
//   objc::send(prompt, sel_initWithPassword_andShowNumbers_withAppName_useLaunchButton_
//                          willHomeOnExiting_grabID_showWithDelay,
//              ns::Value("1234"), true, std::string("Mail"), false, false,
//              ns::Value("com.apple.mobilemail"), false);   // on screen now
#pragma once

#include <optional>
#include <string>

#include "platform/foundation/value.h"
#include "platform/uikit/ui_text_field.h"
#include "springboard/custom_pass_alert_view.h"
#include "springboard/selectors.h"

inline constexpr objc::Selector<objc::id(ns::Value password, bool showNumbers, std::string appName,
                                         bool useLaunchButton, bool willHomeOnExiting,
                                         ns::Value grabID, bool showWithDelay)>
    sel_initWithPassword_andShowNumbers_withAppName_useLaunchButton_willHomeOnExiting_grabID_showWithDelay{
        "initWithPassword:andShowNumbers:withAppName:useLaunchButton:willHomeOnExiting:grabID:"
        "showWithDelay:"};
inline constexpr objc::Selector<void(objc::id)> sel_setFolderDel{"setFolderDel:"};
inline constexpr objc::Selector<void(ns::Value)> sel_setupIconListForFolder{
    "setupIconListForFolder:"};
inline constexpr objc::Selector<void(bool)> sel_isAppLocked{"isAppLocked:"};
inline constexpr objc::Selector<void(objc::id)> sel_setSwapHolder{"setSwapHolder:"};
inline constexpr objc::Selector<void()> sel_delayBlack{"delayBlack"};
inline constexpr objc::Selector<void()> sel_launchApp{"launchApp"};
// Sent to the icon lock button after a toggle: its image flips.
inline constexpr objc::Selector<void()> sel_swapImages{"swapImages"};

class VellgardDeleteAlert : public CustomPassAlertView {
 public:
  static objc::Class* cls();

  std::string pasString;                // the one password that opens this prompt
  std::optional<std::string> idString;  // application to launch or toggle; none for folders
  std::optional<ns::Array> iconList;    // toggle of a folder: the applications inside
  objc::Ref<UITextField> passField;
  bool WillCloseOnExit = false;                 // the application is already activating
  bool Exit = false;                            // the right password has been typed
  bool IsLocked = false;                        // toggle: the target is locked now
  objc::Ref<objc::Object> FolderDelegate;       // launch: folder or web clip icon to open
  objc::WeakPtr<objc::Object> SwapImageHolder;  // toggle: the lock button, not owned
  bool hasSwapHolder = false;  // the toggle role, even if the button has gone since
  bool showPending = false;    // shown with delay and not on screen yet
  bool dismissed = false;      // the prompt has closed; a late cover request is dropped

  ~VellgardDeleteAlert() override;
};
