// The root page's password side: the gate that covers the panel until the
// password (or a fingerprint) is given, the password check before sensitive
// actions, the forgotten-password paths and Touch ID. The password type
// switch has its own file.
#include <set>
#include <string>

#include "panel/CustomPassAlertViewSettings.h"
#include "panel/VellgardProSettingsAppDelegate.h"
#include "panel/page_orientation.h"
#include "panel/panel_build.h"
#include "panel/panel_constants.h"
#include "panel/toolkit/DLAVAlertView.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/perform_selector.h"
#include "platform/posix/sysctl.h"
#include "platform/preferences/selectors.h"
#include "platform/uikit/picker_selectors.h"
#include "platform/uikit/touch_selectors.h"
#include "platform/uikit/ui_animation_block.h"
#include "platform/uikit/ui_application.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_image.h"
#include "platform/uikit/ui_image_view.h"
#include "platform/uikit/ui_screen.h"
#include "store/keys.h"
#include "store/signals.h"

namespace {

namespace key = store::key;
namespace build = panel::build;
using Self = VellgardProSettingsAppDelegate;

// Every method added to the class in this file is called with the page itself as its receiver, so
// the object handle is cast straight to the page type.
Self* asSelf(objc::id self) { return static_cast<Self*>(self); }

constexpr char kGatePlaceholder[] = "Please Enter Your Password:";

// Joins the build's bundle path and a file name with one slash, giving
// "<kBundlePath>/BackImage.png" for "BackImage.png".
std::string bundleImage(const char* name) { return std::string(build::kBundlePath) + "/" + name; }

// Flags are read with true as the second argument to getObjectWithKey, and stored text with false.
bool storedFlag(const char* flagKey) { return Self::getObjectWithKey(flagKey, true).boolValue(); }

// The gate and the password check both use this, so their keyboard matches the stored password
// type: a number pad while kShowNumbers is set, and the default keyboard otherwise.
long keyboardOfPasswordType() {
  return Self::keyboardForPasswordType(storedFlag(key::kShowNumbers));
}

// The stored value is turned into its description, so every comparison of a secret is done as
// text.
std::string storedText(const char* secretKey) {
  return Self::getObjectWithKey(secretKey, false).description();
}

// Does nothing before the first gate is shown. The dismiss index is neither 0 nor 1, so answerGate
// ignores it and closing this way starts no forgotten-password path.
void dismissGate(Self* page) {
  if (page->passwordSheet)
    objc::send(page->passwordSheet, sel_dismissWithClickedButtonIndex_animated,
               panel::kDismissWithoutAnswer, true);
}

// --- The gate

void Panel_setupDefaultImage(objc::id self, objc::SEL) {
  CGRect frame;
  // In fixed-layout builds, the table and the Reset button stay disabled for as long as the cover
  // lies over them.
  if constexpr (build::kFixedLayout) {
    Self::setPageEnabled(self, false);
    frame = Self::coverFrame();
  } else {
    // The cover starts 40 points below the application frame's top and keeps its full height. For
    // example, a frame at y 20 that is 320 by 460 gives {0, 60, 320, 460}.
    const CGRect app =
        objc::send(objc::send(UIScreen::cls(), sel_mainScreen), sel_applicationFrame);
    frame = CGRect{0, app.origin.y + 40, app.size.width, app.size.height};
  }
  auto cover = objc::make<UIImageView>();
  objc::send(cover, sel_initWithFrame, frame);
  if constexpr (build::kFixedLayout) {
    // On the larger fixed frame, the image is shown unscaled in the middle of a black field.
    objc::send(cover, sel_setBackgroundColor, objc::send(UIColor::cls(), sel_blackColor).get());
    objc::send(cover, sel_setContentMode, UIViewContentModeCenter);
  }
  objc::send(cover, sel_setImage,
             objc::send(UIImage::cls(), sel_imageWithContentsOfFile,
                        bundleImage("VellgardProMainImage.png"))
                 .get());
  // The tag lets animateToRemoveDefault find the cover again through viewWithTag, without a field
  // to hold it.
  objc::send(cover, sel_setTag, Self::kCoverTag);
  objc::send(objc::send(self, sel_view), sel_addSubview, static_cast<objc::id>(cover.get()));
}

void Panel_animateToRemoveDefault(objc::id self, objc::SEL) {
  auto cover = objc::send(objc::send(self, sel_view), sel_viewWithTag, Self::kCoverTag);
  // Returns when setupDefaultImage has never added a cover to this view.
  if (!cover) return;
  const CGPoint centre = objc::send(cover, sel_center);
  objc::send(UIView::cls(), sel_beginAnimations_context,
             std::string(build::kTablet ? "ShrinkAndDisappearVGPiPad" : "ShrinkAndDisappearVGP"),
             nullptr);
  objc::send(UIView::cls(), sel_setAnimationDuration, build::kTablet ? 0.5 : 0.38);
  objc::send(UIView::cls(), sel_setAnimationCurve, UIViewAnimationCurveEaseOut);
  // The frame shrinks to zero size with its origin at the old centre while it fades out. The cover
  // stays a subview afterwards, only invisible.
  objc::send(cover, sel_setFrame, CGRect{centre.x, centre.y, 0, 0});
  objc::send(cover, sel_setAlpha, 0.0);
  objc::send(UIView::cls(), sel_commitAnimations);
  // Only the tablet root page enables its table and Reset button again once the cover is gone.
  if constexpr (build::kTabletRootPage) Self::setPageEnabled(self, true);
}

// The gate's answer, by the button pressed (index 5 answers nothing).
void answerGate(Self* page, objc::Object* gate, bool withEnterButton, long index) {
  // The one-button gate has no Enter, so index 0 is "Forgot Password". Its password is checked on
  // every edit by shouldChangeCharacters instead.
  if (!withEnterButton) {
    if (index == 0) objc::send(page, sel_forgotPass);
    return;
  }
  if (index == 0) {
    // A wrong password opens a fresh gate, which replaces passwordSheet.
    if (Self::typedTextMatches(gate, key::kUniversalPassword))
      objc::send(page, sel_animateToRemoveDefault);
    else
      objc::send(page, sel_showLockScreen);
  } else if (index == 1) {
    objc::send(page, sel_forgotPass);
  }
}

void Panel_showLockScreen(objc::id self, objc::SEL) {
  Self* page = asSelf(self);
  // When the build has Touch ID and the stored flag is on, each gate shown asks the fingerprint
  // service to start. A match comes back through bioFingerPrintSuccess.
  if (build::kTouchID && storedFlag(key::kBioScanner))
    ns::darwin::post(store::darwin::kBioActivate);

  // With kNoEnterButton unset, the gate offers "Enter" and "Forgot Pass". With it set, the gate
  // offers only "Forgot Password".
  const bool withEnterButton = !storedFlag(key::kNoEnterButton);
  auto gate = objc::make<DLAVAlertView>();
  objc::send(gate, sel_initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles,
             std::string("Vellgard Pro"), std::string(), nullptr, std::string(),
             withEnterButton ? std::vector<std::string>{"Enter", "Forgot Pass"}
                             : std::vector<std::string>{"Forgot Password"});
  objc::send(gate, sel_setAlertViewStyle, UIAlertViewStyleSecureTextInput);
  auto field = objc::send(gate, sel_textFieldAtIndex, 0L);
  objc::send(field, sel_setPlaceholder, std::string(kGatePlaceholder));
  // The page becomes the field's delegate only on the one-button gate, because that gate has no
  // other way to accept the password.
  if (!withEnterButton) objc::send(field, sel_setDelegate, self);  // every edit is compared

  const CGRect screen = objc::send(objc::send(UIScreen::cls(), sel_mainScreen), sel_bounds);
  // The gate is kept 50 points narrower than the screen at least; a 375-point screen gives 325.
  objc::send(gate, sel_setMinContentWidth, screen.size.width - 50);

  // A 45-point picture button in the gate's top left corner calls popThisController, which is
  // named by its selector string.
  auto back = objc::send(UIButton::cls(), sel_buttonWithType, UIButtonTypeCustom);
  objc::send(back, sel_setFrame, CGRect{5, 5, 45, 45});
  objc::send(
      back, sel_setImage_forState,
      objc::send(UIImage::cls(), sel_imageWithContentsOfFile, bundleImage("BackImage.png")).get(),
      UIControlStateNormal);
  objc::send(back, sel_setShowsTouchWhenHighlighted, true);
  objc::send(back, sel_setAccessibilityLabel, std::string("Back"));  // it shows only a picture
  objc::send(back, sel_addTarget_action_forControlEvents, self,
             std::string(sel_popThisController.name), UIControlEventTouchUpInside);
  objc::send(gate, sel_addSubview, back.get());
  objc::send(field, sel_setKeyboardType, keyboardOfPasswordType());

  // The gate is stored before it is shown, so dismissGate, bioFingerPrintSuccess and the tablet's
  // finalCheckToPop find this gate and not an earlier one.
  page->passwordSheet = gate;
  // The completion holds the page only weakly, so an answer that arrives after the page is gone
  // does nothing.
  objc::WeakPtr<Self> weakPage(page);
  objc::send(gate, sel_showWithCompletion,
             DLAVAlertViewCompletion([weakPage, withEnterButton](objc::id alert, long index) {
               if (objc::Ref<Self> owner = weakPage.lock())
                 answerGate(owner.get(), alert, withEnterButton, index);
             }));
}

// One-button gate: the text as it will be after this edit, compared at once.
bool Panel_shouldChangeCharacters(objc::id self, objc::SEL, objc::id field, NSRange,
                                  std::string replacement) {
  // The range is not used: the replacement is taken as appended to the current text. For example,
  // "ab" plus a typed "c" is compared as "abc". A deletion compares the text as it was before the
  // edit.
  if (objc::send(field, sel_text) + replacement == storedText(key::kUniversalPassword)) {
    dismissGate(asSelf(self));
    objc::send(self, sel_animateToRemoveDefault);
  }
  // The edit is always allowed, whether or not it opened the gate.
  return true;
}

void Panel_forgotPass(objc::id self, objc::SEL) {
  Self* page = asSelf(self);
  // Answered through answerGateAlert and answerGateSafetyWord. It uses the default keyboard
  // because a safety word is text, whatever the password type.
  page->forgotSheet = CustomPassAlertViewSettings::makeSecretQuestion(
      "Enter Your Safety Word", "Please enter your safety word to view your password:", self,
      {"Enter", "Cancel"}, "Enter Safety Word", UIKeyboardTypeDefault);
  objc::send(page->forgotSheet, sel_show);
}

void Panel_showPassword(objc::id self, objc::SEL) {
  Self* page = asSelf(self);
  // The password follows the colon with no space between them. Any button on this alert brings the
  // gate back through answerGateAlert.
  page->showPasswordSheet = CustomPassAlertViewSettings::make(
      "Correct", "Your password is:" + storedText(key::kUniversalPassword), self, {"Dismiss"});
  objc::send(page->showPasswordSheet, sel_show);
}

// The safety word asked at the gate: the right one shows the password, a
// wrong one asks again, "Cancel" brings the gate back.
void answerGateSafetyWord(Self* page, UIAlertView* alert, long index) {
  if (index == 1) {
    // "Cancel" shows the gate again after a quarter of a second instead of at once.
    ns::performSelectorAfterDelay(page, sel_showLockScreen, 0.25);
  } else if (index == 0) {
    // A wrong safety word opens a new safety-word question; the gate stays closed until that
    // question is answered or cancelled.
    objc::send(page,
               Self::typedTextMatches(alert, key::kSafetyWord) ? sel_showPassword : sel_forgotPass);
  }
}

// The back button: Settings returns to its root list; the panel stays locked.
// A tablet leaves the whole panel, whose dialogs close through killAlerts.
void Panel_popThisController(objc::id self, objc::SEL) {
  // Builds that set kLeavesPanel close every page of the panel through the class operation, and
  // skip the steps below.
  if constexpr (build::kLeavesPanel) {
    objc::send(Self::cls(), sel_popAllControllers);
    return;
  }
  // The gate is dismissed before Settings clears its saved position and goes back to its root
  // list.
  dismissGate(asSelf(self));
  auto app = objc::send(UIApplication::cls(), sel_sharedApplication);
  objc::send(app, sel__clearSavedPositionURL);
  objc::send(app, sel_popToRootOfSettingsSelectGeneral, false);
}

void Panel_bioFingerPrintSuccess(objc::id self, objc::SEL) {
  Self* page = asSelf(self);
  // Ignores a fingerprint success when no gate is shown or the last gate is no longer visible.
  if (!page->passwordSheet || !objc::send(page->passwordSheet, sel_isVisible)) return;
  dismissGate(page);
  objc::send(self, sel_animateToRemoveDefault);
}

// --- Password check before sensitive actions

void Panel_enterPassword(objc::id self, objc::SEL, long tag) {
  Self* page = asSelf(self);
  // The tag carries the action to run once the password is right; answerPasswordCheck switches on
  // it.
  page->enterPass = CustomPassAlertViewSettings::makeSecretQuestion(
      "Enter Your Password", "Please enter your password to continue:", self, {"Enter", "Cancel"},
      "Enter Password", keyboardOfPasswordType());
  objc::send(page->enterPass, sel_setTag, tag);
  objc::send(page->enterPass, sel_show);
}

void answerPasswordCheck(Self* page, UIAlertView* alert) {
  // On a wrong password only the error is shown, and the action has to be started again.
  if (!Self::typedTextMatches(alert, key::kUniversalPassword)) {
    objc::send(page, sel_errorAlert_withTitle, std::string("Your password is incorrect."),
               std::string("Password Error"));
    return;
  }
  // A tag that names none of the three actions does nothing.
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
  // The page class is looked up by name when this runs. When the class is absent, nothing is
  // pushed.
  objc::Class* pageClass = objc::getClass("PasswordSettingsView");
  if (!pageClass) return;
  auto next = pageClass->createInstance();
  // The name chooses between the password page and the safety-word page, which are given a fixed
  // 320 by 416 content size.
  objc::send(next, sel_initForContentSize_andName, CGSize{320, 416}, std::move(name));
  // Root and parent controller are set before the push, so the new page can reach the panel's
  // root.
  objc::send(next, sel_setRootController, objc::send(self, sel_rootController).get());
  objc::send(next, sel_setParentController, self);
  objc::send(self, sel_pushController_animate, next.get(), true);
}

// --- Forgotten password from the home page

void Panel_forgotPassword(objc::id self, objc::SEL) {
  Self* page = asSelf(self);
  // Unlike the gate's path, a right safety word here shows the password inside the page's
  // errorAlert, under the title "Correct".
  page->enterPassq = CustomPassAlertViewSettings::makeSecretQuestion(
      "Enter Your Safety Word", "Please enter your safety word to continue:", self,
      {"Enter", "Cancel"}, "Enter Safety Word", UIKeyboardTypeDefault);
  objc::send(page->enterPassq, sel_show);
}

void answerForgotPassword(Self* page, UIAlertView* alert) {
  if (Self::typedTextMatches(alert, key::kSafetyWord))
    objc::send(page, sel_errorAlert_withTitle,
               "Your password is: " + storedText(key::kUniversalPassword), std::string("Correct"));
  else
    objc::send(page, sel_errorAlert_withTitle, std::string("Your safety word is incorrect."),
               std::string("Safety Word Error"));
}

// --- Touch ID

std::string Panel_getPlatform(objc::id, objc::SEL) {
  std::size_t size = 0;
  // A first call with no buffer only reports the size, which includes the terminating zero byte. A
  // failure or a zero size gives an empty name.
  if (posix::sysctlbyname("hw.machine", nullptr, &size, nullptr, 0) != 0 || size == 0) return {};
  std::string machine(size, '\0');
  if (posix::sysctlbyname("hw.machine", machine.data(), &size, nullptr, 0) != 0) return {};
  // Drops the terminating zero byte that sysctl counted in the size.
  machine.resize(size - 1);
  return machine;
}

bool Panel_isBioAvailable(objc::id self, objc::SEL) {
  // Only these machine names count as having a sensor. Any other name, including the empty one
  // given on a sysctl failure, answers false.
  static const std::set<std::string> withSensor = {"iPhone6,1", "iPhone6,2", "iPhone7,1",
                                                   "iPhone7,2"};
  return withSensor.count(objc::send(self, sel_getPlatform)) != 0;
}

void Panel_saveAndRemoveBioCell(objc::id self, objc::SEL) {
  // Nothing is removed when the switch cell is absent or the sensor is present. Otherwise both the
  // switch and its info cell go.
  if (!objc::send(self, sel_specifierForID, std::string(panel::kBioSwitchID))) return;
  if (objc::send(self, sel_isBioAvailable)) return;
  objc::send(self, sel_removeSpecifierID, std::string(panel::kBioSwitchID));
  objc::send(self, sel_removeSpecifierID, std::string(panel::kBioInfoID));
}

ns::Value Panel_getBioStatus(objc::id, objc::SEL, objc::id) {
  return Self::getObjectWithKey(key::kBioScanner, true);
}

// Switching on saves nothing: the fingerprint service answers first.
void Panel_setBioStatus(objc::id self, objc::SEL, ns::Value value, objc::id) {
  // Switching on only posts kBioCheck. The stored flag becomes true in bioCheckSuccess.
  // bioCheckFailed turns the switch back off and explains why.
  if (value.boolValue()) {
    ns::darwin::post(store::darwin::kBioCheck);
    return;
  }
  // Switching off is saved at once, and kUpdateAllSettings is posted after the save.
  Self::saveOrTellUser(self, {{key::kBioScanner, false}});
  ns::darwin::post(store::darwin::kUpdateAllSettings);
}

void Panel_bioCheckSuccess(objc::id self, objc::SEL) {
  Self::saveOrTellUser(self, {{key::kBioScanner, true}});
  ns::darwin::post(store::darwin::kUpdateAllSettings);
}

void Panel_bioCheckFailed(objc::id self, objc::SEL) {
  // The switch is set back to off and reloaded, so it stops showing on.
  auto bioSwitch = objc::send(self, sel_specifierForID, std::string(panel::kBioSwitchID));
  if (bioSwitch) {
    objc::send(self, sel_setPreferenceValue_specifier, ns::Value(false), bioSwitch.get());
    objc::send(self, sel_reloadSpecifier, bioSwitch.get());
  }
  // The alert has no delegate, so pressing "Okay" only closes it.
  objc::send(CustomPassAlertViewSettings::make(
                 "Error", "You must setup Touch ID first before you can use it for Vellgard Pro",
                 nullptr, {"Okay"}),
             sel_show);
}

}  // namespace

CGRect VellgardProSettingsAppDelegate::coverFrame() {
  // One fixed rectangle is used for each orientation, whatever the screen size.
  return panel::builtInPortrait() ? CGRect{0, 40, 470, 1160} : CGRect{0, -45, 725, 800};
}

void VellgardProSettingsAppDelegate::setPageEnabled(objc::Object* page, bool enabled) {
  objc::send(objc::send(page, sel_table), sel_setUserInteractionEnabled, enabled);
  // Only a right bar button that exists is changed; the table's interaction is set in every case.
  if (auto reset = objc::send(objc::send(page, sel_navigationItem), sel_rightBarButtonItem))
    objc::send(reset, sel_setEnabled, enabled);
}

std::string VellgardProSettingsAppDelegate::typedText(objc::Object* alert) {
  auto field = objc::send(alert, sel_textFieldAtIndex, 0L);
  // An alert without a text field gives an empty string.
  return field ? objc::send(field, sel_text) : std::string();
}

bool VellgardProSettingsAppDelegate::typedTextMatches(objc::Object* alert, const char* secretKey) {
  return typedText(alert) == storedText(secretKey);
}

bool VellgardProSettingsAppDelegate::secretLengthAllowed(const std::string& secret) {
  // Length is counted in UTF-16 units. With the limits of 2 to 15, "a" counts 1 and is refused,
  // while "abc" counts 3 and is allowed.
  const std::size_t length = ns::utf16Length(secret);
  return length >= panel::kMinSecretLength && length <= panel::kMaxSecretLength;
}

long VellgardProSettingsAppDelegate::keyboardForPasswordType(bool numeric) {
  return numeric ? UIKeyboardTypeNumberPad : UIKeyboardTypeDefault;
}

bool VellgardProSettingsAppDelegate::answerGateAlert(VellgardProSettingsAppDelegate* page,
                                                     UIAlertView* alert, long index) {
  // Alerts are matched by identity against the fields, and each field holds only the latest dialog
  // of its kind. The password check and the home page's safety word act only on index 0, so
  // "Cancel" does nothing there.
  if (alert == page->enterPass.get()) {
    if (index == 0) answerPasswordCheck(page, alert);
  } else if (alert == page->enterPassq.get()) {
    if (index == 0) answerForgotPassword(page, alert);
  } else if (alert == page->forgotSheet.get()) {
    // The gate's safety-word question passes every index on, because its "Cancel" has to bring the
    // gate back.
    answerGateSafetyWord(page, alert, index);
  } else if (alert == page->showPasswordSheet.get()) {
    objc::send(page, sel_showLockScreen);
  } else {
    // Any other alert goes to the password type switch, which returns false for an alert that is
    // not its own.
    return answerPasswordTypeAlert(page, alert, index);
  }
  return true;
}

// Touch ID methods are added only in builds with kTouchID. The password type switch's methods are
// added last, so this one call installs the methods of both files.
void VellgardProSettingsAppDelegate::addGateMethods(objc::Class* k) {
  k->addMethod(sel_setupDefaultImage, &Panel_setupDefaultImage);
  k->addMethod(sel_animateToRemoveDefault, &Panel_animateToRemoveDefault);
  k->addMethod(sel_showLockScreen, &Panel_showLockScreen);
  k->addMethod(sel_textField_shouldChangeCharactersInRange_replacementString,
               &Panel_shouldChangeCharacters);
  k->addMethod(sel_forgotPass, &Panel_forgotPass);
  k->addMethod(sel_showPassword, &Panel_showPassword);
  k->addMethod(sel_popThisController, &Panel_popThisController);
  k->addMethod(sel_enterPassword, &Panel_enterPassword);
  k->addMethod(sel_changePassword, &Panel_changePassword);
  k->addMethod(sel_changeSafetyWord, &Panel_changeSafetyWord);
  k->addMethod(sel_pushNextController, &Panel_pushNextController);
  k->addMethod(sel_forgotPassword, &Panel_forgotPassword);
  if constexpr (build::kTouchID) {
    k->addMethod(sel_bioFingerPrintSuccess, &Panel_bioFingerPrintSuccess);
    k->addMethod(sel_getPlatform, &Panel_getPlatform);
    k->addMethod(sel_isBioAvailable, &Panel_isBioAvailable);
    k->addMethod(sel_saveAndRemoveBioCell, &Panel_saveAndRemoveBioCell);
    k->addMethod(sel_getBioStatus, &Panel_getBioStatus);
    k->addMethod(sel_setBioStatus_specifier, &Panel_setBioStatus);
    k->addMethod(sel_bioCheckSuccess, &Panel_bioCheckSuccess);
    k->addMethod(sel_bioCheckFailed, &Panel_bioCheckFailed);
  }
  addPasswordTypeMethods(k);
}
