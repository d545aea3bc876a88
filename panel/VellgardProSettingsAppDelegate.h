// VellgardProSettingsAppDelegate: the root page of the settings panel. Made by
// Settings each time the panel is opened (initForContentSize:), it refuses to
// run without the inventory component or with the older edition installed,
// writes the defaults at the first opening, shows the start page until a
// password exists and the home page after, keeps the count badges of the
// home page, and leaves when Settings goes inactive (popAllControllers).
//
//   // what Settings does when the panel's entry is tapped:
//   auto page = objc::getClass("VellgardProSettingsAppDelegate")->createInstance();
//   objc::send(page, sel_initForContentSize, CGSize{375, 603});
//
// Its class operations read and write the settings file (store::
// PanelSettingsFile); every page of the panel uses them.
#pragma once

#include <string>

#include "panel/selectors.h"
#include "platform/preferences/ps_list_controller.h"
#include "platform/uikit/ui_alert_view.h"
#include "store/panel_settings_file.h"

class VellgardProSettingsAppDelegate : public PSListController, public store::PanelSettingsFile {
 public:
  static objc::Class* cls();
  // Stops observing the local notifications.
  ~VellgardProSettingsAppDelegate() override;

  // Dialog fields: each holds the last dialog of its kind.
  objc::Ref<objc::Object> passwordSheet;     // the gate (a themed alert)
  objc::Ref<UIAlertView> pas;                // warning before the password type changes
  objc::Ref<UIAlertView> passwordSheetNum;   // current password before the type changes
  objc::Ref<UIAlertView> passwordNum;        // new password of the other type
  objc::Ref<UIAlertView> enterPass;          // password check before a sensitive action
  objc::Ref<UIAlertView> enterPassq;         // safety word from the home page
  objc::Ref<UIAlertView> forgotSheet;        // safety word from the gate
  objc::Ref<UIAlertView> showPasswordSheet;  // the password, after the right safety word
  objc::Ref<UIAlertView> resetWarning;       // before the reset's password check

  // The gate's cover image, a subview of the page's view.
  static constexpr long kCoverTag = 424162;

  // Set while the password type switch is put back to the stored type.
  bool restoringPasswordType = false;

  // Merges `entries` into the settings file; when the write fails, `page`
  // shows the save error (errorAlert:withTitle:) and false is returned.
  static bool saveOrTellUser(objc::Object* page, const ns::Dictionary& entries);

  // The text typed into the first field of `alert`, and the panel's rule for
  // secrets: it matches the stored one when both read the same as "%@".
  static std::string typedText(objc::Object* alert);
  static bool typedTextMatches(objc::Object* alert, const char* secretKey);
  // The keyboard of a numeric password (number pad) or of a text one.
  static long keyboardForPasswordType(bool numeric);
  // Passwords and safety words are 2 to 15 characters (UTF-16 units).
  static bool secretLengthAllowed(const std::string& secret);

  // The tablet's cover of the gate, for the interface's orientation; the
  // tablet's table and "Reset" button, usable only while the page is uncovered.
  static CGRect coverFrame();
  static void setPageEnabled(objc::Object* page, bool enabled);
  // The tablet's own operations (setup finished, rotation, keyboard), in their own file.
  static void addTabletMethods(objc::Class* cls);

  // The password gate, the password checks and Touch ID, in their own file.
  static void addGateMethods(objc::Class* cls);
  // Answers a delegate alert of the gate's; false when the alert is not one.
  static bool answerGateAlert(VellgardProSettingsAppDelegate* page, UIAlertView* alert, long index);
  // The password type switch, in its own file; the same for its alerts.
  static void addPasswordTypeMethods(objc::Class* cls);
  static bool answerPasswordTypeAlert(VellgardProSettingsAppDelegate* page, UIAlertView* alert,
                                      long index);
};
