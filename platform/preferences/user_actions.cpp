/*
 * Drives the Settings pages the way a finger would, and answers each action with an Outcome that
 * is either ok or a refusal sentence. Every action first checks that no alert, action sheet or
 * raised window covers the page. It then finds the page on screen by following presented
 * controllers and navigation stacks, and looks up a row by identifier before label. Finally it
 * sends the list controller the message a tap, a switch slide or typing would send. fillText
 * relies on tapRow to select the text row before it clears the field and types.
 */
#include "platform/preferences/user_actions.h"

#include "platform/preferences/ps_editable_table_cell.h"
#include "platform/preferences/settings_application.h"
#include "platform/uikit/alert_presenter.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/ui_action_sheet.h"
#include "platform/uikit/ui_alert_view.h"
#include "platform/uikit/ui_application.h"
#include "platform/uikit/ui_keyboard_view.h"

namespace ps::user {
namespace {

// The front page as a list, or the reason a row cannot be reached.
Outcome frontRow(const std::string& idOrLabel, PSListController*& list, PSSpecifier*& row) {
  // The dialog check comes first, so a covered page reports the dialog rather than a missing row.
  // `list` and `row` are only meaningful when the result is ok.
  if (Outcome blocked = blockedByDialog(); !blocked.done()) return blocked;
  // The cast gives null when the front page is not a PSListController, and then no row can be
  // found.
  list = objc::cast<PSListController>(frontPage());
  if (!list) return Outcome::refused("the page on screen has no rows");
  row = findRow(idOrLabel);
  if (!row) return Outcome::refused("no row \"" + idOrLabel + "\" on the page");
  return Outcome::ok();
}

}  // namespace

Outcome blockedByDialog() {
  // The alert is checked before the sheet, and the sheet before the windows. When several are up
  // at once, this order decides which refusal is reported.
  if (const UIAlertView* alert = ui::AlertPresenter::shared().visibleAlert())
    return Outcome::refused("the alert \"" + alert->title + "\" is on screen");
  if (const UIActionSheet* sheet = UIActionSheet::visibleSheet())
    return Outcome::refused("the sheet \"" + sheet->title + "\" is on screen");
  // An application's own dialogs come up in a window above the page's (the
  // keyboard's window is no dialog).
  auto app = objc::send(UIApplication::cls(), sel_sharedApplication);
  // Any window above the normal level that is visible and is not the keyboard's window counts as a
  // dialog. A hidden window, such as a banner window after it has been hidden, does not block.
  for (const ns::Value& window : objc::send(app, sel_windows))
    if (objc::send(window.object(), sel_windowLevel) > UIWindowLevelNormal &&
        window.object() != ui::keyboard::window() && !objc::send(window.object(), sel_isHidden))
      return Outcome::refused("a dialog covers the page");
  return Outcome::ok();
}

UIViewController* frontPage() {
  // Null before Settings has a root controller, and then every caller is refused.
  UIViewController* page = settingsRootController();
  while (page && page->presented) page = page->presented.get();
  // Nested navigation controllers are descended to their top page. A navigation controller with an
  // empty stack is itself the front page.
  while (auto* nav = objc::cast<UINavigationController>(page)) {
    if (nav->stack.empty()) break;
    page = nav->stack.back().get();
  }
  return page;
}

PSSpecifier* findRow(const std::string& idOrLabel) {
  auto* list = objc::cast<PSListController>(frontPage());
  if (!list) return nullptr;
  // Two passes make an identifier match anywhere beat a label match earlier in the list. For
  // example, if a row labelled "Mail" comes before a row identified "Mail", the identified row
  // wins. Group rows are section headers and never match.
  for (const auto& specifier : list->specifiers)
    if (specifier->cellType != PSCellType::Group && specifier->identifier == idOrLabel)
      return specifier.get();
  for (const auto& specifier : list->specifiers)
    if (specifier->cellType != PSCellType::Group && specifier->name == idOrLabel)
      return specifier.get();
  return nullptr;
}

Outcome tapRow(const std::string& idOrLabel) {
  PSListController* list = nullptr;
  PSSpecifier* row = nullptr;
  if (Outcome found = frontRow(idOrLabel, list, row); !found.done()) return found;
  NSIndexPath path;
  list->indexPathOf(row, path);
  // The list's delegate method is sent directly, with the list's own table as the table argument,
  // as a tap on that index path would.
  objc::send(list, sel_tableView_didSelectRowAtIndexPath, static_cast<objc::id>(list->table.get()),
             path);
  return Outcome::ok();
}

Outcome setSwitch(const std::string& idOrLabel, bool on) {
  PSListController* list = nullptr;
  PSSpecifier* row = nullptr;
  if (Outcome found = frontRow(idOrLabel, list, row); !found.done()) return found;
  if (row->cellType != PSCellType::Switch)
    return Outcome::refused("the row \"" + idOrLabel + "\" is not a switch");
  // Holds a reference on the row for the rest of the call, so `row` stays usable even if the
  // messages below drop the list's reference to it.
  objc::Ref<PSSpecifier> keep(row);
  auto cell = objc::send(list, sel_cachedCellForSpecifier, static_cast<objc::id>(row));
  // Asking for the state the switch already has is refused rather than ignored. For example,
  // setSwitch(id, true) on a switch that is on answers "is already on".
  if (objc::send(cell, sel_value).boolValue() == on)
    return Outcome::refused("the switch \"" + idOrLabel + "\" is already " + (on ? "on" : "off"));
  // The cell's display is changed first, then the value is written through the controller with the
  // row as the specifier, as the switch's own change would do.
  objc::send(cell, sel_setValue, ns::Value(on));
  objc::send(list, sel_setPreferenceValue_specifier, ns::Value(on), static_cast<objc::id>(row));
  return Outcome::ok();
}

Outcome fillText(const std::string& idOrLabel, const std::string& text) {
  PSListController* list = nullptr;
  PSSpecifier* row = nullptr;
  if (Outcome found = frontRow(idOrLabel, list, row); !found.done()) return found;
  if (!row->isTextCell()) return Outcome::refused("the row \"" + idOrLabel + "\" takes no text");
  // Tapping selects the row so its field is the one being edited; a refusal from the tap is passed
  // on unchanged.
  if (Outcome tapped = tapRow(idOrLabel); !tapped.done()) return tapped;
  auto cell = objc::send(list, sel_cachedCellForSpecifier, static_cast<objc::id>(row));
  auto field = objc::send(cell, sel_textField);
  // Clears the field one deleteBackward at a time, as a keyboard would. Comparing against `before`
  // ends the loop when a delete changes nothing, instead of spinning forever.
  while (!objc::send(field, sel_text).empty()) {
    const std::string before = objc::send(field, sel_text);
    objc::send(field, sel_deleteBackward);
    if (objc::send(field, sel_text) == before) break;  // the field refuses
  }
  // keystrokes splits the text into keys, and each key is inserted in order.
  for (const std::string& key : ui::user::keystrokes(text)) objc::send(field, sel_insertText, key);
  return Outcome::ok();
}

Outcome pressBarButton(const std::string& title) {
  if (Outcome blocked = blockedByDialog(); !blocked.done()) return blocked;
  UIViewController* page = frontPage();
  if (!page) return Outcome::refused("Settings is not running");
  objc::Ref<UINavigationItem> item = page->navigationItem;
  // The left button is checked before the right; the first one whose title matches is pressed.
  for (const auto& button : {item->leftBarButtonItem, item->rightBarButtonItem}) {
    if (button && button->title == title) {
      button->press();
      return Outcome::ok();
    }
  }
  return Outcome::refused("no button \"" + title + "\" in the navigation bar");
}

Outcome goBack() {
  if (Outcome blocked = blockedByDialog(); !blocked.done()) return blocked;
  UIViewController* page = frontPage();
  // navigationController is a weak reference; locking it yields null once the controller is gone,
  // and then there is no page to go back to.
  objc::Ref<UIViewController> nav = page ? page->navigationController.lock() : nullptr;
  auto* stack = objc::cast<UINavigationController>(nav.get());
  // At least two pages are needed, because the root page cannot be popped.
  if (!stack || stack->stack.size() < 2) return Outcome::refused("there is no page to go back to");
  objc::send(stack, sel_popViewControllerAnimated, true);
  return Outcome::ok();
}

}  // namespace ps::user
