// SBBookmarkIcon: a web clip on the home screen. Launching it opens its
// address: in Safari, or in the full-screen web application for a clip saved
// as one. Either way an application activates.
//
//   auto clip = SBBookmarkIcon::create("webclip-apple", "Apple", "https://www.apple.com/", false);
//   objc::send(clip, sel_leafIdentifier);   // "webclip-apple"
#pragma once

#include <string>

#include "platform/springboard/sb_icon.h"

inline constexpr const char* kSafariBundleIdentifier = "com.apple.mobilesafari";
inline constexpr const char* kWebAppBundleIdentifier = "com.apple.webapp";

class SBBookmarkIcon : public SBIcon {
 public:
  static objc::Class* cls();
  static objc::Ref<SBBookmarkIcon> create(std::string identifier, std::string title,
                                          std::string url, bool fullScreen);

  std::string identifier;
  std::string title;
  std::string url;
  bool fullScreen = false;
};
