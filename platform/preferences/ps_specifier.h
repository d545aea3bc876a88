// PSSpecifier: one row of a settings page as its page definition describes
// it: an identifier, a label, a cell type, the target that answers its
// accessors and the names of those accessors, and every other key of its
// definition as a property ("footerText", "detail", "placeholder", ...).
//
//   auto lock = PSSpecifier::make("LockSelf", "Lock Settings Panel", PSCellType::Switch);
//   lock->target = page;
//   lock->getter = "getLockSettings:";
//   lock->setter = "lockSettings:specifier:";
//   objc::send(lock, sel_propertyForKey, std::string("footerText"));   // none
//
// Text cells also carry the keyboard their field shows
// (setKeyboardType:autoCaps:autoCorrection:); a reload of the specifier
// hands it to the cell.
#pragma once

#include <string>
#include <string_view>

#include "platform/foundation/value.h"
#include "platform/objc/runtime.h"
#include "platform/preferences/selectors.h"

enum class PSCellType : long {
  Group,           // starts a section; its label is the header, "footerText" the footer
  Link,            // opens the page named by "detail"
  Switch,          // on/off through its getter and setter
  StaticText,      // a line of text
  TitleValue,      // a label with its getter's value at the right
  EditText,        // a text field
  SecureEditText,  // a text field that hides what is typed
  Button,          // sends "action" to the target
};

// The type named in a page definition ("PSSwitchCell"), if known.
bool cellTypeFromName(const std::string& name, PSCellType& type);
const char* cellTypeName(PSCellType type);

class PSSpecifier : public NSObject {
 public:
  static objc::Class* cls();
  static objc::Ref<PSSpecifier> make(std::string identifier, std::string name, PSCellType type);

  std::string identifier;
  std::string name;
  PSCellType cellType = PSCellType::StaticText;
  objc::WeakPtr<objc::Object> target;
  std::string getter;  // selector names; empty when none
  std::string setter;
  std::string action;
  ns::Dictionary properties;
  long keyboardType = UIKeyboardTypeDefault;
  long autoCapitalization = UITextAutocapitalizationTypeSentences;
  long autoCorrection = UITextAutocorrectionTypeDefault;

  // A property of the definition; none when missing.
  const ns::Value& property(std::string_view key) const;
  // The text of a string property; "" otherwise.
  std::string textProperty(std::string_view key) const;

  bool isTextCell() const {
    return cellType == PSCellType::EditText || cellType == PSCellType::SecureEditText;
  }
};
