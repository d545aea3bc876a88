/*
 * Implements PSListController's methods as free functions registered on its class, plus C++
 * helpers that map specifiers to table rows. The specifiers vector holds the page's order.
 * rebuildTable walks it, turning each group into a section and asking cachedCellForSpecifier: for
 * every other row, and each method that changes specifiers calls it afterwards. Cells live in the
 * cells map, keyed by specifier pointer, and are refreshed from readPreferenceValue: when made and
 * on each reload. Row taps come back through tableView:didSelectRowAtIndexPath:, which finds the
 * specifier at the index path and opens, acts or edits by its cell type.
 */
#include "platform/preferences/ps_list_controller.h"

#include <algorithm>

#include "platform/foundation/log.h"
#include "platform/preferences/page_definition.h"
#include "platform/preferences/preference_bundle.h"
#include "platform/preferences/ps_editable_table_cell.h"
#include "platform/preferences/ps_setup_controller.h"
#include "platform/preferences/settings_application.h"

namespace {

// The class is defined with PSListController as its instance type, so every method reaches the C++
// fields by casting self.
PSListController* asList(objc::id self) { return static_cast<PSListController*>(self); }

ns::Array toArray(const std::vector<objc::Ref<PSSpecifier>>& specifiers) {
  ns::Array array;
  for (const auto& specifier : specifiers) array.emplace_back(objc::Ref<objc::Object>(specifier));
  return array;
}

// Only switches, title-value rows and text rows read a value on refresh; every other row is
// refreshed from its specifier alone.
bool showsValue(const PSSpecifier& specifier) {
  return specifier.cellType == PSCellType::Switch || specifier.cellType == PSCellType::TitleValue ||
         specifier.isTextCell();
}

// Reads the specifier's value into its cell. A text cell keeps what was typed
// unless its specifier has a getter.
void refreshCell(PSListController* list, PSTableCell* cell) {
  objc::Ref<PSSpecifier> specifier = cell->specifier;
  // Runs first, so the specifier's label and, for a text cell, its keyboard settings reach the
  // cell before any value is set.
  objc::send(cell, sel_refreshCellContentsWithSpecifier, static_cast<objc::id>(specifier.get()));
  // Example: an EditText row with an empty getter returns here, so a reload keeps what the user
  // typed; with a getter, the getter's answer replaces the field's text.
  if (!showsValue(*specifier) || (specifier->isTextCell() && specifier->getter.empty())) return;
  ns::Value value =
      objc::send(list, sel_readPreferenceValue, static_cast<objc::id>(specifier.get()));
  objc::send(cell, sel_setValue, value);
}

objc::id List_initForContentSize(objc::id self, objc::SEL cmd, CGSize size) {
  // Runs PSViewController's initForContentSize: first, then fills the content size with a grouped
  // table. The list is the table's delegate, which is how row taps reach
  // tableView:didSelectRowAtIndexPath:.
  PSViewController::cls()->lookup(sel_initForContentSize)(self, cmd, size);
  PSListController* list = asList(self);
  list->table = objc::make<UITableView>();
  objc::send(list->table, sel_initWithFrame_style, CGRect{0, 0, size.width, size.height},
             UITableViewStyleGrouped);
  objc::send(list->table, sel_setDelegate, self);
  objc::send(list->view, sel_addSubview, static_cast<objc::id>(list->table.get()));
  return self;
}

ns::Array List_specifiers(objc::id self, objc::SEL) { return toArray(asList(self)->specifiers); }

std::vector<objc::Ref<PSSpecifier>> fromArray(const ns::Array& array) {
  std::vector<objc::Ref<PSSpecifier>> specifiers;
  // Entries that are not specifiers are dropped without a log.
  for (const ns::Value& v : array)
    if (auto* specifier = objc::cast<PSSpecifier>(v.object())) specifiers.emplace_back(specifier);
  return specifiers;
}

void List_setSpecifiers(objc::id self, objc::SEL, ns::Array array) {
  PSListController* list = asList(self);
  list->specifiers = fromArray(array);
  // Drops cached cells whose specifier is no longer in the new list. Cells of specifiers that stay
  // are kept, so their typed text and state survive the replacement.
  std::erase_if(list->cells, [list](const auto& entry) {
    return std::none_of(list->specifiers.begin(), list->specifiers.end(),
                        [&](const auto& specifier) { return specifier.get() == entry.first; });
  });
  list->rebuildTable();
}

ns::Array List_loadSpecifiers(objc::id self, objc::SEL, std::string name, objc::id target) {
  const std::string bundle = objc::send(self, sel_bundle);
  ps::PageResult page = ps::loadPageDefinition(bundle, name, target);
  // A failed load is only logged; the title step and the return of page.specifiers still run.
  if (!page.ok())
    ns::log("Preferences: page " + name + " of " + self->className() + ": " + page.error);
  PSListController* list = asList(self);
  // Sets the page title only when the list has none, so a title set before loading wins.
  if (list->title.empty() && !page.title.empty()) objc::send(self, sel_setTitle, page.title);
  return toArray(page.specifiers);
}

objc::Ref<objc::Object> List_specifierForID(objc::id self, objc::SEL, std::string identifier) {
  return asList(self)->specifierWithID(identifier);
}

void removeSpecifier(PSListController* list, const PSSpecifier* specifier) {
  if (!specifier) return;
  // Holds its own reference to the specifier until the function ends, while it is erased from both
  // the vector and the cell map.
  objc::Ref<PSSpecifier> keep(const_cast<PSSpecifier*>(specifier));
  std::erase_if(list->specifiers, [specifier](const auto& s) { return s.get() == specifier; });
  // The map is keyed by the raw pointer, so this erase finds the cell whatever the specifier's
  // identifier is.
  list->cells.erase(specifier);
  list->rebuildTable();
}

void List_removeSpecifier(objc::id self, objc::SEL, objc::id specifier) {
  removeSpecifier(asList(self), objc::cast<PSSpecifier>(specifier));
}
void List_removeSpecifierID(objc::id self, objc::SEL, std::string identifier) {
  removeSpecifier(asList(self), asList(self)->specifierWithID(identifier));
}
// The animated flag is ignored. The call goes through a message send, so a subclass's
// removeSpecifierID: also runs for the animated form.
void List_removeSpecifierIDAnimated(objc::id self, objc::SEL, std::string identifier, bool) {
  objc::send(self, sel_removeSpecifierID, identifier);
}

// After the specifier with `identifier`, or at the end when there is none.
void List_insertAfter(objc::id self, objc::SEL, objc::id specifier, std::string identifier) {
  auto* inserted = objc::cast<PSSpecifier>(specifier);
  if (!inserted) return;
  PSListController* list = asList(self);
  auto at = std::find_if(list->specifiers.begin(), list->specifiers.end(),
                         [&](const auto& s) { return s->identifier == identifier; });
  // Steps past the match to insert after it. With no match, `at` is already end(), so the
  // specifier is appended.
  if (at != list->specifiers.end()) ++at;
  list->specifiers.insert(at, objc::Ref<PSSpecifier>(inserted));
  list->rebuildTable();
}

objc::Ref<objc::Object> List_cachedCellForSpecifier(objc::id self, objc::SEL, objc::id object) {
  PSListController* list = asList(self);
  auto* specifier = objc::cast<PSSpecifier>(object);
  // Groups have no cell; they only start sections in rebuildTable.
  if (!specifier || specifier->cellType == PSCellType::Group) return nullptr;
  if (auto it = list->cells.find(specifier); it != list->cells.end()) return it->second;
  objc::Ref<PSTableCell> cell;
  if (specifier->isTextCell())
    cell = objc::make<PSEditableTableCell>();
  else
    cell = objc::make<PSTableCell>();
  // TitleValue rows use the Value1 style, which has room for the value beside the label.
  long style = specifier->cellType == PSCellType::TitleValue ? UITableViewCellStyleValue1
                                                             : UITableViewCellStyleDefault;
  // The cell type name serves as the reuse identifier, for example "PSSwitchCell" for a switch
  // row.
  objc::send(cell, sel_initWithStyle_reuseIdentifier, style,
             std::string(cellTypeName(specifier->cellType)));
  objc::send(cell, sel_setSpecifier, specifier);
  cell->listController = list;
  // The cell is cached before the refresh, so a lookup of this specifier during the refresh finds
  // it and does not make a second cell.
  list->cells[specifier] = cell;
  refreshCell(list, cell);
  return cell;
}

objc::Ref<objc::Object> List_cachedCellForSpecifierID(objc::id self, objc::SEL,
                                                      std::string identifier) {
  return objc::send(self, sel_cachedCellForSpecifier,
                    static_cast<objc::id>(asList(self)->specifierWithID(identifier)));
}

void List_reloadSpecifier(objc::id self, objc::SEL, objc::id specifier) {
  PSListController* list = asList(self);
  // Only cells made so far are refreshed; a reload never creates a cell.
  auto it = list->cells.find(objc::cast<PSSpecifier>(specifier));
  if (it != list->cells.end()) refreshCell(list, it->second);
}
void List_reloadSpecifierID(objc::id self, objc::SEL, std::string identifier) {
  objc::send(self, sel_reloadSpecifier,
             static_cast<objc::id>(asList(self)->specifierWithID(identifier)));
}
void List_reloadSpecifiers(objc::id self, objc::SEL) {
  PSListController* list = asList(self);
  // Iterates over a copy, so a reloadSpecifier: override that changes specifiers cannot invalidate
  // the loop.
  for (const auto& specifier : std::vector<objc::Ref<PSSpecifier>>(list->specifiers))
    objc::send(self, sel_reloadSpecifier, static_cast<objc::id>(specifier.get()));
}

ns::Value List_readPreferenceValue(objc::id, objc::SEL, objc::id object) {
  auto* specifier = objc::cast<PSSpecifier>(object);
  if (!specifier) return {};
  // The target is held weakly; once it is gone, or when there is no getter, the value comes from
  // the specifier's own properties.
  objc::Ref<objc::Object> target = specifier->target.lock();
  if (target && !specifier->getter.empty())
    return objc::send(target, ps::getterSelector(specifier->getter), specifier);
  const ns::Value& kept = specifier->property("value");
  // Example: after setPreferenceValue: stored "value", that value is returned. Before that,
  // "default" from the page definition is returned, and none when both are missing.
  return kept.isNone() ? specifier->property("default") : kept;
}

void List_setPreferenceValue(objc::id, objc::SEL, ns::Value value, objc::id object) {
  auto* specifier = objc::cast<PSSpecifier>(object);
  if (!specifier) return;
  objc::Ref<objc::Object> target = specifier->target.lock();
  // The setter gets both the value and the specifier, so one setter can serve several rows.
  if (target && !specifier->setter.empty())
    objc::send(target, ps::setterSelector(specifier->setter), std::move(value), specifier);
  else
    specifier->properties["value"] = std::move(value);
}

objc::Ref<objc::Object> List_table(objc::id self, objc::SEL) { return asList(self)->table; }

// Re-reads every row before the page shows, so values changed on a page pushed from this one
// appear on return.
void List_viewWillAppear(objc::id self, objc::SEL, bool) { objc::send(self, sel_reloadSpecifiers); }

void List_returnKeyPressed(objc::id self, objc::SEL, objc::id) {
  // The true argument makes the field give up editing unconditionally, which also hides the
  // keyboard.
  objc::send(asList(self)->view, sel_endEditing, true);
}

void logNoPage(const PSSpecifier& specifier, const std::string& why) {
  ns::log("Preferences: cannot open " + specifier.identifier + ": " + why);
}

// The navigation controller pages of this list are opened on.
objc::Ref<objc::Object> navigationOf(PSListController* list) {
  // A root controller that is still alive takes precedence over the list's own navigation
  // controller.
  objc::Ref<objc::Object> root = list->rootController.lock();
  return root ? root : objc::Ref<objc::Object>(list->navigationController.lock());
}

void openDetail(PSListController* list, PSSpecifier* specifier) {
  std::string detail = specifier->textProperty("detail");
  if (const std::string* bundle = specifier->property("bundle").string()) {
    ps::BundleLoad load =
        ps::loadBundle(std::string(ps::kPreferenceBundlesFolder) + "/" + *bundle + ".bundle");
    if (!load.ok()) return logNoPage(*specifier, load.error);
    if (detail.empty()) detail = load.principalClass;
  }
  // A link with neither "detail" nor a usable bundle simply does nothing when tapped.
  if (detail.empty()) return;  // a plain row
  objc::Class* pageClass = objc::getClass(detail);
  if (!pageClass) return logNoPage(*specifier, "no class " + detail);
  objc::Ref<objc::Object> page = pageClass->createInstance();
  objc::Ref<objc::Object> navigation = navigationOf(list);
  auto* specId = static_cast<objc::id>(specifier);
  // The setup container gets its specifier last, because setting it builds the content page. Only
  // then is the container presented modally by the navigation controller.
  if (pageClass->isSubclassOf(PSSetupController::cls())) {
    objc::send(page, sel_init);
    objc::send(page, sel_setParentController, static_cast<objc::id>(list));
    objc::send(page, sel_setRootController, navigation.get());
    objc::send(page, sel_setSpecifier, specId);
    objc::send(navigation, sel_presentViewController_animated_completion, page.get(), true,
               UICompletion{});
  } else if (pageClass->isSubclassOf(PSViewController::cls())) {
    // Settings' own list gives its pages the size of the pane they show in.
    objc::send(page, sel_initForContentSize,
               list == ps::settingsRootList() ? ps::settingsContentSize() : list->contentSize);
    // A pushed page shares the list's navigation, with the list as its parent.
    objc::send(page, sel_setRootController, navigation.get());
    objc::send(page, sel_setParentController, static_cast<objc::id>(list));
    objc::send(page, sel_setSpecifier, specId);
    objc::send(list, sel_pushController_animate, page.get(), true);
  } else {
    logNoPage(*specifier, detail + " is not a settings page");
  }
}

void List_didSelectRow(objc::id self, objc::SEL, objc::id, NSIndexPath path) {
  PSListController* list = asList(self);
  // Holds the specifier for the whole handler, so an action that removes it from the list does not
  // end its life mid-call.
  objc::Ref<PSSpecifier> specifier(list->specifierAt(path));
  if (!specifier) return;
  switch (specifier->cellType) {
    case PSCellType::Link:
      openDetail(list, specifier);
      break;
    case PSCellType::Button: {
      objc::Ref<objc::Object> target = specifier->target.lock();
      if (!target || specifier->action.empty()) break;
      // Example: the action "clear:" is sent with the specifier as its argument, while "clear" is
      // sent with none.
      if (specifier->action.back() == ':')
        objc::send(target, objc::Selector<void(objc::id)>{specifier->action.c_str()},
                   static_cast<objc::id>(specifier.get()));
      else
        objc::send(target, objc::Selector<void()>{specifier->action.c_str()});
      break;
    }
    case PSCellType::EditText:
    case PSCellType::SecureEditText: {
      // Makes the cell if it does not exist yet, so the field can always take focus.
      auto cell =
          objc::send(self, sel_cachedCellForSpecifier, static_cast<objc::id>(specifier.get()));
      objc::send(objc::send(cell, sel_textField), sel_becomeFirstResponder);
      break;
    }
    default:
      break;
  }
}

}  // namespace

// The first match wins; nullptr when no specifier has the identifier.
PSSpecifier* PSListController::specifierWithID(const std::string& identifier) const {
  for (const auto& specifier : specifiers)
    if (specifier->identifier == identifier) return specifier.get();
  return nullptr;
}

// Example: for [Switch A, Group G, Link B, Button C], A has no group before it and is (0,0); G
// opens section 1, B is (1,0) and C is (1,1). A leading group only opens section 0.
bool PSListController::indexPathOf(const PSSpecifier* wanted, NSIndexPath& path) const {
  long section = -1;
  long row = 0;
  for (const auto& specifier : specifiers) {
    if (specifier->cellType == PSCellType::Group || section < 0) {
      ++section;
      row = 0;
      if (specifier->cellType == PSCellType::Group) continue;
    }
    if (specifier.get() == wanted) {
      path = {section, row};
      return true;
    }
    ++row;
  }
  return false;
}

// Goes through indexPathOf, so a path maps back with the same section rules rebuildTable uses.
PSSpecifier* PSListController::specifierAt(NSIndexPath path) const {
  for (const auto& specifier : specifiers) {
    NSIndexPath at;
    if (indexPathOf(specifier.get(), at) && at == path) return specifier.get();
  }
  return nullptr;
}

void PSListController::rebuildTable() {
  // Before initForContentSize: has made the table, this does nothing.
  if (!table) return;
  std::vector<UITableView::Section> sections;
  for (const auto& specifier : specifiers) {
    if (specifier->cellType == PSCellType::Group) {
      // A group opens a section with no rows yet, whose footer is its "footerText", or empty.
      sections.push_back({{}, specifier->textProperty("footerText")});
      continue;
    }
    // Rows before any group fall into an implicit first section, matching indexPathOf.
    if (sections.empty()) sections.emplace_back();
    auto cell =
        objc::send(this, sel_cachedCellForSpecifier, static_cast<objc::id>(specifier.get()));
    sections.back().rows.emplace_back(objc::cast<UITableViewCell>(cell.get()));
  }
  // Replaces every section at once, so the table shows exactly the current specifiers.
  table->setSections(std::move(sections));
}

objc::Class* PSListController::cls() {
  static objc::Class* c = objc::defineClass<PSListController>(
      "PSListController", PSViewController::cls(), [](objc::Class* k) {
        k->addMethod(sel_initForContentSize, &List_initForContentSize);
        k->addMethod(sel_specifiers, &List_specifiers);
        k->addMethod(sel_setSpecifiers, &List_setSpecifiers);
        k->addMethod(sel_loadSpecifiersFromPlistName_target, &List_loadSpecifiers);
        k->addMethod(sel_specifierForID, &List_specifierForID);
        k->addMethod(sel_removeSpecifier, &List_removeSpecifier);
        k->addMethod(sel_removeSpecifierID, &List_removeSpecifierID);
        k->addMethod(sel_removeSpecifierID_animated, &List_removeSpecifierIDAnimated);
        k->addMethod(sel_insertSpecifier_afterSpecifierID, &List_insertAfter);
        k->addMethod(sel_cachedCellForSpecifier, &List_cachedCellForSpecifier);
        k->addMethod(sel_cachedCellForSpecifierID, &List_cachedCellForSpecifierID);
        k->addMethod(sel_reloadSpecifier, &List_reloadSpecifier);
        k->addMethod(sel_reloadSpecifierID, &List_reloadSpecifierID);
        k->addMethod(sel_reloadSpecifiers, &List_reloadSpecifiers);
        k->addMethod(sel_readPreferenceValue, &List_readPreferenceValue);
        k->addMethod(sel_setPreferenceValue_specifier, &List_setPreferenceValue);
        k->addMethod(sel_table, &List_table);
        k->addMethod(sel_viewWillAppear, &List_viewWillAppear);
        k->addMethod(sel__returnKeyPressed, &List_returnKeyPressed);
        k->addMethod(sel_tableView_didSelectRowAtIndexPath, &List_didSelectRow);
      });
  return c;
}

// Defines the class at program start, so objc::getClass can find it by name before any code has
// called cls().
[[maybe_unused]] static objc::Class* const kPSListControllerRegistered = PSListController::cls();
