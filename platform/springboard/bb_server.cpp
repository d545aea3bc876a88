/*
 * Registers BBBulletin and BBServer with the object runtime and implements the server's publish
 * message. Publishing puts the bulletin at the front of notificationList, makes it the current
 * banner and replaces any banner window with a new one. It then schedules the banner's removal
 * after kBannerSeconds and adds one to the badge of the installed application whose bundle
 * identifier is the section. The one banner window lives in a function-level static and is hidden
 * before each new one is shown.
 */
#include "platform/springboard/bb_server.h"

#include <utility>

#include "platform/foundation/run_loop.h"
#include "platform/springboard/home_screen_view.h"
#include "platform/springboard/sb_application.h"
#include "platform/springboard/sb_application_controller.h"
#include "platform/springboard/sb_away_controller.h"
#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/touch_selectors.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_screen.h"
#include "platform/uikit/ui_window.h"

namespace {

constexpr double kBannerWindowLevel = 3;  // over the lock screen, under alerts
constexpr double kBannerHeight = 64;

// Each line spans the banner's width less a 12-point margin on each side, is 24 high and is drawn
// in white.
void addLine(UIView* banner, const std::string& text, double y, bool bold) {
  auto label = objc::make<UILabel>();
  objc::send(label, sel_initWithFrame, CGRect{12, y, banner->frame.size.width - 24, 24});
  objc::send(label, sel_setText, text);
  objc::send(label, sel_setFont, UIFont::systemFont(15, bold).get());
  objc::send(label, sel_setTextColor, UIColor::withRGBA(1, 1, 1, 1).get());
  objc::send(banner, sel_addSubview, label.get());
}

// The banner's window along the top of the screen while one shows.
void showBanner(const BBBulletin* note) {
  // One heap slot that is never freed holds the window of the banner now on screen.
  static auto* window = new objc::Ref<UIWindow>;
  // The old window is taken out of the slot and hidden whether or not a new one follows, so
  // showBanner(nullptr) only clears.
  objc::send(std::exchange(*window, nullptr), sel_setHidden, true);
  if (!note) return;
  const CGRect screen = objc::send(objc::send(UIScreen::cls(), sel_mainScreen), sel_bounds);
  *window = objc::make<UIWindow>();
  objc::send(*window, sel_initWithFrame, CGRect{0, 0, screen.size.width, kBannerHeight});
  objc::send(*window, sel_setWindowLevel, kBannerWindowLevel);
  objc::send(*window, sel_setBackgroundColor, UIColor::withRGBA(0.1, 0.1, 0.1, 0.9).get());
  objc::send(*window, sel_setAccessibilityIdentifier, std::string("banner"));
  // The title sits at y 8 in bold and the message at y 32, both inside the 64-point band.
  addLine(window->get(), note->title, 8, true);
  addLine(window->get(), note->message, 32, false);
  objc::send(*window, sel_setHidden, false);
}

std::string Bulletin_section(objc::id self, objc::SEL) {
  return static_cast<BBBulletin*>(self)->section;
}

void Server_publish(objc::id self, objc::SEL, objc::id bulletin, unsigned long, bool) {
  auto* note = objc::cast<BBBulletin>(bulletin);
  // An argument that is not a bulletin is ignored; the destinations and lock-screen arguments are
  // not read.
  if (!note) return;
  BBServer* server = static_cast<BBServer*>(self);
  server->notificationList.insert(server->notificationList.begin(), objc::Ref<BBBulletin>(note));
  server->banner = note;
  showBanner(note);
  if (SBAwayController::shared()->locked) SBAwayController::shared()->setLocked(true);
  // The weak pointer keeps the timer from holding the bulletin alive. The identity check stops an
  // old timer from hiding a newer banner. For example, with A published at 0 s and B at 2 s, A's
  // timer at 5 s finds B and leaves it, and B's timer at 7 s hides it.
  objc::WeakPtr<BBBulletin> shown(note);
  ns::RunLoop::main().schedule(BBServer::kBannerSeconds, [shown] {
    BBServer* s = BBServer::shared();
    if (s->banner.get() != shown.get()) return;
    s->banner = nullptr;
    showBanner(nullptr);
  });
  // A section that names no installed application shows a banner and a list entry but changes no
  // badge.
  if (SBApplication* app = SBApplicationController::shared()->find(note->section)) {
    ++app->badgeNumber;
    // The home screen is laid out again so the icon shows the new badge count.
    sb::layOutHomeScreen();
  }
}

}  // namespace

objc::Ref<BBBulletin> BBBulletin::create(std::string section, std::string title,
                                         std::string message) {
  auto bulletin = objc::make<BBBulletin>();
  bulletin->section = std::move(section);
  bulletin->title = std::move(title);
  bulletin->message = std::move(message);
  return bulletin;
}

BBServer* BBServer::shared() {
  // Made on first call and kept for the life of the program.
  static objc::Ref<BBServer> server = objc::make<BBServer>();
  return server.get();
}

objc::Class* BBBulletin::cls() {
  static objc::Class* c = objc::defineClass<BBBulletin>(
      "BBBulletin", NSObject::cls(),
      [](objc::Class* k) { k->addMethod(sel_section, &Bulletin_section); });
  return c;
}

objc::Class* BBServer::cls() {
  static objc::Class* c =
      objc::defineClass<BBServer>("BBServer", NSObject::cls(), [](objc::Class* k) {
        k->addMethod(sel_publishBulletin_destinations_alwaysToLockScreen, &Server_publish);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kBBBulletinRegistered = BBBulletin::cls();
[[maybe_unused]] static objc::Class* const kBBServerRegistered = BBServer::cls();
