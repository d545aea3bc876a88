/*
 * Implements an alert view class registered with the Objective-C runtime on top of UIView,
 * answering UIAlertView-style messages (title, buttons, text-field styles, show,
 * dismissWithClickedButtonIndex:animated:) with C++ functions over the DLAVAlertView fields. show
 * hands the alert to the shared DLAVAlertViewController, and appear and disappearUnderneath play
 * the show and hide animations. A button press or a backdrop tap goes through clickButton or
 * cancelFromBackdrop, which consult the delegate; dismissAfterAnswer waits kDismissDelay on the
 * main run loop and animates out, and finishDismissal removes the alert from the controller and
 * runs the one-shot completion. The appearance_ counter lets a late animation callback find out
 * that it has been overtaken.
 */
#include "panel/toolkit/DLAVAlertView.h"

#include <algorithm>

#include "panel/toolkit/DLAVAlertViewController.h"
#include "panel/toolkit/DLAVAlertViewTextField.h"
#include "platform/foundation/run_loop.h"
#include "platform/uikit/ui_animation.h"

namespace {

DLAVAlertView* asAlert(objc::id self) { return static_cast<DLAVAlertView*>(self); }

// The show and dismissal animations: a scale through key values and a fade.
const std::vector<ui::KeyframeAnimation>& showAnimation() {
  // The vector is built once, on first use. Each entry gives a key path, its values and their key
  // times, so the scale goes 1.2, then 1.05 at the half-way mark, then 1.0, while the opacity
  // rises from 0.5 to 1.
  static const std::vector<ui::KeyframeAnimation> animation{
      {"transform.scale", {1.2, 1.05, 1.0}, {0, 0.5, 1}},
      {"opacity", {0.5, 1.0}, {0, 1}},
  };
  return animation;
}
const std::vector<ui::KeyframeAnimation>& dismissAnimation() {
  // This mirrors the show animation: the scale shrinks to 0.8 while the opacity falls to 0.5, and
  // the view is then removed by its completion.
  static const std::vector<ui::KeyframeAnimation> animation{
      {"transform.scale", {1.0, 0.95, 0.8}, {0, 0.5, 1}},
      {"opacity", {1.0, 0.5}, {0, 1}},
  };
  return animation;
}

// The delegate when it answers `name`, else null.
objc::Ref<objc::Object> delegateAnswering(const DLAVAlertView* alert, const char* name) {
  // The delegate is held through a reference that must be locked, so it may be gone; in that case
  // null is returned, just as for a delegate that lacks the method.
  objc::Ref<objc::Object> delegate = alert->delegate.lock();
  return delegate && delegate->respondsToSelector(name) ? delegate : nullptr;
}
void tellDelegate(DLAVAlertView* alert, const objc::Selector<void(objc::id)>& sel) {
  // Optional delegate messages are sent only when the delegate answers them; otherwise nothing
  // happens.
  if (auto delegate = delegateAnswering(alert, sel.name))
    objc::send(delegate, sel, static_cast<objc::id>(alert));
}
void tellDelegate(DLAVAlertView* alert, const objc::Selector<void(objc::id, long)>& sel,
                  long index) {
  if (auto delegate = delegateAnswering(alert, sel.name))
    objc::send(delegate, sel, static_cast<objc::id>(alert), index);
}

// This rejects -1, used for "no button", as well as any index past the end; index 2 with a count
// of 2 is out of range.
bool inRange(long index, std::size_t count) {
  return index >= 0 && index < static_cast<long>(count);
}

// --- Construction and properties

objc::Ref<UIButton> makeButton(DLAVAlertView* alert, long index, const std::string& title) {
  // The button's tag is its index, which is how the press handlers and clickButton map a button
  // back to its title.
  auto made = objc::send(UIButton::cls(), sel_buttonWithType, UIButtonTypeCustom);
  objc::Ref<UIButton> button(objc::cast<UIButton>(made.get()));
  objc::send(button, sel_setTag, index);
  objc::send(button, sel_setTitle_forState, title, UIControlStateNormal);
  // A touch down only highlights the button; a touch up inside is the press, and both messages go
  // to the alert itself.
  objc::send(button, sel_addTarget_action_forControlEvents, static_cast<objc::id>(alert),
             std::string(sel_buttonTouchedDown.name), UIControlEventTouchDown);
  objc::send(button, sel_addTarget_action_forControlEvents, static_cast<objc::id>(alert),
             std::string(sel_buttonPressed.name), UIControlEventTouchUpInside);
  objc::send(alert, sel_addSubview, button.get());
  return button;
}

objc::id Alert_init(objc::id self, objc::SEL, std::string title, std::string message,
                    objc::id delegate, std::string cancelTitle,
                    std::vector<std::string> otherTitles) {
  // The alert starts with a zero frame; layout() at the end sizes it once every field is set.
  DLAVAlertView* alert = asAlert(objc::send(self, sel_initWithFrame, CGRect{}));
  alert->title = std::move(title);
  alert->message = std::move(message);
  alert->delegate = delegate;
  // An empty cancel title adds no cancel button.
  if (!cancelTitle.empty()) alert->buttonTitles.push_back(std::move(cancelTitle));
  for (auto& other : otherTitles) alert->buttonTitles.push_back(std::move(other));
  // A cancel button exists when there are more titles than other titles: "Cancel" plus {"OK"}
  // gives 2 > 1.
  const bool hasCancel = alert->buttonTitles.size() > otherTitles.size();
  for (std::size_t i = 0; i < alert->buttonTitles.size(); ++i)
    alert->buttons.push_back(makeButton(alert, static_cast<long>(i), alert->buttonTitles[i]));

  // With a cancel and one other title, cancel is 0, first other is 1 and done is 1. With only one
  // other title and no cancel, first other and done are both 0.
  alert->cancelButtonIndex = hasCancel ? 0 : -1;
  if (alert->buttonTitles.size() == 1)
    alert->firstOtherButtonIndex = hasCancel ? -1 : 0;
  else
    alert->firstOtherButtonIndex = 1;
  // With no other titles, the done button is the first one titled exactly "OK", or -1 when none
  // is.
  if (!otherTitles.empty())
    alert->doneButtonIndex = hasCancel ? 1 : 0;
  else
    alert->doneButtonIndex = alert->buttonIndexForTitle("OK");
  alert->layout();
  return alert;
}

std::string Alert_title(objc::id self, objc::SEL) { return asAlert(self)->title; }
void Alert_setTitle(objc::id self, objc::SEL, std::string title) {
  asAlert(self)->title = std::move(title);
  // Each setter that changes the look calls layout() again; the delegate, the done index and the
  // backdrop flag do not need it.
  asAlert(self)->layout();
}
std::string Alert_message(objc::id self, objc::SEL) { return asAlert(self)->message; }
void Alert_setMessage(objc::id self, objc::SEL, std::string message) {
  asAlert(self)->message = std::move(message);
  asAlert(self)->layout();
}
objc::Ref<objc::Object> Alert_delegate(objc::id self, objc::SEL) {
  return asAlert(self)->delegate.lock();
}
void Alert_setDelegate(objc::id self, objc::SEL, objc::id delegate) {
  asAlert(self)->delegate = delegate;
}
long Alert_numberOfButtons(objc::id self, objc::SEL) {
  return static_cast<long>(asAlert(self)->buttonTitles.size());
}
std::string Alert_buttonTitleAtIndex(objc::id self, objc::SEL, long index) {
  const auto& titles = asAlert(self)->buttonTitles;
  // An index out of range gives an empty title rather than failing.
  return inRange(index, titles.size()) ? titles[index] : std::string();
}
long Alert_cancelButtonIndex(objc::id self, objc::SEL) { return asAlert(self)->cancelButtonIndex; }
void Alert_setCancelButtonIndex(objc::id self, objc::SEL, long index) {
  asAlert(self)->cancelButtonIndex = index;
  asAlert(self)->layout();  // the bold button may change
}
long Alert_doneButtonIndex(objc::id self, objc::SEL) { return asAlert(self)->doneButtonIndex; }
void Alert_setDoneButtonIndex(objc::id self, objc::SEL, long index) {
  // There is no layout here: the done index only decides which button waits for filled text fields
  // in refreshButtonsEnabled.
  asAlert(self)->doneButtonIndex = index;
}
long Alert_firstOtherButtonIndex(objc::id self, objc::SEL) {
  return asAlert(self)->firstOtherButtonIndex;
}
bool Alert_dismissesOnBackdropTap(objc::id self, objc::SEL) {
  return asAlert(self)->dismissesOnBackdropTap;
}
void Alert_setDismissesOnBackdropTap(objc::id self, objc::SEL, bool dismisses) {
  asAlert(self)->dismissesOnBackdropTap = dismisses;
}
bool Alert_pairButtons(objc::id self, objc::SEL) { return asAlert(self)->pairButtons; }
void Alert_setPairButtons(objc::id self, objc::SEL, bool pair) {
  asAlert(self)->pairButtons = pair;
  asAlert(self)->layout();
}
double Alert_minContentWidth(objc::id self, objc::SEL) { return asAlert(self)->minContentWidth; }
void Alert_setMinContentWidth(objc::id self, objc::SEL, double width) {
  asAlert(self)->minContentWidth = width;
  asAlert(self)->layout();
}
double Alert_maxContentWidth(objc::id self, objc::SEL) { return asAlert(self)->maxContentWidth; }
void Alert_setMaxContentWidth(objc::id self, objc::SEL, double width) {
  asAlert(self)->maxContentWidth = width;
  asAlert(self)->layout();
}
objc::Ref<objc::Object> Alert_contentView(objc::id self, objc::SEL) {
  return asAlert(self)->contentView;
}
void Alert_setContentView(objc::id self, objc::SEL, objc::id view) {
  DLAVAlertView* alert = asAlert(self);
  // The old content view leaves the alert first. An object that is not a UIView becomes null and
  // nothing is inserted; index 0 places the view behind the buttons.
  if (alert->contentView) objc::send(alert->contentView, sel_removeFromSuperview);
  alert->contentView = objc::cast<UIView>(view);
  if (alert->contentView) objc::send(alert, sel_insertSubview_atIndex, view, 0L);
  alert->layout();
}
objc::Ref<objc::Object> Alert_theme(objc::id self, objc::SEL) { return asAlert(self)->theme; }
void Alert_setTheme(objc::id self, objc::SEL, objc::id theme) {
  // Null, or any object that is not a DLAVAlertViewTheme, falls back to the default theme, so
  // after this setter the theme is non-null.
  auto* given = objc::cast<DLAVAlertViewTheme>(theme);
  asAlert(self)->theme =
      given ? objc::Ref<DLAVAlertViewTheme>(given) : DLAVAlertViewTheme::defaultTheme();
  asAlert(self)->layout();
}
DLAVAlertViewCompletion Alert_completion(objc::id self, objc::SEL) {
  return asAlert(self)->completion;
}
void Alert_setCompletion(objc::id self, objc::SEL, DLAVAlertViewCompletion completion) {
  asAlert(self)->completion = std::move(completion);
}
bool Alert_isVisible(objc::id self, objc::SEL) { return asAlert(self)->visible; }

// --- Text fields

objc::Ref<UITextField> makeField(DLAVAlertView* alert, const std::string& placeholder,
                                 bool secure) {
  // Every field gets the Next return key and has the alert as its delegate, so Return reaches
  // textFieldShouldReturn below; the last field is switched to Done by the style setter.
  objc::Ref<DLAVAlertViewTextField> field = DLAVAlertViewTextField::make(alert);
  objc::send(field, sel_setPlaceholder, placeholder);
  objc::send(field, sel_setSecureTextEntry, secure);
  objc::send(field, sel_setDelegate, static_cast<objc::id>(alert));
  field->returnKeyType = UIReturnKeyNext;
  objc::send(alert, sel_insertSubview_atIndex, static_cast<objc::id>(field.get()), 0L);
  return field;
}

// Each style brings its own fields; setting a style replaces them.
void Alert_setAlertViewStyle(objc::id self, objc::SEL, long style) {
  DLAVAlertView* alert = asAlert(self);
  // The old fields are removed from the view and the list before the new ones are made; a style
  // that matches none of the three cases leaves no fields.
  for (const auto& field : alert->textFields) objc::send(field, sel_removeFromSuperview);
  alert->textFields.clear();
  alert->alertViewStyle = style;
  if (style == UIAlertViewStyleSecureTextInput) {
    alert->textFields.push_back(makeField(alert, "Password", true));
  } else if (style == UIAlertViewStylePlainTextInput) {
    alert->textFields.push_back(makeField(alert, "", false));
  } else if (style == UIAlertViewStyleLoginAndPasswordInput) {
    alert->textFields.push_back(makeField(alert, "Username", false));
    alert->textFields.push_back(makeField(alert, "Password", true));
  }
  // Only the last field carries Done, so Return in that field is the only one that can press the
  // done button.
  if (!alert->textFields.empty())
    static_cast<DLAVAlertViewTextField*>(alert->textFields.back().get())->returnKeyType =
        UIReturnKeyDone;
  alert->layout();
  // The new fields are empty, so the buttons' enabled state is computed again.
  alert->textFieldDidChange();
}
long Alert_alertViewStyle(objc::id self, objc::SEL) { return asAlert(self)->alertViewStyle; }

objc::Ref<objc::Object> Alert_textFieldAtIndex(objc::id self, objc::SEL, long index) {
  const auto& fields = asAlert(self)->textFields;
  // An index out of range gives null rather than failing.
  return inRange(index, fields.size()) ? objc::Ref<objc::Object>(fields[index]) : nullptr;
}

bool Alert_textFieldShouldReturn(objc::id self, objc::SEL, objc::id field) {
  return asAlert(self)->textFieldShouldReturn(objc::cast<UITextField>(field));
}

// --- Showing and answering

void Alert_show(objc::id self, objc::SEL) {
  DLAVAlertView* alert = asAlert(self);
  DLAVAlertViewController* presenter = DLAVAlertViewController::shared();
  // An alert that is already visible, or already on top, is not added a second time.
  if (alert->visible || presenter->topAlertView() == alert) return;
  objc::send(presenter, sel_addAlertView, self);
}

void Alert_showWithCompletion(objc::id self, objc::SEL, DLAVAlertViewCompletion completion) {
  DLAVAlertView* alert = asAlert(self);
  // The same guard runs before the completion is stored, so a repeated call does not replace the
  // first completion.
  if (alert->visible || DLAVAlertViewController::shared()->topAlertView() == alert) return;
  alert->completion = std::move(completion);
  objc::send(self, sel_show);
}

void Alert_dismissWithClickedButtonIndex(objc::id self, objc::SEL, long index, bool animated) {
  asAlert(self)->clickButton(index, animated);
}

void Alert_buttonTouchedDown(objc::id self, objc::SEL, objc::id sender) {
  DLAVAlertView* alert = asAlert(self);
  auto* button = objc::cast<UIButton>(sender);
  if (!button) return;
  // The highlight comes from the primary or the ordinary button theme, chosen by the tag;
  // restoreButtonBackground undoes it when a press does not dismiss.
  const DLAVAlertViewButtonTheme& look = alert->isPrimaryButton(button->tag)
                                             ? *alert->theme->primaryButtonTheme
                                             : *alert->theme->buttonTheme;
  objc::send(button, sel_setBackgroundColor, look.highlightBackgroundColor.get());
}

void Alert_buttonPressed(objc::id self, objc::SEL, objc::id sender) {
  if (auto* button = objc::cast<UIButton>(sender)) asAlert(self)->clickButton(button->tag, true);
}

}  // namespace

// --- Buttons

long DLAVAlertView::buttonIndexForTitle(const std::string& wanted) const {
  // The first matching title wins when titles repeat; no match gives -1.
  auto it = std::find(buttonTitles.begin(), buttonTitles.end(), wanted);
  return it == buttonTitles.end() ? -1 : static_cast<long>(it - buttonTitles.begin());
}

// --- Buttons' state

bool DLAVAlertView::textFieldsAreFilled() const {
  // With no text fields this is true, so the done button has nothing to wait for.
  return std::all_of(textFields.begin(), textFields.end(),
                     [](const objc::Ref<UITextField>& field) { return !field->text.empty(); });
}

void DLAVAlertView::refreshButtonsEnabled() {
  // The reference keeps the alert alive while the delegate is asked, since a delegate call could
  // drop its last owner.
  objc::Ref<DLAVAlertView> keep(this);
  auto firstOther = delegateAnswering(this, sel_alertViewShouldEnableFirstOtherButton.name);
  auto perButton = delegateAnswering(this, sel_alertView_buttonAtIndex_shouldBeEnabled.name);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const long index = static_cast<long>(i);
    bool enabled = true;
    // Only the button at firstOtherButtonIndex asks this; an index of -1 matches no button.
    if (firstOther && index == firstOtherButtonIndex)
      enabled = objc::send(firstOther, sel_alertViewShouldEnableFirstOtherButton,
                           static_cast<objc::id>(this));
    if (perButton) {
      // The done button waits for the text fields to be filled.
      const bool proposed = enabled && (index != doneButtonIndex || textFieldsAreFilled());
      enabled = objc::send(perButton, sel_alertView_buttonAtIndex_shouldBeEnabled,
                           static_cast<objc::id>(this), index, proposed);
    }
    objc::send(buttons[i], sel_setEnabled, enabled);
  }
}

void DLAVAlertView::textFieldDidChange() { refreshButtonsEnabled(); }

void DLAVAlertView::restoreButtonBackground(long index) {
  if (!inRange(index, buttons.size())) return;
  const DLAVAlertViewButtonTheme& look =
      isPrimaryButton(index) ? *theme->primaryButtonTheme : *theme->buttonTheme;
  objc::send(buttons[index], sel_setBackgroundColor,
             static_cast<objc::id>(look.backgroundColor.get()));
}

// --- Text fields and the keyboard

void DLAVAlertView::focusTextField(long index) {
  // An index past the last field is ignored, which is how Return in the last field moves focus
  // nowhere.
  if (!inRange(index, textFields.size())) return;
  bool allowed = true;
  if (auto delegate =
          delegateAnswering(this, sel_alertView_textFieldAtIndex_shouldBecomeFirstResponder.name))
    allowed = objc::send(delegate, sel_alertView_textFieldAtIndex_shouldBecomeFirstResponder,
                         static_cast<objc::id>(this), index, true);
  if (allowed) objc::send(textFields[index], sel_becomeFirstResponder);
}

bool DLAVAlertView::textFieldShouldReturn(UITextField* field) {
  auto it = std::find_if(textFields.begin(), textFields.end(),
                         [field](const objc::Ref<UITextField>& f) { return f.get() == field; });
  // A field that is not one of this alert's text fields is ignored.
  if (!field || it == textFields.end()) return false;
  objc::Ref<DLAVAlertView> keep(this);
  const long index = static_cast<long>(it - textFields.begin());
  focusTextField(index + 1);
  auto* themed = objc::cast<DLAVAlertViewTextField>(field);
  // The done button is pressed only from the field with the Done key, only when that index is
  // valid, and only when the button is enabled.
  if (themed && themed->returnKeyType == UIReturnKeyDone &&
      inRange(doneButtonIndex, buttons.size()) &&
      objc::send(buttons[doneButtonIndex], sel_isEnabled))
    clickButton(doneButtonIndex, true);
  return false;
}

// --- Coming and going

void DLAVAlertView::appear(bool firstAppearance) {
  objc::Ref<DLAVAlertView> keep(this);
  // Every appear, disappear and dismissal increments appearance_, and each animation callback
  // compares it with its own token.
  const unsigned long token = ++appearance_;
  if (firstAppearance) tellDelegate(this, sel_willPresentAlertView);
  refreshButtonsEnabled();
  // The callback's copy of `keep` holds the alert until the animation ends.
  ui::playKeyframeAnimations(this, showAnimation(), kShowDuration, [keep, token, firstAppearance] {
    if (keep->appearance_ != token) return;  // left again before the animation ended
    keep->visible = true;
    // The keyboard is followed and the first field focused only once the show animation has
    // finished.
    if (!keep->textFields.empty()) {
      keep->followsKeyboard = true;
      keep->focusTextField(0);
    }
    // Like willPresent, didPresent is sent only on the first appearance, not when the alert comes
    // back from underneath.
    if (firstAppearance) tellDelegate(keep, sel_didPresentAlertView);
  });
}

void DLAVAlertView::disappearUnderneath() {
  objc::Ref<DLAVAlertView> keep(this);
  const unsigned long token = ++appearance_;
  followsKeyboard = false;
  // Editing ends before the hide animation, so the keyboard goes down with the alert.
  objc::send(this, sel_endEditing, true);
  ui::playKeyframeAnimations(this, dismissAnimation(), kDismissDuration, [keep, token] {
    if (keep->appearance_ != token) return;  // came back before the animation ended
    keep->visible = false;
    // The alert leaves its superview but is not sent removeAlertView here, so it stays with the
    // controller.
    objc::send(keep, sel_removeFromSuperview);
  });
}

bool DLAVAlertView::tapButton(long index) {
  // Only the visible alert on top can be tapped this way; the result is that of the button's own
  // tap.
  if (!visible || DLAVAlertViewController::shared()->topAlertView() != this) return false;
  if (!inRange(index, buttons.size())) return false;
  return buttons[index]->tap();
}

void DLAVAlertView::clickButton(long index, bool animated) {
  // A dismissal already under way ignores any further click.
  if (dismissing_) return;
  objc::Ref<DLAVAlertView> keep(this);
  // clickedButtonAtIndex is sent before the delegate is asked whether to dismiss; a refusal
  // restores the button's background and the alert stays up.
  tellDelegate(this, sel_alertView_clickedButtonAtIndex, index);
  if (auto delegate =
          delegateAnswering(this, sel_alertView_shouldDismissAfterClickingButtonAtIndex.name)) {
    if (!objc::send(delegate, sel_alertView_shouldDismissAfterClickingButtonAtIndex,
                    static_cast<objc::id>(this), index)) {
      restoreButtonBackground(index);
      return;
    }
  }
  dismissAfterAnswer(index, animated);
}

void DLAVAlertView::cancelFromBackdrop() {
  // Backdrop taps are ignored unless enabled; alertViewCancel is sent when the delegate answers
  // it, and otherwise a click at index -1 is reported.
  if (dismissing_ || !dismissesOnBackdropTap) return;
  objc::Ref<DLAVAlertView> keep(this);
  if (auto delegate = delegateAnswering(this, sel_alertViewCancel.name))
    objc::send(delegate, sel_alertViewCancel, static_cast<objc::id>(this));
  else
    tellDelegate(this, sel_alertView_clickedButtonAtIndex, -1);
  dismissAfterAnswer(-1, true);
}

void DLAVAlertView::dismissAfterAnswer(long index, bool animated) {
  // The flag is set before the delay, so presses during the kDismissDelay wait are ignored.
  dismissing_ = true;
  objc::Ref<DLAVAlertView> keep(this);
  ns::RunLoop::main().schedule(kDismissDelay, [keep, index, animated] {
    ++keep->appearance_;  // a show animation still running no longer finishes the showing
    keep->followsKeyboard = false;
    objc::send(keep, sel_endEditing, true);
    tellDelegate(keep, sel_alertView_willDismissWithButtonIndex, index);
    // A dismissal without animation still waits out the delay.
    if (!animated) {
      keep->finishDismissal(index);
      return;
    }
    ui::playKeyframeAnimations(keep, dismissAnimation(), kDismissDuration,
                               [keep, index] { keep->finishDismissal(index); });
  });
}

void DLAVAlertView::finishDismissal(long index) {
  objc::Ref<DLAVAlertView> keep(this);
  // The alert leaves the controller and dismissing_ is cleared before didDismiss is sent. The
  // completion is moved out and cleared before it runs, so it runs once, and a completion stored
  // while it runs is not wiped.
  visible = false;
  objc::send(DLAVAlertViewController::shared(), sel_removeAlertView, static_cast<objc::id>(this));
  dismissing_ = false;
  tellDelegate(this, sel_alertView_didDismissWithButtonIndex, index);
  DLAVAlertViewCompletion done = std::move(completion);
  completion = nullptr;
  if (done) done(this, index);
}

objc::Class* DLAVAlertView::cls() {
  // The class is defined once, on first call, and the same pointer is returned after that.
  static objc::Class* c =
      objc::defineClass<DLAVAlertView>("DLAVAlertView", UIView::cls(), [](objc::Class* k) {
        k->addMethod(sel_initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles,
                     &Alert_init);
        k->addMethod(sel_title, &Alert_title);
        k->addMethod(sel_setTitle, &Alert_setTitle);
        k->addMethod(sel_message, &Alert_message);
        k->addMethod(sel_setMessage, &Alert_setMessage);
        k->addMethod(sel_delegate, &Alert_delegate);
        k->addMethod(sel_setDelegate, &Alert_setDelegate);
        k->addMethod(sel_numberOfButtons, &Alert_numberOfButtons);
        k->addMethod(sel_buttonTitleAtIndex, &Alert_buttonTitleAtIndex);
        k->addMethod(sel_cancelButtonIndex, &Alert_cancelButtonIndex);
        k->addMethod(sel_setCancelButtonIndex, &Alert_setCancelButtonIndex);
        k->addMethod(sel_doneButtonIndex, &Alert_doneButtonIndex);
        k->addMethod(sel_setDoneButtonIndex, &Alert_setDoneButtonIndex);
        k->addMethod(sel_firstOtherButtonIndex, &Alert_firstOtherButtonIndex);
        k->addMethod(sel_dismissesOnBackdropTap, &Alert_dismissesOnBackdropTap);
        k->addMethod(sel_setDismissesOnBackdropTap, &Alert_setDismissesOnBackdropTap);
        k->addMethod(sel_pairButtons, &Alert_pairButtons);
        k->addMethod(sel_setPairButtons, &Alert_setPairButtons);
        k->addMethod(sel_minContentWidth, &Alert_minContentWidth);
        k->addMethod(sel_setMinContentWidth, &Alert_setMinContentWidth);
        k->addMethod(sel_maxContentWidth, &Alert_maxContentWidth);
        k->addMethod(sel_setMaxContentWidth, &Alert_setMaxContentWidth);
        k->addMethod(sel_contentView, &Alert_contentView);
        k->addMethod(sel_setContentView, &Alert_setContentView);
        k->addMethod(sel_theme, &Alert_theme);
        k->addMethod(sel_setTheme, &Alert_setTheme);
        k->addMethod(sel_completion, &Alert_completion);
        k->addMethod(sel_setCompletion, &Alert_setCompletion);
        k->addMethod(sel_isVisible, &Alert_isVisible);
        k->addMethod(sel_alertViewStyle, &Alert_alertViewStyle);
        k->addMethod(sel_setAlertViewStyle, &Alert_setAlertViewStyle);
        k->addMethod(sel_textFieldAtIndex, &Alert_textFieldAtIndex);
        k->addMethod(sel_textFieldShouldReturn, &Alert_textFieldShouldReturn);
        k->addMethod(sel_show, &Alert_show);
        k->addMethod(sel_showWithCompletion, &Alert_showWithCompletion);
        k->addMethod(sel_dismissWithClickedButtonIndex_animated,
                     &Alert_dismissWithClickedButtonIndex);
        k->addMethod(sel_buttonTouchedDown, &Alert_buttonTouchedDown);
        k->addMethod(sel_buttonPressed, &Alert_buttonPressed);
      });
  return c;
}

// Calling cls() from a static initialiser registers the class at load time, so it can be found by
// name before any code asks for it.
[[maybe_unused]] static objc::Class* const kDLAVAlertViewRegistered = DLAVAlertView::cls();
