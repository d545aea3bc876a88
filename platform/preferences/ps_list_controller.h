// PSListController: a settings page that is a table of specifiers, usually
// loaded from a page definition of its bundle. Group specifiers start the
// table's sections; every other specifier is a row with its own cell, made
// on first use and kept (cachedCellForSpecifier:).
//
//   objc::send(page, sel_initForContentSize, CGSize{375, 603});
//   objc::send(page, sel_setSpecifiers,
//              objc::send(page, sel_loadSpecifiersFromPlistName_target,
//                         std::string("LPHomeView"), page));
//   objc::send(page, sel_removeSpecifierID, std::string("PhoneCall"));
//   objc::send(page, sel_reloadSpecifierID, std::string("NumberPassword"));  // reads the getter
//
// Values: readPreferenceValue: asks the specifier's getter on its target
// (else its "value" property, else its "default"); setPreferenceValue:
// specifier: hands the value to the setter (else keeps it as "value").
//
// Selecting a row (tableView:didSelectRowAtIndexPath:): a link opens the page
// class named by its "detail" property: a PSSetupController is presented
// modally over the Settings application, any other page is pushed. A link of
// a bundle ("bundle" property) loads the bundle first and opens its principal
// class. A button sends its action to its target; a text row puts its field
// in editing. A missing page class is logged and nothing opens. The return
// key in a text row sends _returnKeyPressed: to the row's target; a list page
// ends editing there.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/preferences/ps_table_cell.h"
#include "platform/preferences/ps_view_controller.h"
#include "platform/uikit/ui_table_view.h"

class PSListController : public PSViewController {
 public:
  static objc::Class* cls();

  std::vector<objc::Ref<PSSpecifier>> specifiers;
  objc::Ref<UITableView> table;
  std::map<const PSSpecifier*, objc::Ref<PSTableCell>> cells;  // made so far

  PSSpecifier* specifierWithID(const std::string& identifier) const;
  // The row of a specifier; false for groups and strangers.
  bool indexPathOf(const PSSpecifier* specifier, NSIndexPath& path) const;
  PSSpecifier* specifierAt(NSIndexPath path) const;
  // Hands the current rows to the table.
  void rebuildTable();
};
