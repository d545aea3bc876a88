#include "photos_camera/vellgard_pro_pc_delete_alert.h"

#include "photos_camera/photos_camera_ids.h"
#include "photos_camera/vellgard_pro_app_delegate_pcm.h"
#include "platform/foundation/log.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/perform_selector.h"
#include "platform/preferences/selectors.h"
#include "platform/uikit/controller_selectors.h"
#include "store/signals.h"

namespace {

using Settings = VellgardProAppDelegatePCM;

constexpr double kShowDelay = 0.25;
constexpr double kCoverDelayWhenShowDelayed = 0.4;
constexpr double kCoverDelay = 0.1;
constexpr double kFailAfterWrongOrSuicide = 0.2;
constexpr double kFailAfterCancel = 0.25;

constexpr long kCancelIndex = 0;
constexpr long kEnterIndex = 1;
constexpr long kClosedByItselfIndex = 2;

VellgardProPCDeleteAlert* asPrompt(objc::id self) {
  return static_cast<VellgardProPCDeleteAlert*>(self);
}

void startGraceIfDelayLock() {
  if (Settings::getDelayLock()) Settings::setDontShowPass(true);
}

objc::id Prompt_init(objc::id self, objc::SEL, bool photos, bool showDelay, bool killTop,
                     objc::id wallpaper, ns::Value applicationID) {
  VellgardProPCDeleteAlert* prompt = asPrompt(objc::send(self, sel_init));
  objc::WeakPtr<objc::Object> weak(prompt);
  ns::NotificationCenter::defaultCenter().addObserver(
      prompt, store::inprocess::kVellgardSuicide, {},
      [weak](const ns::Notification&) { objc::send(weak.lock(), sel_commitSuicide); });

  prompt->IsPhotosApp = photos;
  prompt->KillTopView = killTop;
  if (!applicationID.isNone()) prompt->killApplicationID = applicationID.description();
  prompt->WallpaperView = wallpaper;

  objc::send(prompt, sel_setTitle, std::string(photos ? "To Access Photos" : "To Access Camera"));
  prompt->pasString = Settings::currentPasswordFor(photos ? kPhotosID : kCameraID);

  objc::send(prompt, sel_setDelegate, prompt);
  objc::send(prompt, sel_setMessage, std::string("Please enter your password:"));
  objc::send(prompt, sel_setAlertViewStyle, UIAlertViewStyleSecureTextInput);
  objc::send(prompt, sel_addButtonWithTitle, std::string("Cancel"));
  auto field = objc::send(prompt, sel_textFieldAtIndex, 0L);
  prompt->passField = objc::cast<UITextField>(field.get());
  objc::send(field, sel_setPlaceholder, std::string("Enter Password"));
  objc::send(field, sel_setKeyboardType,
             Settings::getShowNumbers() ? UIKeyboardTypeNumberPad : UIKeyboardTypeDefault);
  if (Settings::getLaunchButton())
    objc::send(prompt, sel_addButtonWithTitle, std::string("Enter"));
  else
    objc::send(field, sel_setDelegate, prompt);

  if (showDelay) {
    ns::performSelectorAfterDelay(prompt, sel_delayBlack, kCoverDelayWhenShowDelayed);
    objc::Ref<VellgardProPCDeleteAlert> held(prompt);
    ns::RunLoop::main().schedule(kShowDelay, [held] {
      if (!held->closed) objc::send(held, sel_show);
    });
  } else {
    ns::performSelectorAfterDelay(prompt, sel_delayBlack, kCoverDelay);
    objc::send(prompt, sel_show);
  }
  return prompt;
}

void Prompt_delayBlack(objc::id self, objc::SEL) {
  if (!asPrompt(self)->closed) Settings::createBlackViewNow();
}

bool Prompt_shouldChangeCharacters(objc::id self, objc::SEL, objc::id field, NSRange,
                                   std::string replacement) {
  if (objc::send(field, sel_text) + replacement == asPrompt(self)->pasString) {
    objc::send(self, sel_dismissWithClickedButtonIndex_animated, kClosedByItselfIndex, true);
    startGraceIfDelayLock();
  }
  return true;
}

void Prompt_clickedButton(objc::id self, objc::SEL, objc::id, long index) {
  VellgardProPCDeleteAlert* prompt = asPrompt(self);
  if (index == kEnterIndex) {
    if (objc::send(prompt->passField, sel_text) == prompt->pasString) {
      startGraceIfDelayLock();
    } else {
      objc::send(self, sel_delayWithWrongPW);
      ns::performSelectorAfterDelay(self, sel_failToDelay, kFailAfterWrongOrSuicide);
    }
  } else if (index == kCancelIndex) {
    objc::send(self, sel_delayDismissView);
    ns::performSelectorAfterDelay(self, sel_failToDelay, kFailAfterCancel);
  }
  Settings::removeBlackViewNow();
}

// However the prompt closed, its cover goes and nothing late comes up.
void Prompt_didDismiss(objc::id self, objc::SEL, objc::id, long) {
  asPrompt(self)->closed = true;
  Settings::removeBlackViewNow();
}

void Prompt_delayWithWrongPW(objc::id self, objc::SEL) {
  objc::send(self, sel_delayDismissView);
  auto wrong = objc::getClass("UIAlertView")->createInstance();
  objc::send(wrong, sel_initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles,
             std::string("Wrong Password!"), std::string("You entered the incorrect password."),
             nullptr, std::string("Dismiss"), std::vector<std::string>{});
  objc::send(wrong, sel_show);
}

void Prompt_delayDismissView(objc::id self, objc::SEL) {
  VellgardProPCDeleteAlert* prompt = asPrompt(self);
  if (prompt->KillTopView) {
    auto application = objc::send(objc::getClass("UIApplication"), sel_sharedApplication);
    ns::Array windows = objc::send(application, sel_windows);
    if (windows.empty()) return;
    auto root = objc::send(windows.front().object(), sel_rootViewController);
    objc::send(root, sel_dismissViewControllerAnimated_completion, false, UICompletion{});
  } else if (prompt->WallpaperView) {
    objc::send(objc::send(prompt->WallpaperView, sel_rootController), sel_popViewControllerAnimated,
               false);
  } else if (prompt->killApplicationID) {
    Settings::writeTempDeleteAppID(*prompt->killApplicationID);
    ns::darwin::post(store::darwin::kKillApplication);
  }
}

void Prompt_commitSuicide(objc::id self, objc::SEL) {
  asPrompt(self)->closed = true;
  objc::send(self, sel_delayDismissView);
  ns::performSelectorAfterDelay(self, sel_failToDelay, kFailAfterWrongOrSuicide);
  objc::send(self, sel_dismissWithClickedButtonIndex_animated, kClosedByItselfIndex, false);
}

void Prompt_failToDelay(objc::id, objc::SEL) { ns::log("Vellgard Pro :-)"); }

void Prompt_startMatchingTheBioPrint(objc::id, objc::SEL) {
  ns::darwin::post(store::darwin::kPhotosCameraBioStart);
}
void Prompt_stopMatchingBioPrint(objc::id, objc::SEL) {
  ns::darwin::post(store::darwin::kPhotosCameraBioStop);
}
void Prompt_bioFingerPrintSuccessful(objc::id self, objc::SEL) {
  if (!objc::send(self, sel_isVisible)) return;
  objc::send(self, sel_dismissWithClickedButtonIndex_animated, kClosedByItselfIndex, true);
  startGraceIfDelayLock();
}

}  // namespace

VellgardProPCDeleteAlert::~VellgardProPCDeleteAlert() {
  ns::NotificationCenter::defaultCenter().removeObserver(this);
}

objc::Class* VellgardProPCDeleteAlert::cls() {
  static objc::Class* c = objc::defineClass<VellgardProPCDeleteAlert>(
      "VellgardProPCDeleteAlert", UIAlertView::cls(), [](objc::Class* k) {
        k->addMethod(
            sel_initWithPhotos_showDelay_killTopViewController_killWallpaperView_killApplicationID,
            &Prompt_init);
        k->addMethod(sel_delayBlack, &Prompt_delayBlack);
        k->addMethod(sel_textField_shouldChangeCharactersInRange_replacementString,
                     &Prompt_shouldChangeCharacters);
        k->addMethod(sel_alertView_clickedButtonAtIndex, &Prompt_clickedButton);
        k->addMethod(sel_alertView_didDismissWithButtonIndex, &Prompt_didDismiss);
        k->addMethod(sel_delayWithWrongPW, &Prompt_delayWithWrongPW);
        k->addMethod(sel_delayDismissView, &Prompt_delayDismissView);
        k->addMethod(sel_commitSuicide, &Prompt_commitSuicide);
        k->addMethod(sel_failToDelay, &Prompt_failToDelay);
        k->addMethod(sel_startMatchingTheBioPrint, &Prompt_startMatchingTheBioPrint);
        k->addMethod(sel_stopMatchingBioPrint, &Prompt_stopMatchingBioPrint);
        k->addMethod(sel_bioFingerPrintSuccessful, &Prompt_bioFingerPrintSuccessful);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kVellgardProPCDeleteAlertRegistered =
    VellgardProPCDeleteAlert::cls();
