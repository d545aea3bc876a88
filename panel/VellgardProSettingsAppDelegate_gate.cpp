// The root page's password side: the gate that covers the panel, the
// password check before sensitive actions, the password type and Touch ID.
//
// The gate itself (cover image, gate dialog, forgotten password, password
// type change, fingerprint answers) is still to come: its methods below are
// stubs that do nothing, so that start-up can already schedule them.
#include <set>
#include <string>

#include "panel/CustomPassAlertViewSettings.h"
#include "panel/VellgardProSettingsAppDelegate.h"
#include "panel/panel_constants.h"
#include "platform/posix/sysctl.h"
#include "platform/preferences/selectors.h"
#include "store/keys.h"

namespace {

namespace key = store::key;
using Self = VellgardProSettingsAppDelegate;

Self* asSelf(objc::id self) { return static_cast<Self*>(self); }

long keyboardOfPasswordType() {
  return Self::getObjectWithKey(key::kShowNumbers, true).boolValue() ? UIKeyboardTypeNumberPad
                                                                     : UIKeyboardTypeDefault;
}

// A typed text matches a stored secret when both read the same as "%@".
bool matchesStored(UIAlertView* alert, const char* secretKey) {
  auto field = objc::send(alert, sel_textFieldAtIndex, 0L);
  return ns::Value(objc::send(field, sel_text)).description() ==
         Self::getObjectWithKey(secretKey, false).description();
}

// --- Password check before sensitive actions

void Panel_enterPassword(objc::id self, objc::SEL, long tag) {
  Self* page = asSelf(self);
  page->enterPass = CustomPassAlertViewSettings::make(
      "Enter Your Password", "Please enter your password to continue:", self, {"Enter", "Cancel"});
  objc::send(page->enterPass, sel_setAlertViewStyle, UIAlertViewStyleSecureTextInput);
  auto field = objc::send(page->enterPass, sel_textFieldAtIndex, 0L);
  objc::send(field, sel_setPlaceholder, std::string("Enter Password"));
  objc::send(field, sel_setKeyboardType, keyboardOfPasswordType());
  objc::send(page->enterPass, sel_setTag, tag);
  objc::send(page->enterPass, sel_show);
}

void answerPasswordCheck(Self* page, UIAlertView* alert) {
  if (!matchesStored(alert, key::kUniversalPassword)) {
    objc::send(page, sel_errorAlert_withTitle, std::string("Your password is incorrect."),
               std::string("Password Error"));
    return;
  }
  switch (objc::send(alert, sel_tag)) {
    case panel::kChangeSafetyWordTag:
      objc::send(page, sel_pushNextController, std::string("Safety Word"));
      break;
    case panel::kChangePasswordTag:
      objc::send(page, sel_pushNextController, std::string("Password"));
      break;
    case panel::kResetDefaultsTag:
      objc::send(page, sel_passwordCorrectResetDefaults);
      break;
    default:
      break;
  }
}

void Panel_changePassword(objc::id self, objc::SEL) {
  objc::send(self, sel_enterPassword, panel::kChangePasswordTag);
}
void Panel_changeSafetyWord(objc::id self, objc::SEL) {
  objc::send(self, sel_enterPassword, panel::kChangeSafetyWordTag);
}

// The password and safety-word pages, when the bundle has them.
void Panel_pushNextController(objc::id self, objc::SEL, std::string name) {
  objc::Class* pageClass = objc::getClass("PasswordSettingsView");
  if (!pageClass) return;
  auto next = pageClass->createInstance();
  objc::send(next, sel_initForContentSize_andName, CGSize{320, 416}, std::move(name));
  objc::send(next, sel_setRootController, objc::send(self, sel_rootController).get());
  objc::send(next, sel_setParentController, self);
  objc::send(self, sel_pushController_animate, next.get(), true);
}

// --- Password type

ns::Value Panel_getPasswordType(objc::id, objc::SEL, objc::id) {
  return Self::getObjectWithKey(key::kShowNumbers, true);
}

// --- Touch ID

std::string Panel_getPlatform(objc::id, objc::SEL) {
  std::size_t size = 0;
  if (posix::sysctlbyname("hw.machine", nullptr, &size, nullptr, 0) != 0 || size == 0) return {};
  std::string machine(size, '\0');
  if (posix::sysctlbyname("hw.machine", machine.data(), &size, nullptr, 0) != 0) return {};
  machine.resize(size - 1);
  return machine;
}

bool Panel_isBioAvailable(objc::id self, objc::SEL) {
  static const std::set<std::string> withSensor = {"iPhone6,1", "iPhone6,2", "iPhone7,1",
                                                   "iPhone7,2"};
  return withSensor.count(objc::send(self, sel_getPlatform)) != 0;
}

void Panel_saveAndRemoveBioCell(objc::id self, objc::SEL) {
  if (!objc::send(self, sel_specifierForID, std::string(panel::kBioSwitchID))) return;
  if (objc::send(self, sel_isBioAvailable)) return;
  objc::send(self, sel_removeSpecifierID, std::string(panel::kBioSwitchID));
  objc::send(self, sel_removeSpecifierID, std::string(panel::kBioInfoID));
}

ns::Value Panel_getBioStatus(objc::id, objc::SEL, objc::id) {
  return Self::getObjectWithKey(key::kBioScanner, true);
}

// --- Stubs, until the gate lands

void Panel_setupDefaultImage(objc::id, objc::SEL) {}
void Panel_showLockScreen(objc::id, objc::SEL) {}
void Panel_forgotPassword(objc::id, objc::SEL) {}
void Panel_setPasswordType(objc::id, objc::SEL, ns::Value, objc::id) {}
void Panel_setBioStatus(objc::id, objc::SEL, ns::Value, objc::id) {}
void Panel_bioCheckSuccess(objc::id, objc::SEL) {}
void Panel_bioCheckFailed(objc::id, objc::SEL) {}
void Panel_bioFingerPrintSuccess(objc::id, objc::SEL) {}

}  // namespace

bool VellgardProSettingsAppDelegate::answerGateAlert(VellgardProSettingsAppDelegate* page,
                                                     UIAlertView* alert, long index) {
  if (alert == page->enterPass.get()) {
    if (index == 0) answerPasswordCheck(page, alert);
    return true;
  }
  return false;
}

void VellgardProSettingsAppDelegate::addGateMethods(objc::Class* k) {
  k->addMethod(sel_enterPassword, &Panel_enterPassword);
  k->addMethod(sel_changePassword, &Panel_changePassword);
  k->addMethod(sel_changeSafetyWord, &Panel_changeSafetyWord);
  k->addMethod(sel_pushNextController, &Panel_pushNextController);
  k->addMethod(sel_getPasswordType, &Panel_getPasswordType);
  k->addMethod(sel_getPlatform, &Panel_getPlatform);
  k->addMethod(sel_isBioAvailable, &Panel_isBioAvailable);
  k->addMethod(sel_saveAndRemoveBioCell, &Panel_saveAndRemoveBioCell);
  k->addMethod(sel_getBioStatus, &Panel_getBioStatus);
  k->addMethod(sel_setupDefaultImage, &Panel_setupDefaultImage);
  k->addMethod(sel_showLockScreen, &Panel_showLockScreen);
  k->addMethod(sel_forgotPassword, &Panel_forgotPassword);
  k->addMethod(sel_setPasswordType_specifier, &Panel_setPasswordType);
  k->addMethod(sel_setBioStatus_specifier, &Panel_setBioStatus);
  k->addMethod(sel_bioCheckSuccess, &Panel_bioCheckSuccess);
  k->addMethod(sel_bioCheckFailed, &Panel_bioCheckFailed);
  k->addMethod(sel_bioFingerPrintSuccess, &Panel_bioFingerPrintSuccess);
}
