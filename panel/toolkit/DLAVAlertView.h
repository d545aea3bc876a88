// DLAVAlertView: an alert the panel draws itself, in a window of its own above
// everything else, instead of the platform's alert. It speaks the platform
// alert's language (title, message, buttons, delegate, text-field styles) and
// adds a theme, a completion block, a stack of alerts (the shared
// DLAVAlertViewController) and keyboard avoidance.
//
//   auto gate = objc::make<DLAVAlertView>();
//   objc::send(gate, sel_initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles,
//              std::string("Vellgard Pro"), std::string(), nullptr, std::string(),
//              std::vector<std::string>{"Enter", "Forgot Pass"});
//   objc::send(gate, sel_setAlertViewStyle, UIAlertViewStyleSecureTextInput);
//   objc::send(gate, sel_setMinContentWidth, screenWidth - 50);
//   objc::send(gate, sel_showWithCompletion,
//              DLAVAlertViewCompletion([](objc::id alert, long index) { /* answer */ }));
//
// Timeline of an answer: a button press (or dismissWithClickedButtonIndex:
// animated:) sends alertView:clickedButtonAtIndex: and asks
// alertView:shouldDismissAfterClickingButtonAtIndex:; 0.1 s later the alert
// ends editing and sends alertView:willDismissWithButtonIndex:, plays its
// 0.2 s dismissal animation when animated, leaves the presenter, sends
// alertView:didDismissWithButtonIndex: and calls the completion once. Once a
// dismissal is under way, further presses and dismissals are ignored. An
// alert that is not on screen (waiting under another, or never shown) is
// dismissed the same way; only the screen does not change.
//
// What a person sees is in plain fields: title, message, buttonTitles (and
// buttons[i]->enabled), textFields[i]->placeholder and ->text, frame (its
// width) and visible. A person's tap is tapButton(index); typing goes to the
// text field with insertText:.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "panel/toolkit/DLAVAlertViewTheme.h"
#include "platform/uikit/selectors.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_text_field.h"
#include "platform/uikit/ui_view.h"

// Called once after the alert has been dismissed, with the alert and the index.
using DLAVAlertViewCompletion = std::function<void(objc::id alertView, long buttonIndex)>;

// Messages of the alert beyond the platform alert's (selectors.h has
// init..., title, message, delegate, numberOfButtons, buttonTitleAtIndex:,
// cancelButtonIndex, alertViewStyle, textFieldAtIndex:, show, isVisible and
// dismissWithClickedButtonIndex:animated:).
inline constexpr objc::Selector<void(DLAVAlertViewCompletion)> sel_showWithCompletion{
    "showWithCompletion:"};
inline constexpr objc::Selector<DLAVAlertViewCompletion()> sel_completion{"completion"};
inline constexpr objc::Selector<void(DLAVAlertViewCompletion)> sel_setCompletion{"setCompletion:"};
inline constexpr objc::Selector<double()> sel_minContentWidth{"minContentWidth"};
inline constexpr objc::Selector<void(double)> sel_setMinContentWidth{"setMinContentWidth:"};
inline constexpr objc::Selector<double()> sel_maxContentWidth{"maxContentWidth"};
inline constexpr objc::Selector<void(double)> sel_setMaxContentWidth{"setMaxContentWidth:"};
inline constexpr objc::Selector<long()> sel_doneButtonIndex{"doneButtonIndex"};
inline constexpr objc::Selector<void(long)> sel_setDoneButtonIndex{"setDoneButtonIndex:"};
inline constexpr objc::Selector<long()> sel_firstOtherButtonIndex{"firstOtherButtonIndex"};
inline constexpr objc::Selector<bool()> sel_dismissesOnBackdropTap{"dismissesOnBackdropTap"};
inline constexpr objc::Selector<void(bool)> sel_setDismissesOnBackdropTap{
    "setDismissesOnBackdropTap:"};
inline constexpr objc::Selector<bool()> sel_pairButtons{"pairButtons"};
inline constexpr objc::Selector<void(bool)> sel_setPairButtons{"setPairButtons:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_contentView{"contentView"};
inline constexpr objc::Selector<void(objc::id)> sel_setContentView{"setContentView:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_theme{"theme"};
inline constexpr objc::Selector<void(objc::id)> sel_setTheme{"setTheme:"};
// Button actions of the alert's own buttons.
inline constexpr objc::Selector<void(objc::id)> sel_buttonTouchedDown{"buttonTouchedDown:"};
inline constexpr objc::Selector<void(objc::id)> sel_buttonPressed{"buttonPressed:"};

// Optional delegate messages (besides alertView:clickedButtonAtIndex:,
// alertView:willDismissWithButtonIndex: and alertView:didDismissWithButtonIndex:).
inline constexpr objc::Selector<void(objc::id)> sel_willPresentAlertView{"willPresentAlertView:"};
inline constexpr objc::Selector<void(objc::id)> sel_didPresentAlertView{"didPresentAlertView:"};
inline constexpr objc::Selector<bool(objc::id, long)>
    sel_alertView_shouldDismissAfterClickingButtonAtIndex{
        "alertView:shouldDismissAfterClickingButtonAtIndex:"};
inline constexpr objc::Selector<void(objc::id)> sel_alertViewCancel{"alertViewCancel:"};
inline constexpr objc::Selector<bool(objc::id)> sel_alertViewShouldEnableFirstOtherButton{
    "alertViewShouldEnableFirstOtherButton:"};
// The delegate's answer for button `index`, given the alert's own proposal.
inline constexpr objc::Selector<bool(objc::id, long, bool)>
    sel_alertView_buttonAtIndex_shouldBeEnabled{"alertView:buttonAtIndex:shouldBeEnabled:"};
inline constexpr objc::Selector<bool(objc::id, long, bool)>
    sel_alertView_textFieldAtIndex_shouldBecomeFirstResponder{
        "alertView:textFieldAtIndex:shouldBecomeFirstResponder:"};

class DLAVAlertView : public UIView {
 public:
  static objc::Class* cls();

  // The animations, in seconds, and the wait between an answer and the dismissal.
  static constexpr double kShowDuration = 0.2;
  static constexpr double kDismissDuration = 0.2;
  static constexpr double kDismissDelay = 0.1;
  // Room left and right of a button's title when the width is chosen.
  static constexpr double kButtonTitlePadding = 10;

  objc::WeakPtr<objc::Object> delegate;
  std::string title;                      // empty: no title label
  std::string message;                    // empty: no message label
  std::vector<std::string> buttonTitles;  // by index: the cancel title, then the others
  long cancelButtonIndex = -1;
  long doneButtonIndex = -1;
  long firstOtherButtonIndex = -1;
  long alertViewStyle = UIAlertViewStyleDefault;
  bool dismissesOnBackdropTap = false;
  bool pairButtons = true;
  double minContentWidth = 200;
  double maxContentWidth = 270;
  objc::Ref<UIView> contentView;
  objc::Ref<DLAVAlertViewTheme> theme = DLAVAlertViewTheme::defaultTheme();
  DLAVAlertViewCompletion completion;
  bool visible = false;  // from the end of the show animation to the end of leaving

  // The views the alert is made of (other subviews may be added by its owner).
  objc::Ref<UILabel> titleLabel;                   // null without a title
  objc::Ref<UILabel> messageLabel;                 // null without a message
  std::vector<objc::Ref<UIButton>> buttons;        // tag = index
  std::vector<objc::Ref<UITextField>> textFields;  // of the style
  std::vector<objc::Ref<UIView>> separatorLines;

  // A person taps button `index`; only a visible alert takes touches.
  bool tapButton(long index);
  // The first button titled `title`, or -1.
  long buttonIndexForTitle(const std::string& title) const;

  // The width the alert takes: the widest part, capped at maxContentWidth,
  // then raised to minContentWidth (so a minimum above the maximum wins).
  double contentWidth() const;
  // Sizes the alert and places its parts, keeping its centre.
  void layout();
  // Two buttons side by side (else stacked), and whether a button is bold.
  bool buttonsArePaired() const;
  bool isPrimaryButton(long index) const;

  // --- The presenter's side (DLAVAlertViewController).
  // Comes on screen with the show animation, then takes the keyboard. Only
  // the first appearance tells the delegate.
  void appear(bool firstAppearance);
  // Leaves the screen for an alert shown over it, staying on the stack.
  void disappearUnderneath();
  // Whether the presenter keeps the alert above the keyboard.
  bool followsKeyboard = false;

  // --- The text fields' side.
  void textFieldDidChange();
  bool textFieldShouldReturn(UITextField* field);

  // Answers button `index` (-1 for a tap on the backdrop).
  void clickButton(long index, bool animated);
  // From the answer (or a dismissal from code) to the end of leaving: the
  // alert is still visible but on its way out.
  bool isDismissing() const { return dismissing_; }
  void cancelFromBackdrop();

 private:
  void refreshButtonsEnabled();
  bool textFieldsAreFilled() const;
  void focusTextField(long index);
  void dismissAfterAnswer(long index, bool animated);
  void finishDismissal(long index);
  void restoreButtonBackground(long index);

  bool dismissing_ = false;
  unsigned long appearance_ = 0;  // tells stale animation ends from current ones
};
