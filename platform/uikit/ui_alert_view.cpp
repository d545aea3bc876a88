/*
 * Implements UIAlertView's methods as free functions registered on its runtime class, and leaves
 * putting the alert on screen to the shared ui::AlertPresenter. Init runs initWithFrame:, then
 * records the title, the message, the weak delegate and the buttons, cancel first.
 * setAlertViewStyle: rebuilds the text fields. layOut builds labels, fields and buttons, and each
 * button's touch-up reaches tapButton through _buttonClicked:. tapButton tells the delegate about
 * the click, then sends dismissWithClickedButtonIndex:animated:. That dismiss acts only while the
 * presenter is presenting the alert: it sends will-dismiss, withdraws the alert, sends
 * did-dismiss, then asks the presenter to show the next waiting alert.
 */
#include "platform/uikit/ui_alert_view.h"

#include <stdexcept>
#include <tuple>

#include "platform/uikit/alert_presenter.h"
#include "platform/uikit/dialog_window.h"
#include "platform/uikit/text_layout.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_label.h"

namespace {

UIAlertView* asAlert(objc::id self) { return static_cast<UIAlertView*>(self); }

long addButton(UIAlertView* alert, std::string title) {
  alert->buttonTitles.push_back(std::move(title));
  // The new button's index is the size after the push minus one, so a third title gets 2.
  return static_cast<long>(alert->buttonTitles.size()) - 1;
}

// Sends an optional delegate method when the delegate answers it.
void tellDelegate(UIAlertView* alert, const objc::Selector<void(objc::id, long)>& sel, long index) {
  // If the delegate is gone, lock gives null and nothing is sent; a delegate without the optional
  // method is skipped as well.
  objc::Ref<objc::Object> delegate = alert->delegate.lock();
  if (delegate && delegate->respondsToSelector(sel.name))
    objc::send(delegate, sel, static_cast<objc::id>(alert), index);
}

objc::id Alert_initWithTitle(objc::id self, objc::SEL, std::string title, std::string message,
                             objc::id delegate, std::string cancelTitle,
                             std::vector<std::string> otherTitles) {
  // initWithFrame: is sent as a message with an empty frame, so the view's own initialisation
  // runs; the object it returns is the one filled in and returned.
  UIAlertView* alert = asAlert(objc::send(self, sel_initWithFrame, CGRect{}));
  alert->title = std::move(title);
  alert->message = std::move(message);
  alert->delegate = delegate;
  // Given a cancel title, the cancel button is added before any other, so its index is 0; without
  // one, cancelButtonIndex stays -1.
  if (!cancelTitle.empty()) alert->cancelButtonIndex = addButton(alert, std::move(cancelTitle));
  for (auto& other : otherTitles) addButton(alert, std::move(other));
  return alert;
}

std::string Alert_title(objc::id self, objc::SEL) { return asAlert(self)->title; }
void Alert_setTitle(objc::id self, objc::SEL, std::string title) {
  asAlert(self)->title = std::move(title);
}
std::string Alert_message(objc::id self, objc::SEL) { return asAlert(self)->message; }
void Alert_setMessage(objc::id self, objc::SEL, std::string message) {
  asAlert(self)->message = std::move(message);
}
objc::Ref<objc::Object> Alert_delegate(objc::id self, objc::SEL) {
  return asAlert(self)->delegate.lock();
}
void Alert_setDelegate(objc::id self, objc::SEL, objc::id delegate) {
  asAlert(self)->delegate = delegate;
}
long Alert_addButtonWithTitle(objc::id self, objc::SEL, std::string title) {
  return addButton(asAlert(self), std::move(title));
}
std::string Alert_buttonTitleAtIndex(objc::id self, objc::SEL, long index) {
  const auto& titles = asAlert(self)->buttonTitles;
  // An out-of-range index gives an empty string, unlike textFieldAtIndex:, which throws.
  return index >= 0 && index < static_cast<long>(titles.size()) ? titles[index] : std::string();
}
long Alert_numberOfButtons(objc::id self, objc::SEL) {
  return static_cast<long>(asAlert(self)->buttonTitles.size());
}
long Alert_cancelButtonIndex(objc::id self, objc::SEL) { return asAlert(self)->cancelButtonIndex; }
void Alert_setCancelButtonIndex(objc::id self, objc::SEL, long index) {
  asAlert(self)->cancelButtonIndex = index;
}
long Alert_alertViewStyle(objc::id self, objc::SEL) { return asAlert(self)->style; }

objc::Ref<UITextField> makeField(bool secure) {
  auto field = objc::make<UITextField>();
  objc::send(field, sel_initWithFrame, CGRect{});
  field->secureTextEntry = secure;
  return field;
}

// Each style brings its own fields; changing the style replaces them.
void Alert_setAlertViewStyle(objc::id self, objc::SEL, long style) {
  UIAlertView* alert = asAlert(self);
  alert->style = style;
  // Clearing first means a style change drops the old fields and any text in them. Login style
  // gives a plain field at 0 and a secure one at 1; any style other than the three listed leaves
  // no fields.
  alert->textFields.clear();
  if (style == UIAlertViewStyleSecureTextInput) {
    alert->textFields.push_back(makeField(true));
  } else if (style == UIAlertViewStylePlainTextInput) {
    alert->textFields.push_back(makeField(false));
  } else if (style == UIAlertViewStyleLoginAndPasswordInput) {
    alert->textFields.push_back(makeField(false));
    alert->textFields.push_back(makeField(true));
  }
}

objc::Ref<objc::Object> Alert_textFieldAtIndex(objc::id self, objc::SEL, long index) {
  const auto& fields = asAlert(self)->textFields;
  // Example: index 1 in the plain-text style, which has one field, throws std::out_of_range
  // carrying the index in its message.
  if (index < 0 || index >= static_cast<long>(fields.size()))
    throw std::out_of_range("-[UIAlertView textFieldAtIndex:]: textFieldIndex (" +
                            std::to_string(index) +
                            ") is outside of the bounds of the array of text fields");
  return fields[index];
}

// The shared presenter decides how the alert is shown; isVisible and dismiss ask the same
// presenter.
void Alert_show(objc::id self, objc::SEL) { ui::AlertPresenter::shared().show(asAlert(self)); }

bool Alert_isVisible(objc::id self, objc::SEL) {
  // The alert is visible only while it is, by pointer, the presenter's visible alert.
  return ui::AlertPresenter::shared().visibleAlert() == self;
}

void Alert_dismissWithClickedButtonIndex(objc::id self, objc::SEL, long index, bool) {
  auto& presenter = ui::AlertPresenter::shared();
  UIAlertView* alert = asAlert(self);
  // Dismissing an alert the presenter is not presenting does nothing; the animated flag is
  // ignored.
  if (!presenter.isPresenting(alert)) return;
  objc::Ref<UIAlertView> keep(alert);  // the presenter lets go below
  // The delegate sees will-dismiss before the presenter withdraws the alert, and did-dismiss
  // after. The next waiting alert comes up only after both calls.
  tellDelegate(alert, sel_alertView_willDismissWithButtonIndex, index);
  presenter.withdraw(alert);
  tellDelegate(alert, sel_alertView_didDismissWithButtonIndex, index);
  presenter.showNextWaiting();
}

inline constexpr objc::Selector<void(objc::id)> sel__buttonClicked{"_buttonClicked:"};

void Alert_buttonClicked(objc::id self, objc::SEL, objc::id button) {
  asAlert(self)->tapButton(ui::buttonIndex(asAlert(self), button));
}

// Sizes of the platform's alert, in points.
constexpr double kWidth = 270;
constexpr double kPadding = 16;
constexpr double kFieldHeight = 30;
constexpr double kButtonHeight = 44;

// The label width is 270 - 2 x 16 = 238. Zero lines lets the text wrap. The font is set first
// because ui::textSize measures with label->font, and its height becomes the frame's.
objc::Ref<UILabel> makeLabel(const std::string& text, double size, bool bold, double top) {
  auto label = objc::make<UILabel>();
  const double width = kWidth - 2 * kPadding;
  objc::send(label, sel_setFont, UIFont::systemFont(size, bold).get());
  objc::send(label, sel_setText, text);
  objc::send(label, sel_setNumberOfLines, 0L);
  objc::send(label, sel_setTextAlignment, NSTextAlignmentCenter);
  const CGSize fits = ui::textSize(*label->font, text, width, 0);
  objc::send(label, sel_setFrame, CGRect{kPadding, top, width, fits.height});
  return label;
}

}  // namespace

void UIAlertView::layOut(CGSize screen) {
  for (const auto& view : std::vector<objc::Ref<UIView>>(subviews))
    objc::send(view, sel_removeFromSuperview);
  // Layout trace: y starts at 16; each non-empty title or message adds its label height plus 4;
  // each field adds 8 + 30; 16 more goes before the buttons.
  double y = kPadding;
  for (const auto& [text, size, bold] :
       {std::tuple{title, 17.0, true}, std::tuple{message, 13.0, false}}) {
    if (text.empty()) continue;
    auto label = makeLabel(text, size, bold, y);
    objc::send(this, sel_addSubview, label.get());
    y += label->frame.size.height + 4;
  }
  for (const auto& field : textFields) {
    objc::send(field, sel_setFrame, CGRect{kPadding, y + 8, kWidth - 2 * kPadding, kFieldHeight});
    objc::send(this, sel_addSubview, static_cast<objc::id>(field.get()));
    y += kFieldHeight + 8;
  }
  y += kPadding;
  // Exactly two buttons sit side by side, 135 points wide each. Any other count stacks full-width
  // rows of 44, so three buttons make the alert y + 132 tall and two make it y + 44.
  const bool sideBySide = buttonTitles.size() == 2;
  const double buttonWidth = sideBySide ? kWidth / 2 : kWidth;
  for (std::size_t i = 0; i < buttonTitles.size(); ++i) {
    auto made = objc::send(UIButton::cls(), sel_buttonWithType, UIButtonTypeSystem);
    auto* button = static_cast<UIButton*>(made.get());
    const double x = sideBySide ? buttonWidth * static_cast<double>(i) : 0;
    const double top = sideBySide ? y : y + kButtonHeight * static_cast<double>(i);
    objc::send(button, sel_setFrame, CGRect{x, top, buttonWidth, kButtonHeight});
    objc::send(button, sel_setTitle_forState, buttonTitles[i], UIControlStateNormal);
    objc::send(button, sel_setTitleColor_forState, UIColor::withRGBA(0, 0.478, 1, 1).get(),
               UIControlStateNormal);
    objc::send(button, sel_addTarget_action_forControlEvents, static_cast<objc::id>(this),
               std::string(sel__buttonClicked.name), UIControlEventTouchUpInside);
    objc::send(this, sel_addSubview, made.get());
  }
  const double rows = sideBySide ? 1 : static_cast<double>(buttonTitles.size());
  const double height = y + kButtonHeight * rows;
  objc::send(this, sel_setFrame,
             CGRect{(screen.width - kWidth) / 2, (screen.height - height) / 2, kWidth, height});
  objc::send(this, sel_setBackgroundColor, UIColor::withRGBA(0.97, 0.97, 0.97, 1).get());
}

bool UIAlertView::tapButton(long index) {
  // Only the alert the presenter shows now takes taps; any other alert returns false.
  if (ui::AlertPresenter::shared().visibleAlert() != this) return false;
  if (index < 0 || index >= static_cast<long>(buttonTitles.size())) return false;
  // The delegate's callback may release the alert, and the dismiss below still uses it.
  objc::Ref<UIAlertView> keep(this);
  tellDelegate(this, sel_alertView_clickedButtonAtIndex, index);
  // Sending the message runs the registered dismiss, which adds will-dismiss and did-dismiss after
  // the click.
  objc::send(this, sel_dismissWithClickedButtonIndex_animated, index, true);
  return true;
}

long UIAlertView::buttonIndexForTitle(const std::string& wanted) const {
  // Titles are compared exactly, and the first match wins.
  for (std::size_t i = 0; i < buttonTitles.size(); ++i)
    if (buttonTitles[i] == wanted) return static_cast<long>(i);
  return -1;
}

// The function-local static defines the class, as a subclass of UIView, only on the first call.
objc::Class* UIAlertView::cls() {
  static objc::Class* c =
      objc::defineClass<UIAlertView>("UIAlertView", UIView::cls(), [](objc::Class* k) {
        k->addMethod(sel_initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles,
                     &Alert_initWithTitle);
        k->addMethod(sel_title, &Alert_title);
        k->addMethod(sel_setTitle, &Alert_setTitle);
        k->addMethod(sel_message, &Alert_message);
        k->addMethod(sel_setMessage, &Alert_setMessage);
        k->addMethod(sel_delegate, &Alert_delegate);
        k->addMethod(sel_setDelegate, &Alert_setDelegate);
        k->addMethod(sel_addButtonWithTitle, &Alert_addButtonWithTitle);
        k->addMethod(sel_buttonTitleAtIndex, &Alert_buttonTitleAtIndex);
        k->addMethod(sel_numberOfButtons, &Alert_numberOfButtons);
        k->addMethod(sel_cancelButtonIndex, &Alert_cancelButtonIndex);
        k->addMethod(sel_setCancelButtonIndex, &Alert_setCancelButtonIndex);
        k->addMethod(sel_alertViewStyle, &Alert_alertViewStyle);
        k->addMethod(sel_setAlertViewStyle, &Alert_setAlertViewStyle);
        k->addMethod(sel_textFieldAtIndex, &Alert_textFieldAtIndex);
        k->addMethod(sel_show, &Alert_show);
        k->addMethod(sel_isVisible, &Alert_isVisible);
        k->addMethod(sel__buttonClicked, &Alert_buttonClicked);
        k->addMethod(sel_dismissWithClickedButtonIndex_animated,
                     &Alert_dismissWithClickedButtonIndex);
      });
  return c;
}

// Calling cls() during static initialisation registers the class before it is first used.
[[maybe_unused]] static objc::Class* const kUIAlertViewRegistered = UIAlertView::cls();
