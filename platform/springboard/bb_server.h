// BulletinBoard: an application's notification is a bulletin (BBBulletin,
// its section being the application's bundle identifier) that SpringBoard's
// BBServer publishes: a banner at the top of the screen for a few seconds (a
// window of its own, identified "banner", with the title and the message),
// an entry at the top of the notification list (the lock screen shows it),
// and one more on the application's badge.
//
//   auto note = BBBulletin::create("com.apple.mobilemail", "Kim", "Lunch?");
//   objc::send(BBServer::shared(), sel_publishBulletin_destinations_alwaysToLockScreen,
//              note.get(), kBBDestinationsAll, false);
//   BBServer::shared()->banner;   // note, for kBannerSeconds
#pragma once

#include <string>
#include <vector>

#include "platform/objc/runtime.h"
#include "platform/springboard/selectors.h"

inline constexpr unsigned long kBBDestinationsAll = 0xE;  // lock screen, list, banner

class BBBulletin : public NSObject {
 public:
  static objc::Class* cls();
  static objc::Ref<BBBulletin> create(std::string section, std::string title, std::string message);

  std::string section;  // the posting application's bundle identifier
  std::string title;
  std::string message;
};

class BBServer : public NSObject {
 public:
  static objc::Class* cls();
  static BBServer* shared();

  static constexpr double kBannerSeconds = 5;

  objc::Ref<BBBulletin> banner;                         // on screen now, or null
  std::vector<objc::Ref<BBBulletin>> notificationList;  // newest first
};
