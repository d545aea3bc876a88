/*
 * Tracks whether the application is in the background and posts a pair of notifications for each
 * move, with the shared application as their object. A move to the state already held posts
 * nothing.
 */
#include "platform/uikit/ui_application_events.h"

#include "platform/foundation/notification_center.h"
#include "platform/uikit/ui_application.h"

namespace ui::application {
namespace {

bool& inBackground() {
  // A function-local static, so the flag exists before its first use whatever order files are
  // initialised in.
  static bool background = false;
  return background;
}

void post(const char* name) {
  ns::NotificationCenter::defaultCenter().post(
      name, ns::Value(objc::Ref<objc::Object>(UIApplication::shared())));
}

}  // namespace

void moveToBackground() {
  if (inBackground()) return;
  // The flag is set before posting, so an observer that calls moveToBackground again from its
  // handler returns at once.
  inBackground() = true;
  post(UIApplicationWillResignActiveNotification);
  post(UIApplicationDidEnterBackgroundNotification);
}

void moveToForeground() {
  if (!inBackground()) return;
  inBackground() = false;
  post(UIApplicationWillEnterForegroundNotification);
  post(UIApplicationDidBecomeActiveNotification);
}

bool isInBackground() { return inBackground(); }

}  // namespace ui::application
