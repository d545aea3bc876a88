/*
 * Builds the dialogs the picker pages share on top of UIKit alerts and action sheets.
 * makeSystemAlert looks a class up by name at run time and uses an instance of it when that
 * instance is a UIAlertView, else a plain UIAlertView. errorAlertWithTitle initialises and shows
 * such an alert, showSheet presents a tagged sheet in a view, and explainOnce uses the settings
 * file so that an explanation is shown only until its key is stored.
 */
#include "panel/pickers/picker_dialogs.h"

#include <vector>

#include "panel/selectors.h"
#include "platform/uikit/picker_selectors.h"
#include "store/panel_settings_file.h"

namespace picker {

objc::Ref<UIAlertView> makeSystemAlert() {
  // When the class is not registered, or its instance is not a UIAlertView, control falls through
  // to the plain alert below.
  if (objc::Class* k = objc::getClass("CustomPassAlertViewSettings")) {
    objc::Ref<objc::Object> made = k->createInstance();  // keeps the alert alive past the cast
    if (auto* alert = objc::cast<UIAlertView>(made.get())) return objc::Ref<UIAlertView>(alert);
  }
  return objc::make<UIAlertView>();
}

void errorAlertWithTitle(objc::id, objc::SEL, std::string message, std::string title) {
  auto alert = makeSystemAlert();
  // The message arrives before the title, in errorAlert:withTitle: order, and is swapped here into
  // the initialiser's title-first order; the null delegate means no object is told of the press.
  objc::send(alert, sel_initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles,
             std::move(title), std::move(message), nullptr, std::string("Dismiss"),
             std::vector<std::string>{});
  objc::send(alert, sel_show);
}

objc::Ref<UIActionSheet> showSheet(objc::id delegate, objc::Object* view, const std::string& title,
                                   const std::string& action, long tag) {
  auto sheet = objc::make<UIActionSheet>();
  objc::send(
      sheet, sel_initWithTitle_delegate_cancelButtonTitle_destructiveButtonTitle_otherButtonTitles,
      title, delegate, std::string(), std::string(), std::vector<std::string>{action, "Cancel"});
  // With the button list {action, "Cancel"}, index 1 is "Cancel", so the destructive styling goes
  // to Cancel, not to the action.
  objc::send(sheet, sel_setDestructiveButtonIndex, 1L);
  objc::send(sheet, sel_setActionSheetStyle, UIActionSheetStyleBlackOpaque);
  // The tag is what lets a shared delegate tell one sheet from another.
  objc::send(sheet, sel_setTag, tag);
  objc::send(sheet, sel_showInView, view);
  return sheet;
}

void explainOnce(objc::id page, const char* key, const char* mark, std::string title,
                 std::string message) {
  using store::PanelSettingsFile;
  // Any stored value under the key suppresses the alert, whatever that value is; only a missing
  // key shows it.
  if (!PanelSettingsFile::getObjectWithKey(key, false).isNone()) return;
  objc::send(page, sel_errorAlert_withTitle, std::move(message), std::move(title));
  // The mark is written once the alert has been sent, so the explanation comes up once, however it
  // is dismissed.
  PanelSettingsFile::writeDictToSave(ns::Dictionary{{key, mark}});
}

}  // namespace picker
