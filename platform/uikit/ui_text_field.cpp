/*
 * Implements UITextField's runtime methods as free functions that cls() registers on the class.
 * These cover plain accessors for the text, placeholder, keyboard type, secure flag and a weakly
 * held delegate, plus keystroke handling. insertText: and deleteBackward each work out the UTF-16
 * range they would change at the end of the text, ask the delegate through delegateAllows, and
 * only then edit the stored UTF-8 string. A touch that lifts inside the field makes it first
 * responder, and describe reports the field to the screen tree with secure text masked.
 */
#include "platform/uikit/ui_text_field.h"

#include "platform/foundation/value.h"
#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/screen_tree.h"
#include "platform/uikit/touch_selectors.h"
#include "platform/uikit/ui_responder.h"
#include "platform/uikit/user_actions.h"

namespace {

// The cast is unchecked; it holds because these functions are registered only on UITextField's
// class, so self is a UITextField or a subclass.
UITextField* asField(objc::id self) { return static_cast<UITextField*>(self); }

std::string Field_text(objc::id self, objc::SEL) { return asField(self)->text; }
void Field_setText(objc::id self, objc::SEL, std::string text) {
  asField(self)->text = std::move(text);
}
std::string Field_placeholder(objc::id self, objc::SEL) { return asField(self)->placeholder; }
void Field_setPlaceholder(objc::id self, objc::SEL, std::string text) {
  asField(self)->placeholder = std::move(text);
}
long Field_keyboardType(objc::id self, objc::SEL) { return asField(self)->keyboardType; }
void Field_setKeyboardType(objc::id self, objc::SEL, long type) {
  asField(self)->keyboardType = type;
}
bool Field_isSecureTextEntry(objc::id self, objc::SEL) { return asField(self)->secureTextEntry; }
void Field_setSecureTextEntry(objc::id self, objc::SEL, bool secure) {
  asField(self)->secureTextEntry = secure;
}
objc::Ref<objc::Object> Field_delegate(objc::id self, objc::SEL) {
  // The delegate is held weakly, so this returns null once the delegate object is gone.
  return asField(self)->delegate.lock();
}
// Stored weakly, so the field never keeps its delegate alive.
void Field_setDelegate(objc::id self, objc::SEL, objc::id delegate) {
  asField(self)->delegate = delegate;
}

// Asks the delegate whether `range` of the text may become `replacement`.
bool delegateAllows(UITextField* field, NSRange range, const std::string& replacement) {
  // No delegate, or one that lacks the selector, means the change is allowed.
  objc::Ref<objc::Object> delegate = field->delegate.lock();
  if (!delegate || !delegate->respondsToSelector(
                       sel_textField_shouldChangeCharactersInRange_replacementString.name))
    return true;
  // The range is in UTF-16 units, matching NSRange, even though the text is stored as UTF-8.
  return objc::send(delegate, sel_textField_shouldChangeCharactersInRange_replacementString,
                    static_cast<objc::id>(field), range, replacement);
}

void Field_insertText(objc::id self, objc::SEL, std::string typed) {
  objc::Ref<UITextField> field(asField(self));  // the delegate may close what holds us
  // The range is empty and starts at the end in UTF-16 units. For "héllo" (6 bytes) it is {5, 0},
  // so utf16Length is needed rather than size().
  NSRange atEnd{ns::utf16Length(field->text), 0};
  if (delegateAllows(field, atEnd, typed)) field->text += typed;
}

// Byte length of the last UTF-8 character of `text`.
std::size_t lastCharacterBytes(const std::string& text) {
  // Starts at 1 and steps back over continuation bytes (10xxxxxx). For "é" (C3 A9), A9 is a
  // continuation byte, so n becomes 2; C3 is not, so the result is 2. The loop never runs past the
  // string's start. An empty string still yields 1, so callers must check for empty first.
  std::size_t n = 1;
  while (n < text.size() && (static_cast<unsigned char>(text[text.size() - n]) & 0xC0) == 0x80) ++n;
  return n;
}

void Field_deleteBackward(objc::id self, objc::SEL) {
  objc::Ref<UITextField> field(asField(self));
  // Required because lastCharacterBytes returns 1 for an empty string, and substr would then
  // underflow.
  if (field->text.empty()) return;
  std::size_t bytes = lastCharacterBytes(field->text);
  std::string kept = field->text.substr(0, field->text.size() - bytes);
  std::size_t keptUnits = ns::utf16Length(kept);
  // The length is the UTF-16 size of the removed code point. For a 4-byte emoji alone in the text,
  // keptUnits is 0 and the full length is 2, giving {0, 2}.
  NSRange last{keptUnits, ns::utf16Length(field->text) - keptUnits};
  // An empty replacement string is how a deletion is presented to the delegate.
  if (delegateAllows(field, last, "")) field->text = std::move(kept);
}

void Field_touchesEnded(objc::id self, objc::SEL, objc::id touch, objc::id) {
  // Converts the touch's screen point into the field's own coordinates.
  const CGPoint at = objc::send(touch, sel_locationInView, self);
  // Only a finger that lifts inside the field's bounds focuses it; sliding off before lifting
  // leaves focus unchanged.
  if (objc::send(self, sel_pointInside_withEvent, at, nullptr))
    objc::send(self, sel_becomeFirstResponder);
}
// The empty override stops UIView's default of forwarding touchesBegan to the superview.
void Field_touchesBegan(objc::id, objc::SEL, objc::id, objc::id) {}

}  // namespace

// A secure field shows a dot for every character.
void UITextField::describe(ui::ViewNode& node) const {
  // The base class fills the shared fields first; text is then replaced below.
  UIView::describe(node);
  if (secureTextEntry) {
    node.text.clear();
    // Emits one dot per element returned by ui::user::keystrokes, not one per UTF-8 byte.
    for (std::size_t i = 0, n = ui::user::keystrokes(text).size(); i < n; ++i)
      node.text += "\u2022";
  } else {
    node.text = text;
  }
  node.placeholder = placeholder;
  node.keyboardType = keyboardType;
  node.secure = secureTextEntry;
  // Editing is reported only while this field is the first responder.
  node.editing = ui::firstResponder() == this;
  node.fontSize = 17;
}

objc::Class* UITextField::cls() {
  // The function-local static defines the class once, on first call. Selectors not added here,
  // such as hitTest or touchesMoved, come from UIView.
  static objc::Class* c =
      objc::defineClass<UITextField>("UITextField", UIView::cls(), [](objc::Class* k) {
        k->addMethod(sel_text, &Field_text);
        k->addMethod(sel_setText, &Field_setText);
        k->addMethod(sel_placeholder, &Field_placeholder);
        k->addMethod(sel_setPlaceholder, &Field_setPlaceholder);
        k->addMethod(sel_keyboardType, &Field_keyboardType);
        k->addMethod(sel_setKeyboardType, &Field_setKeyboardType);
        k->addMethod(sel_isSecureTextEntry, &Field_isSecureTextEntry);
        k->addMethod(sel_setSecureTextEntry, &Field_setSecureTextEntry);
        k->addMethod(sel_delegate, &Field_delegate);
        k->addMethod(sel_setDelegate, &Field_setDelegate);
        k->addMethod(sel_insertText, &Field_insertText);
        k->addMethod(sel_deleteBackward, &Field_deleteBackward);
        k->addMethod(sel_touchesBegan_withEvent, &Field_touchesBegan);
        k->addMethod(sel_touchesEnded_withEvent, &Field_touchesEnded);
      });
  return c;
}

// Calling cls() during static initialization registers the class before any lookup by name.
[[maybe_unused]] static objc::Class* const kUITextFieldRegistered = UITextField::cls();
