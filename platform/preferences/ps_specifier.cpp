/*
 * Implements PSSpecifier's property storage, its mapping between cell type names and PSCellType,
 * and the class methods that expose its fields by message. One table, kCellTypeNames, answers both
 * directions of the name mapping. Properties are read through property(), which never fails for a
 * missing key, and are written through setProperty:forKey:, where a none value removes the key.
 */
#include "platform/preferences/ps_specifier.h"

#include <utility>

namespace {

// The one table for both directions of the mapping, so each name and its type are listed together.
constexpr std::pair<const char*, PSCellType> kCellTypeNames[] = {
    {"PSGroupCell", PSCellType::Group},
    {"PSLinkCell", PSCellType::Link},
    {"PSSwitchCell", PSCellType::Switch},
    {"PSStaticTextCell", PSCellType::StaticText},
    {"PSTitleValueCell", PSCellType::TitleValue},
    {"PSEditTextCell", PSCellType::EditText},
    {"PSSecureEditTextCell", PSCellType::SecureEditText},
    {"PSButtonCell", PSCellType::Button},
};

PSSpecifier* asSpecifier(objc::id self) { return static_cast<PSSpecifier*>(self); }

std::string Spec_identifier(objc::id self, objc::SEL) { return asSpecifier(self)->identifier; }
void Spec_setIdentifier(objc::id self, objc::SEL, std::string identifier) {
  asSpecifier(self)->identifier = std::move(identifier);
}
std::string Spec_name(objc::id self, objc::SEL) { return asSpecifier(self)->name; }
void Spec_setName(objc::id self, objc::SEL, std::string name) {
  asSpecifier(self)->name = std::move(name);
}
long Spec_cellType(objc::id self, objc::SEL) {
  return static_cast<long>(asSpecifier(self)->cellType);
}
objc::Ref<objc::Object> Spec_target(objc::id self, objc::SEL) {
  return asSpecifier(self)->target.lock();
}
ns::Value Spec_propertyForKey(objc::id self, objc::SEL, std::string key) {
  return asSpecifier(self)->property(key);
}
void Spec_setPropertyForKey(objc::id self, objc::SEL, ns::Value value, std::string key) {
  auto& properties = asSpecifier(self)->properties;
  // Setting none removes the key, so property() then answers none as it would for a key never set.
  if (value.isNone())
    properties.erase(key);
  else
    properties[key] = std::move(value);
}
void Spec_setKeyboard(objc::id self, objc::SEL, long keyboard, long autoCaps, long autoCorrection) {
  PSSpecifier* specifier = asSpecifier(self);
  specifier->keyboardType = keyboard;
  specifier->autoCapitalization = autoCaps;
  specifier->autoCorrection = autoCorrection;
}

}  // namespace

// On an unknown name, `type` is left untouched and false is returned, so callers keep whatever
// default they passed in.
bool cellTypeFromName(const std::string& name, PSCellType& type) {
  for (const auto& [known, value] : kCellTypeNames) {
    if (name == known) {
      type = value;
      return true;
    }
  }
  return false;
}

const char* cellTypeName(PSCellType type) {
  for (const auto& [name, value] : kCellTypeNames)
    if (value == type) return name;
  // Every PSCellType value is in the table, so "?" comes back only for a value cast in from
  // outside the enum.
  return "?";
}

const ns::Value& PSSpecifier::property(std::string_view key) const {
  // A static none lets a missing key return a reference without storing anything in the map.
  static const ns::Value none;
  auto it = properties.find(key);
  return it == properties.end() ? none : it->second;
}

std::string PSSpecifier::textProperty(std::string_view key) const {
  const std::string* text = property(key).string();
  // Non-string values, such as numbers, give an empty string just as a missing key does.
  return text ? *text : std::string();
}

objc::Ref<PSSpecifier> PSSpecifier::make(std::string identifier, std::string name,
                                         PSCellType type) {
  auto specifier = objc::make<PSSpecifier>();
  specifier->identifier = std::move(identifier);
  specifier->name = std::move(name);
  specifier->cellType = type;
  return specifier;
}

objc::Class* PSSpecifier::cls() {
  static objc::Class* c =
      objc::defineClass<PSSpecifier>("PSSpecifier", NSObject::cls(), [](objc::Class* k) {
        k->addMethod(sel_identifier, &Spec_identifier);
        k->addMethod(sel_setIdentifier, &Spec_setIdentifier);
        k->addMethod(sel_name, &Spec_name);
        k->addMethod(sel_setName, &Spec_setName);
        k->addMethod(sel_cellType, &Spec_cellType);
        k->addMethod(sel_target, &Spec_target);
        k->addMethod(sel_propertyForKey, &Spec_propertyForKey);
        k->addMethod(sel_setProperty_forKey, &Spec_setPropertyForKey);
        k->addMethod(sel_setKeyboardType_autoCaps_autoCorrection, &Spec_setKeyboard);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kPSSpecifierRegistered = PSSpecifier::cls();
