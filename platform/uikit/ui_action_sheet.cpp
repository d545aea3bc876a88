/*
 * Implements UIActionSheet's methods as free functions registered on its runtime class, plus one
 * process-wide strong hold on the sheet on screen. Init numbers the buttons: cancel, then
 * destructive, then the others. showInView: first dismisses any other sheet on screen, then shows
 * this one in a dialog window of its own and records it. layOut builds the title label and one
 * button per title, and each button's touch-up goes to _buttonClicked:, which becomes tapButton.
 * tapButton tells the delegate, then dismisses through the dismissWithClickedButtonIndex:animated:
 * message, which hides the sheet and clears the hold.
 */
#include "platform/uikit/ui_action_sheet.h"

#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/dialog_window.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_label.h"

namespace {

// The window system's hold on the sheet on screen.
objc::Ref<UIActionSheet>& shownSheet() {
  // Heap-allocated and never deleted, so the hold is never destroyed at exit; returning a
  // reference lets callers assign to it.
  static auto* sheet = new objc::Ref<UIActionSheet>;
  return *sheet;
}

UIActionSheet* asSheet(objc::id self) { return static_cast<UIActionSheet*>(self); }

// Empty cancel or destructive titles mean none, and their index stays -1. Example: cancel
// "Cancel", destructive "Delete", others {"A"} gives titles Cancel, Delete, A with
// cancelButtonIndex 0 and destructiveButtonIndex 1.
objc::id Sheet_init(objc::id self, objc::SEL, std::string title, objc::id delegate,
                    std::string cancel, std::string destructive, std::vector<std::string> others) {
  UIActionSheet* sheet = asSheet(self);
  sheet->title = std::move(title);
  sheet->delegate = delegate;
  if (!cancel.empty()) {
    // The index is read before push_back, so it is the position the title is about to take.
    sheet->cancelButtonIndex = static_cast<long>(sheet->buttonTitles.size());
    sheet->buttonTitles.push_back(std::move(cancel));
  }
  if (!destructive.empty()) {
    sheet->destructiveButtonIndex = static_cast<long>(sheet->buttonTitles.size());
    sheet->buttonTitles.push_back(std::move(destructive));
  }
  for (auto& other : others) sheet->buttonTitles.push_back(std::move(other));
  return self;
}

std::string Sheet_title(objc::id self, objc::SEL) { return asSheet(self)->title; }
void Sheet_setTitle(objc::id self, objc::SEL, std::string title) {
  asSheet(self)->title = std::move(title);
}
objc::Ref<objc::Object> Sheet_delegate(objc::id self, objc::SEL) {
  // The delegate is held weakly; lock gives a strong reference, or null once the delegate is gone.
  return asSheet(self)->delegate.lock();
}
void Sheet_setDelegate(objc::id self, objc::SEL, objc::id delegate) {
  asSheet(self)->delegate = delegate;
}
long Sheet_style(objc::id self, objc::SEL) { return asSheet(self)->style; }
void Sheet_setStyle(objc::id self, objc::SEL, long style) { asSheet(self)->style = style; }
long Sheet_destructiveIndex(objc::id self, objc::SEL) {
  return asSheet(self)->destructiveButtonIndex;
}
void Sheet_setDestructiveIndex(objc::id self, objc::SEL, long index) {
  asSheet(self)->destructiveButtonIndex = index;
}
long Sheet_numberOfButtons(objc::id self, objc::SEL) {
  return static_cast<long>(asSheet(self)->buttonTitles.size());
}
std::string Sheet_buttonTitleAtIndex(objc::id self, objc::SEL, long index) {
  const auto& titles = asSheet(self)->buttonTitles;
  // Out-of-range indexes, -1 included, give an empty string instead of throwing.
  return index >= 0 && index < static_cast<long>(titles.size()) ? titles[index] : std::string();
}

// A new sheet replaces the one on screen, as the platform closes it first.
void Sheet_showInView(objc::id self, objc::SEL, objc::id) {
  UIActionSheet* sheet = asSheet(self);
  // The other sheet is dismissed with index -1 and no animation, and its delegate is not told.
  // Showing the sheet that is already recorded skips this step.
  if (auto& current = shownSheet(); current && current.get() != sheet)
    objc::send(current, sel_dismissWithClickedButtonIndex_animated, -1L, false);
  sheet->show();
  // The strong Ref keeps the sheet alive until it is dismissed, even after the caller drops its
  // own reference.
  shownSheet() = sheet;
}

void Sheet_dismiss(objc::id self, objc::SEL, long, bool) {
  UIActionSheet* sheet = asSheet(self);
  // A sheet that is not visible returns at once, so dismissing twice or before show does nothing;
  // the index and the animated flag are ignored.
  if (!sheet->visible) return;
  // hide and the reset of shownSheet may drop the last other strong reference, so this keeps the
  // sheet alive until the function returns.
  objc::Ref<UIActionSheet> keep(sheet);
  sheet->hide();
  // The hold is cleared only when it points at this sheet, so the hold on a different sheet is
  // left alone.
  if (shownSheet().get() == sheet) shownSheet() = nullptr;
}

inline constexpr objc::Selector<void(objc::id)> sel__buttonClicked{"_buttonClicked:"};

void Sheet_buttonClicked(objc::id self, objc::SEL, objc::id button) {
  // ui::buttonIndex maps the tapped button back to a title index; tapButton's own checks decide
  // whether the tap counts.
  asSheet(self)->tapButton(ui::buttonIndex(asSheet(self), button));
}

constexpr double kRowHeight = 44;
constexpr double kTitleHeight = 44;

objc::Ref<UIColor> rgb(double r, double g, double b) { return UIColor::withRGBA(r, g, b, 1); }

bool Sheet_isVisible(objc::id self, objc::SEL) { return asSheet(self)->visible; }

}  // namespace

UIActionSheet* UIActionSheet::visibleSheet() { return shownSheet().get(); }

void UIActionSheet::show() {
  // The dialog window gets a callback that lays the sheet out again for a screen size; it captures
  // this, and hide drops window_.
  window_ = ui::makeDialogWindow([this](CGSize screen) { layOut(screen); });
  layOut(window_->frame.size);
  objc::send(window_, sel_addSubview, static_cast<objc::id>(this));
  objc::send(window_, sel_setHidden, false);
  // visible is set last; tapButton and dismiss both refuse to act until it is true.
  visible = true;
}

void UIActionSheet::hide() {
  visible = false;
  objc::send(this, sel_removeFromSuperview);
  // std::exchange leaves window_ null, so the sheet lets go of the window as it hides it.
  objc::send(std::exchange(window_, nullptr), sel_setHidden, true);
}

void UIActionSheet::layOut(CGSize screen) {
  // The subviews are copied first because removeFromSuperview changes the list being walked; each
  // call rebuilds the views from scratch.
  for (const auto& view : std::vector<objc::Ref<UIView>>(subviews))
    objc::send(view, sel_removeFromSuperview);
  const bool black =
      style == UIActionSheetStyleBlackOpaque || style == UIActionSheetStyleBlackTranslucent;
  auto textColor = black ? rgb(1, 1, 1) : rgb(0.56, 0.56, 0.58);
  double y = 0;
  if (!title.empty()) {
    auto label = objc::make<UILabel>();
    objc::send(label, sel_initWithFrame, CGRect{0, 0, screen.width, kTitleHeight});
    objc::send(label, sel_setText, title);
    objc::send(label, sel_setFont, UIFont::systemFont(13, false).get());
    objc::send(label, sel_setTextAlignment, NSTextAlignmentCenter);
    objc::send(label, sel_setTextColor, textColor.get());
    objc::send(this, sel_addSubview, label.get());
    y = kTitleHeight;
  }
  // Buttons stack below the title, 44 points each. Example: a title and 3 buttons on a 320x568
  // screen end at y = 176, so the sheet's frame is {0, 392, 320, 176}, flush with the bottom.
  for (std::size_t i = 0; i < buttonTitles.size(); ++i) {
    auto made = objc::send(UIButton::cls(), sel_buttonWithType, UIButtonTypeSystem);
    auto* button = static_cast<UIButton*>(made.get());
    objc::send(button, sel_setFrame, CGRect{0, y, screen.width, kRowHeight});
    objc::send(button, sel_setTitle_forState, buttonTitles[i], UIControlStateNormal);
    const long index = static_cast<long>(i);
    // The destructive red takes precedence over the style colours; the cancel button differs only
    // by its bold 17-point font.
    auto color = index == destructiveButtonIndex ? rgb(1, 0.231, 0.188)
                 : black                         ? rgb(1, 1, 1)
                                                 : rgb(0, 0.478, 1);
    objc::send(button, sel_setTitleColor_forState, color.get(), UIControlStateNormal);
    if (index == cancelButtonIndex)
      objc::send(button, sel_setFont, UIFont::systemFont(17, true).get());
    // The action is named by the string of sel__buttonClicked, which cls() registers on this
    // class.
    objc::send(button, sel_addTarget_action_forControlEvents, static_cast<objc::id>(this),
               std::string(sel__buttonClicked.name), UIControlEventTouchUpInside);
    objc::send(this, sel_addSubview, made.get());
    y += kRowHeight;
  }
  objc::send(this, sel_setFrame, CGRect{0, screen.height - y, screen.width, y});
  objc::send(this, sel_setBackgroundColor, (black ? rgb(0, 0, 0) : rgb(0.97, 0.97, 0.97)).get());
}

bool UIActionSheet::tapButton(long index) {
  // Taps on a hidden sheet or outside the button titles return false and tell nobody.
  if (!visible || index < 0 || index >= static_cast<long>(buttonTitles.size())) return false;
  // The delegate's callback may release the sheet, and the dismiss that follows still needs it.
  objc::Ref<UIActionSheet> keep(this);
  if (auto receiver = delegate.lock();
      receiver && receiver->respondsToSelector(sel_actionSheet_clickedButtonAtIndex.name))
    objc::send(receiver, sel_actionSheet_clickedButtonAtIndex, static_cast<objc::id>(this), index);
  // Sent as a message, so the registered dismiss runs; the delegate has already been told.
  objc::send(this, sel_dismissWithClickedButtonIndex_animated, index, true);
  return true;
}

// The function-local static defines the class, as a subclass of UIView, only on the first call.
objc::Class* UIActionSheet::cls() {
  static objc::Class* c =
      objc::defineClass<UIActionSheet>("UIActionSheet", UIView::cls(), [](objc::Class* k) {
        k->addMethod(
            sel_initWithTitle_delegate_cancelButtonTitle_destructiveButtonTitle_otherButtonTitles,
            &Sheet_init);
        k->addMethod(sel_title, &Sheet_title);
        k->addMethod(sel_setTitle, &Sheet_setTitle);
        k->addMethod(sel_delegate, &Sheet_delegate);
        k->addMethod(sel_setDelegate, &Sheet_setDelegate);
        k->addMethod(sel_actionSheetStyle, &Sheet_style);
        k->addMethod(sel_setActionSheetStyle, &Sheet_setStyle);
        k->addMethod(sel_destructiveButtonIndex, &Sheet_destructiveIndex);
        k->addMethod(sel_setDestructiveButtonIndex, &Sheet_setDestructiveIndex);
        k->addMethod(sel_numberOfButtons, &Sheet_numberOfButtons);
        k->addMethod(sel_buttonTitleAtIndex, &Sheet_buttonTitleAtIndex);
        k->addMethod(sel_showInView, &Sheet_showInView);
        k->addMethod(sel_dismissWithClickedButtonIndex_animated, &Sheet_dismiss);
        k->addMethod(sel_isVisible, &Sheet_isVisible);
        k->addMethod(sel__buttonClicked, &Sheet_buttonClicked);
      });
  return c;
}

// Calling cls() during static initialisation registers the class before any code asks for it.
[[maybe_unused]] static objc::Class* const kUIActionSheetRegistered = UIActionSheet::cls();
