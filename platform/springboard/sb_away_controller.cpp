/*
 * Draws the lock screen. setLocked first hides and drops any current lock window. Locking then
 * builds a new screen-sized window at kWindowLevel, with a "slide to unlock" hint near the bottom
 * and one line per notification that BBServer holds at that moment. isLocked answers the flag, and
 * sharedAwayController answers the shared instance.
 */
#include "platform/springboard/sb_away_controller.h"

#include <utility>

#include "platform/springboard/bb_server.h"
#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_screen.h"

namespace {

constexpr double kNotificationsTop = 120;

objc::Ref<objc::Object> Away_sharedAwayController(objc::id, objc::SEL) {
  return objc::Ref<objc::Object>(SBAwayController::shared());
}
bool Away_isLocked(objc::id self, objc::SEL) {
  return static_cast<SBAwayController*>(self)->locked;
}

}  // namespace

SBAwayController* SBAwayController::shared() {
  static objc::Ref<SBAwayController> controller = objc::make<SBAwayController>();
  return controller.get();
}

void SBAwayController::setLocked(bool lock) {
  locked = lock;
  // Locking again rebuilds the window, so the notification lines match the current list. Unlocking
  // leaves window_ null.
  objc::send(std::exchange(window_, nullptr), sel_setHidden, true);
  if (!lock) return;
  const CGRect screen = objc::send(objc::send(UIScreen::cls(), sel_mainScreen), sel_bounds);
  window_ = objc::make<UIWindow>();
  objc::send(window_, sel_initWithFrame, screen);
  objc::send(window_, sel_setWindowLevel, kWindowLevel);
  objc::send(window_, sel_setBackgroundColor, UIColor::withRGBA(0.05, 0.05, 0.1, 1).get());
  auto hint = objc::make<UILabel>();
  // The hint is 40 tall and sits 120 above the bottom; on a 480-tall screen its top is at 360.
  objc::send(hint, sel_initWithFrame, CGRect{0, screen.size.height - 120, screen.size.width, 40});
  objc::send(hint, sel_setText, std::string("slide to unlock"));
  objc::send(hint, sel_setTextAlignment, NSTextAlignmentCenter);
  objc::send(hint, sel_setTextColor, UIColor::withRGBA(1, 1, 1, 1).get());
  objc::send(window_, sel_addSubview, hint.get());
  // Lines start 120 from the top and step down 30 each, so the third is at 180. Each has a
  // 20-point margin on both sides.
  double y = kNotificationsTop;
  for (const auto& note : BBServer::shared()->notificationList) {
    auto line = objc::make<UILabel>();
    objc::send(line, sel_initWithFrame, CGRect{20, y, screen.size.width - 40, 30});
    // Each line reads "title: message".
    objc::send(line, sel_setText, note->title + ": " + note->message);
    objc::send(line, sel_setTextColor, UIColor::withRGBA(1, 1, 1, 1).get());
    objc::send(window_, sel_addSubview, line.get());
    y += 30;
  }
  // The window is shown only after the hint and every line are added.
  objc::send(window_, sel_setHidden, false);
}

objc::Class* SBAwayController::cls() {
  static objc::Class* c =
      objc::defineClass<SBAwayController>("SBAwayController", NSObject::cls(), [](objc::Class* k) {
        k->addClassMethod(sel_sharedAwayController, &Away_sharedAwayController);
        k->addMethod(sel_isLocked, &Away_isLocked);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kSBAwayControllerRegistered = SBAwayController::cls();
