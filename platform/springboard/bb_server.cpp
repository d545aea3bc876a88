#include "platform/springboard/bb_server.h"

#include "platform/foundation/run_loop.h"
#include "platform/springboard/sb_application.h"
#include "platform/springboard/sb_application_controller.h"

namespace {

std::string Bulletin_section(objc::id self, objc::SEL) {
  return static_cast<BBBulletin*>(self)->section;
}

void Server_publish(objc::id self, objc::SEL, objc::id bulletin, unsigned long, bool) {
  auto* note = objc::cast<BBBulletin>(bulletin);
  if (!note) return;
  BBServer* server = static_cast<BBServer*>(self);
  server->notificationList.insert(server->notificationList.begin(), objc::Ref<BBBulletin>(note));
  server->banner = note;
  objc::WeakPtr<BBBulletin> shown(note);
  ns::RunLoop::main().schedule(BBServer::kBannerSeconds, [shown] {
    BBServer* s = BBServer::shared();
    if (s->banner.get() == shown.get()) s->banner = nullptr;
  });
  if (SBApplication* app = SBApplicationController::shared()->find(note->section))
    ++app->badgeNumber;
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
