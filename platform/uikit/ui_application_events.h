// The application's moves on and off the screen, announced the way UIKit
// does: in-process notifications with the application as object. The
// simulator calls these when a person presses the home button or comes back.
//
//   center.addObserver(me, UIApplicationWillResignActiveNotification, {}, handler);
//   ui::application::moveToBackground();   // resign active, then enter background
#pragma once

inline constexpr char UIApplicationWillResignActiveNotification[] =
    "UIApplicationWillResignActiveNotification";
inline constexpr char UIApplicationDidEnterBackgroundNotification[] =
    "UIApplicationDidEnterBackgroundNotification";
inline constexpr char UIApplicationWillEnterForegroundNotification[] =
    "UIApplicationWillEnterForegroundNotification";
inline constexpr char UIApplicationDidBecomeActiveNotification[] =
    "UIApplicationDidBecomeActiveNotification";

namespace ui::application {

// Posts will-resign-active, then did-enter-background. Nothing when already
// in the background.
void moveToBackground();
// Posts will-enter-foreground, then did-become-active. Nothing when already
// in front.
void moveToForeground();
bool isInBackground();

}  // namespace ui::application
