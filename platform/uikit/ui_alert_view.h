// UIAlertView: a modal alert with a title, a message, buttons and, in the text
// styles, text fields. Buttons are numbered in the order they were added; a
// cancel button given at init is button 0.
//
//   auto alert = objc::make<UIAlertView>();
//   objc::send(alert, sel_initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles,
//              std::string("Incorrect!"), std::string("..."), nullptr, std::string("Dismiss"),
//              std::vector<std::string>{});
//   objc::send(alert, sel_show);
//
// Delegate order: a person's tap sends alertView:clickedButtonAtIndex:, then
// alertView:willDismissWithButtonIndex:, then alertView:didDismissWithButtonIndex:;
// dismissWithClickedButtonIndex:animated: sent by code sends only the last two.
// Dismissing an alert that is not shown (never shown, or already dismissed)
// does nothing. The delegate is weak. textFieldAtIndex: past the fields of the
// style throws std::out_of_range, as the platform raises.
//
// On screen (alert_presenter.h) the alert is made of views: its title and
// message labels, its text fields and a button for each title (two side by
// side, more stacked), laid out when it comes up.
#pragma once

#include <string>
#include <vector>

#include "platform/uikit/ui_text_field.h"
#include "platform/uikit/ui_view.h"

class UIAlertView : public UIView {
 public:
  static objc::Class* cls();

  std::string title;
  std::string message;
  std::vector<std::string> buttonTitles;
  long cancelButtonIndex = -1;
  long style = UIAlertViewStyleDefault;
  std::vector<objc::Ref<UITextField>> textFields;
  objc::WeakPtr<objc::Object> delegate;

  // A person taps button `index` of this alert. Only the alert on screen takes
  // touches; returns whether the tap landed.
  bool tapButton(long index);
  // The index of the first button titled `title`, or -1.
  long buttonIndexForTitle(const std::string& title) const;
  // Makes the alert's views anew and centres it on a screen of this size.
  void layOut(CGSize screen);
};
