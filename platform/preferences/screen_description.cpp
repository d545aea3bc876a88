/*
 * Builds the text lines describing the Settings screen from the booted root controller. In order,
 * it lists a background marker, the page stack, a modal stack, the front page with its rows, the
 * saved position and the alerts. Each row line comes from the specifier and from the cell the list
 * has cached for it, so only cells already made contribute values and badges. Pending views are
 * displayed before the front page is read, so the badge drawings are current.
 */
#include "platform/preferences/screen_description.h"

#include "platform/foundation/value.h"
#include "platform/preferences/ps_editable_table_cell.h"
#include "platform/preferences/settings_application.h"
#include "platform/preferences/user_actions.h"
#include "platform/uikit/alert_presenter.h"
#include "platform/uikit/ui_alert_view.h"
#include "platform/uikit/ui_application_events.h"
#include "platform/uikit/ui_progress_hud.h"
#include "platform/uikit/ui_view_display.h"

namespace ps {
namespace {

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Singular only for exactly one: 1 gives "1 character", 0 and 4 give "0 characters" and "4
// characters".
std::string characters(std::size_t n) {
  return std::to_string(n) + (n == 1 ? " character" : " characters");
}

// Prefers the navigation item's title, then the controller's title, and falls back to the class
// name.
std::string titleOf(const UIViewController* page) {
  if (!page->navigationItem->title.empty()) return page->navigationItem->title;
  if (!page->title.empty()) return page->title;
  return page->className();
}

std::string pagesLine(const UINavigationController* nav) {
  std::string line;
  // Joins titles from the bottom of the stack to the top with " > "; an empty stack gives an empty
  // line.
  for (const auto& page : nav->stack) line += (line.empty() ? "" : " > ") + titleOf(page);
  return line;
}

// Any keyboard type other than the two named ones reads as the default keyboard.
std::string keyboardName(long type) {
  switch (type) {
    case UIKeyboardTypeNumberPad:
      return "number pad";
    case UIKeyboardTypeASCIICapable:
      return "ASCII keyboard";
    default:
      return "default keyboard";
  }
}

// Any type not listed reads as "static"; describePage never passes groups here.
const char* kindOf(PSCellType type) {
  switch (type) {
    case PSCellType::Link:
      return "link";
    case PSCellType::Switch:
      return "switch";
    case PSCellType::TitleValue:
      return "value";
    case PSCellType::EditText:
      return "text";
    case PSCellType::SecureEditText:
      return "secure";
    case PSCellType::Button:
      return "button";
    default:
      return "static";
  }
}

// The text drawn by the cell's visible self-drawn subviews (badges).
std::string badgesOf(UIView* cell) {
  std::string badges;
  for (const auto& sub : cell->subviews) {
    // Text fields are skipped because an editable row reports its field's text itself.
    if (sub->hidden || sub->isKindOfClass(UITextField::cls())) continue;
    // Draws the subview if needed so its recorded drawing reflects the current state; a view with
    // no drawing contributes nothing.
    ui::displayIfNeeded(sub.get());
    const ui::Drawing* drawn = ui::shownDrawing(sub.get());
    if (!drawn) continue;
    for (const ui::DrawOp& op : *drawn)
      if (op.kind == ui::DrawOp::Kind::Text && !op.text.empty()) badges += " badge " + op.text;
  }
  return badges;
}

std::string rowLine(PSListController* list, PSSpecifier* spec) {
  std::string line = std::string("  ") + kindOf(spec->cellType) + " " + quoted(spec->name);
  // The identifier is shown only when set and different from the name.
  if (!spec->identifier.empty() && spec->identifier != spec->name)
    line += " (" + spec->identifier + ")";
  auto cellRef = objc::send(list, sel_cachedCellForSpecifier, static_cast<objc::id>(spec));
  auto* cell = objc::cast<PSTableCell>(cellRef.get());
  // Without a cached cell the line has only kind, name and identifier.
  if (!cell) return line;
  if (auto* editable = objc::cast<PSEditableTableCell>(cell)) {
    const UITextField* field = editable->textField.get();
    const std::size_t length = ns::utf16Length(field->text);
    // Secure fields show only their length in UTF-16 units, never their text.
    line += ": " + (field->secureTextEntry ? characters(length) : quoted(field->text));
    line += ", " + keyboardName(field->keyboardType);
    if (objc::send(field, sel_isFirstResponder)) line += ", editing";
  } else if (spec->cellType == PSCellType::Switch) {
    line += cell->value.boolValue() ? ": on" : ": off";
  } else if (spec->cellType == PSCellType::TitleValue && !cell->value.isNone()) {
    line += ": " + cell->value.description();
  }
  return line + badgesOf(cell);
}

void describePage(UIViewController* page, std::vector<std::string>& lines) {
  std::string line = "page " + quoted(titleOf(page));
  if (const auto& left = page->navigationItem->leftBarButtonItem)
    line += " left [" + left->title + "]";
  if (const auto& right = page->navigationItem->rightBarButtonItem)
    line += " right [" + right->title + "]";
  lines.push_back(line);
  if (auto* list = objc::cast<PSListController>(page)) {
    // Iterates over a copy of the specifier array, so changes to list->specifiers during the loop
    // do not disturb it.
    for (const auto& spec : std::vector<objc::Ref<PSSpecifier>>(list->specifiers)) {
      // Group rows print only when named and never reach rowLine.
      if (spec->cellType == PSCellType::Group) {
        if (!spec->name.empty()) lines.push_back("  group " + quoted(spec->name));
        continue;
      }
      lines.push_back(rowLine(list, spec));
    }
    // The selection is reported only for the root list, and only when one is set.
    if (list == settingsRootList() && !settingsRootList()->selectedID.empty())
      lines.push_back("  selected: " + settingsRootList()->selectedID);
  }
  if (page->view) {
    // Only direct subviews of the page's view are searched for progress panels.
    for (const auto& sub : page->view->subviews)
      if (auto* hud = objc::cast<UIProgressHUD>(sub.get()))
        lines.push_back("  progress: " + quoted(hud->text) + (hud->isDone ? " (done)" : ""));
  }
}

void describeAlert(const UIAlertView* alert, bool onScreen, std::vector<std::string>& lines) {
  std::string line = std::string(onScreen ? "alert" : "alert waiting") + ": " +
                     quoted(alert->title) + " " + quoted(alert->message);
  for (const auto& button : alert->buttonTitles) line += " [" + button + "]";
  for (const auto& field : alert->textFields)
    line += " field: " + characters(ns::utf16Length(field->text));
  lines.push_back(line);
}

}  // namespace

// Before boot the whole description is the single line below.
std::vector<std::string> describeSettingsScreen() {
  std::vector<std::string> lines;
  PSRootController* root = settingsRootController();
  if (!root) return {"Settings has not started"};
  if (ui::application::isInBackground()) lines.push_back("in the background");
  lines.push_back("pages: " + pagesLine(root));
  if (auto* modal = objc::cast<UINavigationController>(root->presented.get()))
    lines.push_back("modal: " + pagesLine(modal));
  // Must run before describePage so the badge drawings read there are up to date.
  ui::displayPendingViews();
  if (UIViewController* front = user::frontPage()) describePage(front, lines);
  if (!savedPositionURL().empty()) lines.push_back("saved position: " + savedPositionURL());
  const ui::AlertPresenter& alerts = ui::AlertPresenter::shared();
  // The visible alert comes first, then each waiting one in the presenter's order.
  if (alerts.visibleAlert()) describeAlert(alerts.visibleAlert(), true, lines);
  for (const auto& waiting : alerts.waitingAlerts()) describeAlert(waiting.get(), false, lines);
  return lines;
}

}  // namespace ps
