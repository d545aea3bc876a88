// The root page's password type switch ("NumberPassword"): a warning, the
// current password, then a new password of the other type, which replaces
// the password of every lock entry and the whole custom password list.
#include <string>

#include "panel/CustomPassAlertViewSettings.h"
#include "panel/VellgardProSettingsAppDelegate.h"
#include "panel/panel_constants.h"
#include "platform/foundation/value.h"
#include "platform/preferences/selectors.h"
#include "store/keys.h"

namespace {

namespace key = store::key;
using Self = VellgardProSettingsAppDelegate;

Self* asSelf(objc::id self) { return static_cast<Self*>(self); }

constexpr char kNumberPasswordID[] = "NumberPassword";

bool numericPassword() { return Self::getObjectWithKey(key::kShowNumbers, true).boolValue(); }

ns::Value Panel_getPasswordType(objc::id, objc::SEL, objc::id) {
  return Self::getObjectWithKey(key::kShowNumbers, true);
}

// The value slid to is not used: the type changes only once a new password
// of the other type has been given.
void Panel_setPasswordType(objc::id self, objc::SEL, ns::Value, objc::id) {
  Self* page = asSelf(self);
  if (page->restoringPasswordType) return;  // the switch is only being set back
  page->pas = CustomPassAlertViewSettings::make(
      "Warning", "If you change your password type all of your custom passwords will be removed.",
      self, {"Continue", "Cancel"});
  objc::send(page->pas, sel_show);
}

void Panel_showChangePasswordType(objc::id self, objc::SEL) {
  Self* page = asSelf(self);
  page->passwordSheetNum = CustomPassAlertViewSettings::makeSecretQuestion(
      "Enter Your Password", "Please enter your password to change your password type:", self,
      {"Enter", "Cancel"}, "Enter Password", Self::keyboardForPasswordType(numericPassword()));
  objc::send(page->passwordSheetNum, sel_show);
}

void Panel_changePasswordToOpposite(objc::id self, objc::SEL) {
  Self* page = asSelf(self);
  page->passwordNum = CustomPassAlertViewSettings::makeSecretQuestion(
      "Enter New Password", "Please enter your new password:", self, {"Enter", "Cancel"},
      "Enter New Password", Self::keyboardForPasswordType(!numericPassword()));
  objc::send(page->passwordNum, sel_show);
}

// The switch shows the stored type again. Putting the value into the switch
// runs its setter in this framework, which must not warn a second time.
void Panel_setPreferenceBack(objc::id self, objc::SEL) {
  Self* page = asSelf(self);
  auto typeSwitch = objc::send(self, sel_specifierForID, std::string(kNumberPasswordID));
  if (!typeSwitch) return;
  page->restoringPasswordType = true;
  objc::send(self, sel_setPreferenceValue_specifier,
             Self::getObjectWithKey(key::kShowNumbers, true), typeSwitch.get());
  page->restoringPasswordType = false;
  objc::send(self, sel_reloadSpecifier, typeSwitch.get());
}

// Every lock entry takes the new password, and it is the only custom password left.
void Panel_deleteOldPasswordAddNew(objc::id self, objc::SEL, std::string password) {
  const ns::Value locked = Self::getObjectWithKey(key::kIdentifiers, false);
  if (locked.isArray()) {
    ns::Array entries;
    for (const ns::Value& entry : *locked.array()) {
      if (!entry.isDictionary()) {
        entries.push_back(entry);
        continue;
      }
      ns::Dictionary changed = *entry.dictionary();
      changed[key::kPassword] = password;
      entries.emplace_back(std::move(changed));
    }
    Self::saveOrTellUser(self, {{key::kIdentifiers, std::move(entries)}});
  }
  Self::saveOrTellUser(self, {{key::kCustomPasswords, ns::Array{ns::Value(password)}}});
}

void answerNewPassword(Self* page, UIAlertView* alert) {
  const std::string password = Self::typedText(alert);
  if (!Self::secretLengthAllowed(password)) {
    objc::send(page, sel_errorAlert_withTitle,
               std::string("Your password must be between 2 and 15 characters."),
               std::string("Password Error"));
    objc::send(page, sel_setPreferenceBack);
    return;
  }
  const bool wasNumeric = numericPassword();
  objc::send(page, sel_deleteOldPasswordAddNew, password);
  Self::saveOrTellUser(page,
                       {{key::kUniversalPassword, password}, {key::kShowNumbers, !wasNumeric}});
}

}  // namespace

bool VellgardProSettingsAppDelegate::answerPasswordTypeAlert(VellgardProSettingsAppDelegate* page,
                                                             UIAlertView* alert, long index) {
  if (alert == page->pas.get()) {
    if (index == 0) objc::send(page, sel_showChangePasswordType);
    if (index == 1) objc::send(page, sel_setPreferenceBack);
  } else if (alert == page->passwordSheetNum.get()) {
    if (index == 0 && Self::typedTextMatches(alert, key::kUniversalPassword)) {
      objc::send(page, sel_changePasswordToOpposite);
    } else if (index == 0) {
      objc::send(page, sel_errorAlert_withTitle, std::string("Your password is incorrect."),
                 std::string("Password Error"));
      objc::send(page, sel_setPreferenceBack);
    } else if (index == 1) {
      objc::send(page, sel_setPreferenceBack);
    }
  } else if (alert == page->passwordNum.get()) {
    if (index == 0) answerNewPassword(page, alert);
    if (index == 1) objc::send(page, sel_setPreferenceBack);
  } else {
    return false;
  }
  return true;
}

void VellgardProSettingsAppDelegate::addPasswordTypeMethods(objc::Class* k) {
  k->addMethod(sel_getPasswordType, &Panel_getPasswordType);
  k->addMethod(sel_setPasswordType_specifier, &Panel_setPasswordType);
  k->addMethod(sel_showChangePasswordType, &Panel_showChangePasswordType);
  k->addMethod(sel_changePasswordToOpposite, &Panel_changePasswordToOpposite);
  k->addMethod(sel_setPreferenceBack, &Panel_setPreferenceBack);
  k->addMethod(sel_deleteOldPasswordAddNew, &Panel_deleteOldPasswordAddNew);
}
