// The interface orientation: the status bar follows the device when it turns,
// and UIDeviceOrientationDidChangeNotification tells the process (in-process,
// with the current UIDevice as object). Screen sizes stay as the device
// identity gives them; whoever lays out for landscape swaps them.
//
//   ui::orientation::rotate(UIInterfaceOrientationLandscapeLeft);
//   auto app = objc::send(objc::getClass("UIApplication"), sel_sharedApplication);
//   objc::send(app, sel_statusBarOrientation);   // 4
#pragma once

#include "platform/objc/runtime.h"

inline constexpr long UIInterfaceOrientationPortrait = 1;
inline constexpr long UIInterfaceOrientationPortraitUpsideDown = 2;
inline constexpr long UIInterfaceOrientationLandscapeRight = 3;
inline constexpr long UIInterfaceOrientationLandscapeLeft = 4;

inline constexpr char UIDeviceOrientationDidChangeNotification[] =
    "UIDeviceOrientationDidChangeNotification";

// UIApplication
inline constexpr objc::Selector<long()> sel_statusBarOrientation{"statusBarOrientation"};

namespace ui::orientation {

// The device turns to `interfaceOrientation` (one of the values above; others
// are ignored). Turning to the orientation it has posts nothing.
void rotate(long interfaceOrientation);
long current();
bool isLandscape(long interfaceOrientation);

}  // namespace ui::orientation
