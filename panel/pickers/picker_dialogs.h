// The dialogs the application pickers share: the panel's system alert
// (found by name, as the pickers do not link the panel's core), the message
// alert of errorAlert:withTitle:, and the black confirmation sheet whose
// second button is the red "Cancel".
//
//   auto alert = picker::makeSystemAlert();
//   picker::errorAlertWithTitle(page, sel_errorAlert_withTitle.name, message, "Loading Error");
//   page->lockSheet = picker::showSheet(page, view, "Would you like to lock Mail?", "Lock", 69691);
//   picker::explainOnce(page, "CustomApps", "Yes", "Custom Passwords", message);
#pragma once

#include <string>

#include "platform/uikit/ui_action_sheet.h"
#include "platform/uikit/ui_alert_view.h"

namespace picker {

// Closes a dialog as if by a button that carries no action.
inline constexpr long kDismissWithoutAction = 5;

objc::Ref<UIAlertView> makeSystemAlert();
// errorAlert:withTitle: of every picker page: the single button "Dismiss", no delegate.
void errorAlertWithTitle(objc::id page, objc::SEL, std::string message, std::string title);
objc::Ref<UIActionSheet> showSheet(objc::id delegate, objc::Object* view, const std::string& title,
                                   const std::string& action, long tag);
// A page's one-time explanation: while the settings file lacks `key`, the
// message alert (errorAlert:withTitle:), then `key` = `mark` merged in.
void explainOnce(objc::id page, const char* key, const char* mark, std::string title,
                 std::string message);

}  // namespace picker
