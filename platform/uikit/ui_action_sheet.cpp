#include "platform/uikit/ui_action_sheet.h"

namespace {

// The window system's hold on the sheet on screen.
objc::Ref<UIActionSheet>& shownSheet() {
  static auto* sheet = new objc::Ref<UIActionSheet>;
  return *sheet;
}

UIActionSheet* asSheet(objc::id self) { return static_cast<UIActionSheet*>(self); }

objc::id Sheet_init(objc::id self, objc::SEL, std::string title, objc::id delegate,
                    std::string cancel, std::string destructive, std::vector<std::string> others) {
  UIActionSheet* sheet = asSheet(self);
  sheet->title = std::move(title);
  sheet->delegate = delegate;
  if (!cancel.empty()) {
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
  return index >= 0 && index < static_cast<long>(titles.size()) ? titles[index] : std::string();
}

// A new sheet replaces the one on screen, as the platform closes it first.
void Sheet_showInView(objc::id self, objc::SEL, objc::id view) {
  UIActionSheet* sheet = asSheet(self);
  if (auto& current = shownSheet(); current && current.get() != sheet)
    objc::send(current, sel_dismissWithClickedButtonIndex_animated, -1L, false);
  if (view) objc::send(view, sel_addSubview, self);
  sheet->visible = true;
  shownSheet() = sheet;
}

void Sheet_dismiss(objc::id self, objc::SEL, long, bool) {
  UIActionSheet* sheet = asSheet(self);
  if (!sheet->visible) return;
  objc::Ref<UIActionSheet> keep(sheet);
  sheet->visible = false;
  objc::send(self, sel_removeFromSuperview);
  if (shownSheet().get() == sheet) shownSheet() = nullptr;
}

bool Sheet_isVisible(objc::id self, objc::SEL) { return asSheet(self)->visible; }

}  // namespace

UIActionSheet* UIActionSheet::visibleSheet() { return shownSheet().get(); }

bool UIActionSheet::tapButton(long index) {
  if (!visible || index < 0 || index >= static_cast<long>(buttonTitles.size())) return false;
  objc::Ref<UIActionSheet> keep(this);
  if (auto receiver = delegate.lock();
      receiver && receiver->respondsToSelector(sel_actionSheet_clickedButtonAtIndex.name))
    objc::send(receiver, sel_actionSheet_clickedButtonAtIndex, static_cast<objc::id>(this), index);
  objc::send(this, sel_dismissWithClickedButtonIndex_animated, index, true);
  return true;
}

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
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kUIActionSheetRegistered = UIActionSheet::cls();
