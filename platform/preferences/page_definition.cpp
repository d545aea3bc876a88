/*
 * Turns page definitions into specifiers. loadPageDefinition reads and parses
 * "<bundle>/<name>.plist", then specifiersFromPageDefinition checks the top-level shape and passes
 * each item to readItem, which either fills in one specifier or returns why the item is refused.
 * Refused items are left out while the rest are still read; only the first problem becomes the
 * page's error, prefixed with the file path.
 */
#include "platform/preferences/page_definition.h"

#include <utility>

#include "platform/foundation/file_manager.h"
#include "platform/foundation/property_list.h"

namespace ps {
namespace {

// Maps the "keyboard" names of an item to the platform's keyboard types.
constexpr std::pair<const char*, long> kKeyboards[] = {
    {"Default", UIKeyboardTypeDefault},
    {"ASCIICapable", UIKeyboardTypeASCIICapable},
    {"NumberPad", UIKeyboardTypeNumberPad},
};
// Maps the "autoCaps" names of an item to the platform's autocapitalization types.
constexpr std::pair<const char*, long> kAutoCaps[] = {
    {"None", UITextAutocapitalizationTypeNone},
    {"Words", UITextAutocapitalizationTypeWords},
    {"Sentences", UITextAutocapitalizationTypeSentences},
    {"AllCharacters", UITextAutocapitalizationTypeAllCharacters},
};

// A value that is not a string, or a name missing from the table, returns false and leaves out
// unchanged.
template <std::size_t N>
bool lookUp(const std::pair<const char*, long> (&table)[N], const ns::Value& name, long& out) {
  const std::string* text = name.string();
  if (!text) return false;
  for (const auto& [known, value] : table) {
    if (*text == known) {
      out = value;
      return true;
    }
  }
  return false;
}

// A missing or non-string value reads as "".
std::string text(const ns::Value& v) { return v.string() ? *v.string() : std::string(); }

// One item, or the reason it is refused.
std::string readItem(const ns::Value& item, objc::Object* target, objc::Ref<PSSpecifier>& out) {
  const ns::Dictionary* keys = item.dictionary();
  if (!keys) return "an item is not a dictionary";
  PSCellType type;
  const std::string cell = text(item["cell"]);
  // An empty cell name is reported as missing; any other name that is not recognized is reported
  // by name.
  if (!cellTypeFromName(cell, type))
    return cell.empty() ? "an item has no cell type" : "unknown cell type " + cell;
  std::string label = text(item["label"]);
  // The label is the identifier only when "id" is not a string.
  std::string identifier = item["id"].isString() ? text(item["id"]) : label;
  auto specifier = PSSpecifier::make(std::move(identifier), std::move(label), type);
  specifier->target = target;
  specifier->getter = text(item["get"]);
  specifier->setter = text(item["set"]);
  specifier->action = text(item["action"]);
  // Every key of the item is copied, including the ones already read above.
  specifier->properties = *keys;
  if (specifier->isTextCell()) {
    // A keyboard key that is present but not recognized refuses the whole item; an absent one
    // keeps the specifier's default.
    if (item.contains("keyboard") && !lookUp(kKeyboards, item["keyboard"], specifier->keyboardType))
      return "unknown keyboard " + item["keyboard"].description() + " of " + specifier->identifier;
    if (item.contains("autoCaps") &&
        !lookUp(kAutoCaps, item["autoCaps"], specifier->autoCapitalization))
      return "unknown autoCaps " + item["autoCaps"].description() + " of " + specifier->identifier;
    // An absent or false noAutoCorrect leaves the default autocorrection.
    if (item["noAutoCorrect"].boolValue()) specifier->autoCorrection = UITextAutocorrectionTypeNo;
  }
  out = std::move(specifier);
  return {};
}

}  // namespace

PageResult specifiersFromPageDefinition(const ns::Value& plist, objc::Object* target) {
  PageResult page;
  if (!plist.isDictionary()) {
    page.error = "a page definition is a dictionary";
    return page;
  }
  page.title = text(plist["title"]);
  const ns::Array* items = plist["items"].array();
  if (!items) {
    page.error = "a page definition needs an items array";
    return page;
  }
  for (const ns::Value& item : *items) {
    objc::Ref<PSSpecifier> specifier;
    std::string problem = readItem(item, target, specifier);
    if (!problem.empty()) {
      // Only the first problem is kept, but later items are still read.
      if (page.error.empty()) page.error = problem;
      continue;
    }
    page.specifiers.push_back(std::move(specifier));
  }
  return page;
}

PageResult loadPageDefinition(const std::string& bundlePath, const std::string& name,
                              objc::Object* target) {
  PageResult page;
  const std::string file = ns::fs::join(bundlePath, name + ".plist");
  auto bytes = ns::fs::readFile(file);
  if (!bytes) {
    page.error = "no page definition " + file;
    return page;
  }
  ns::Result parsed = ns::parsePropertyList(*bytes);
  if (!parsed.ok()) {
    page.error = file + " is not a property list: " + parsed.error;
    return page;
  }
  // The whole result is replaced, title included.
  page = specifiersFromPageDefinition(parsed.value, target);
  if (!page.ok()) page.error = file + ": " + page.error;
  return page;
}

}  // namespace ps
