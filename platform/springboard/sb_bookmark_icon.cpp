/*
 * Runtime methods for a home-screen web clip. The identifier and name are the `identifier` and
 * `title` fields that `create` fills. Launching picks an application by the clip's `fullScreen`
 * flag, stores the clip's url in that application, then asks SBUIController to activate it.
 * `launch` is `launchFromLocation:` with the home-screen location.
 */
#include "platform/springboard/sb_bookmark_icon.h"

#include "platform/foundation/log.h"
#include "platform/springboard/sb_application.h"

namespace {

SBBookmarkIcon* asIcon(objc::id self) { return static_cast<SBBookmarkIcon*>(self); }

std::string Bookmark_leafIdentifier(objc::id self, objc::SEL) { return asIcon(self)->identifier; }
std::string Bookmark_displayName(objc::id self, objc::SEL) { return asIcon(self)->title; }

void Bookmark_launchFromLocation(objc::id self, objc::SEL, int) {
  SBBookmarkIcon* clip = asIcon(self);
  // The location argument is ignored; only `fullScreen` chooses between the web application and
  // Safari.
  std::string opener = clip->fullScreen ? kWebAppBundleIdentifier : kSafariBundleIdentifier;
  auto apps = objc::send(objc::getClass("SBApplicationController"), sel_sharedInstance);
  auto app = objc::send(apps, sel_applicationWithBundleIdentifier, opener);
  // If no application has that bundle identifier, the launch ends here with a log line and nothing
  // activates.
  if (!app) {
    ns::log("SBBookmarkIcon: no application " + opener + " to open " + clip->url);
    return;
  }
  // The address is stored before activation, so it is already set when
  // `activateApplicationAnimated:` runs.
  static_cast<SBApplication*>(app.get())->openedURL = clip->url;
  auto ui = objc::send(objc::getClass("SBUIController"), sel_sharedInstance);
  objc::send(ui, sel_activateApplicationAnimated, app.get());
}

void Bookmark_launch(objc::id self, objc::SEL) {
  objc::send(self, sel_launchFromLocation, kSBIconLocationHomeScreen);
}

}  // namespace

objc::Ref<SBBookmarkIcon> SBBookmarkIcon::create(std::string identifier, std::string title,
                                                 std::string url, bool fullScreen) {
  auto icon = objc::make<SBBookmarkIcon>();
  icon->identifier = std::move(identifier);
  icon->title = std::move(title);
  icon->url = std::move(url);
  icon->fullScreen = fullScreen;
  return icon;
}

objc::Class* SBBookmarkIcon::cls() {
  static objc::Class* c =
      objc::defineClass<SBBookmarkIcon>("SBBookmarkIcon", SBIcon::cls(), [](objc::Class* k) {
        k->addMethod(sel_leafIdentifier, &Bookmark_leafIdentifier);
        k->addMethod(sel_displayName, &Bookmark_displayName);
        k->addMethod(sel_launchFromLocation, &Bookmark_launchFromLocation);
        k->addMethod(sel_launch, &Bookmark_launch);
      });
  return c;
}

// Calls `cls()` while the program loads, so the class exists before anything looks it up by name.
[[maybe_unused]] static objc::Class* const kSBBookmarkIconRegistered = SBBookmarkIcon::cls();
