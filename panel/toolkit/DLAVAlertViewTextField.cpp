/*
 * A UITextField subclass, registered with the runtime, that runs UITextField's own insertText,
 * deleteBackward and setText and then calls textFieldDidChange on its alert, and that switches
 * between two stored background colours as it gains or loses the keyboard. make ties a new field
 * to its alert through a weak reference, so the field never keeps the alert alive and goes quiet
 * once the alert is gone. applyTheme fills the look fields and the two backgrounds those responder
 * overrides switch between.
 */
#include "panel/toolkit/DLAVAlertViewTextField.h"

#include "panel/toolkit/DLAVAlertView.h"

namespace {

DLAVAlertViewTextField* asField(objc::id self) {
  return static_cast<DLAVAlertViewTextField*>(self);
}

void tellAlert(DLAVAlertViewTextField* field) {
  // Locking the weak reference gives null once the alert has been freed, and then nothing is told.
  if (objc::Ref<DLAVAlertView> alert = field->alert.lock()) alert->textFieldDidChange();
}

void Field_insertText(objc::id self, objc::SEL cmd, std::string typed) {
  // The Ref holds the field for both the superclass call and the notice that follows it.
  objc::Ref<DLAVAlertViewTextField> field(asField(self));
  // UITextField's implementation is taken from that class directly rather than sent as a message,
  // so the call does not land back in this override.
  UITextField::cls()->lookup(sel_insertText)(self, cmd, std::move(typed));
  tellAlert(field);
}
void Field_deleteBackward(objc::id self, objc::SEL cmd) {
  objc::Ref<DLAVAlertViewTextField> field(asField(self));
  UITextField::cls()->lookup(sel_deleteBackward)(self, cmd);
  tellAlert(field);
}
void Field_setText(objc::id self, objc::SEL cmd, std::string text) {
  UITextField::cls()->lookup(sel_setText)(self, cmd, std::move(text));
  tellAlert(asField(self));
}

bool Field_becomeFirstResponder(objc::id self, objc::SEL cmd) {
  // The background changes only if the field really became first responder; a refused request
  // leaves it as it was.
  bool became = UITextField::cls()->lookup(sel_becomeFirstResponder)(self, cmd);
  if (became) objc::send(self, sel_setBackgroundColor, asField(self)->editingBackgroundColor.get());
  return became;
}
bool Field_resignFirstResponder(objc::id self, objc::SEL cmd) {
  bool resigned = UITextField::cls()->lookup(sel_resignFirstResponder)(self, cmd);
  if (resigned)
    objc::send(self, sel_setBackgroundColor, asField(self)->normalBackgroundColor.get());
  return resigned;
}

}  // namespace

objc::Ref<DLAVAlertViewTextField> DLAVAlertViewTextField::make(DLAVAlertView* owner) {
  auto field = objc::make<DLAVAlertViewTextField>();
  objc::send(field, sel_initWithFrame, CGRect{});
  field->alert = owner;
  return field;
}

void DLAVAlertViewTextField::applyTheme(const DLAVAlertViewTextFieldTheme& theme) {
  font = theme.font;
  textColor = theme.textColor;
  textAlignment = theme.textAlignment;
  borderStyle = theme.borderStyle;
  normalBackgroundColor = theme.backgroundColor;
  editingBackgroundColor = theme.highlightBackgroundColor;
  // The background is chosen by the current state, so re-theming a field while it is being edited
  // keeps the editing background.
  const bool editing = objc::send(this, sel_isFirstResponder);
  objc::send(this, sel_setBackgroundColor,
             (editing ? editingBackgroundColor : normalBackgroundColor).get());
}

objc::Class* DLAVAlertViewTextField::cls() {
  // The class is defined once, on the first call, through the static local; every later call
  // returns that same class.
  static objc::Class* c = objc::defineClass<DLAVAlertViewTextField>(
      "DLAVAlertViewTextField", UITextField::cls(), [](objc::Class* k) {
        k->addMethod(sel_insertText, &Field_insertText);
        k->addMethod(sel_deleteBackward, &Field_deleteBackward);
        k->addMethod(sel_setText, &Field_setText);
        k->addMethod(sel_becomeFirstResponder, &Field_becomeFirstResponder);
        k->addMethod(sel_resignFirstResponder, &Field_resignFirstResponder);
      });
  return c;
}

// Calling cls() at static initialisation registers the class before any field is made by name.
[[maybe_unused]] static objc::Class* const kDLAVAlertViewTextFieldRegistered =
    DLAVAlertViewTextField::cls();
