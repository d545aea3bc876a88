// What a person does in the Settings application: tap a row of the page on
// screen (open a panel, a link, a button, a text row), slide a switch, type
// into a text row, press a navigation-bar button or the back button. Rows are
// named by specifier identifier or by label. While a dialog (an alert, an
// action sheet, an application's own dialog window) is on screen, touches
// land on it and these actions are refused.
//
//   ps::user::tapRow("Vellgard Pro");               // opens the panel from the root list
//   ps::user::fillText("PasswordID", "1234");        // replaces the text, key by key
//   ps::user::setSwitch("LockSelf", false);
//   ui::user::Outcome saved = ps::user::pressBarButton("Save");
//   if (!saved.done()) std::puts(saved.refusal.c_str());
#pragma once

#include <string>

#include "platform/preferences/ps_list_controller.h"
#include "platform/uikit/user_actions.h"

namespace ps::user {

using ui::user::Outcome;

// The page on screen: the top page of a modal page when one is up, else
// the top page of Settings' navigation stack. Null before Settings boots.
UIViewController* frontPage();
// The row of the front page with this identifier, else this label.
PSSpecifier* findRow(const std::string& idOrLabel);

// Why touches cannot reach the page now, or ok.
Outcome blockedByDialog();

Outcome tapRow(const std::string& idOrLabel);
Outcome setSwitch(const std::string& idOrLabel, bool on);
Outcome fillText(const std::string& idOrLabel, const std::string& text);
Outcome pressBarButton(const std::string& title);
Outcome goBack();

}  // namespace ps::user
