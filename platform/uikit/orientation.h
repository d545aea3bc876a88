// The device's orientation and the status bar's. Turning the device posts
// UIDeviceOrientationDidChangeNotification (in-process, with the UIDevice as
// object) and turns the status bar to match: the interface's landscape sides
// are named the other way round from the device's.
//
//   ui::orientation::rotate(UIDeviceOrientationLandscapeLeft);
//   objc::send(UIApplication::shared(), sel_statusBarOrientation);  // ...LandscapeRight
//   ui::orientation::name(ui::orientation::device());              // "landscape-left"
#pragma once

#include <optional>
#include <string>

#include "platform/objc/runtime.h"

inline constexpr char UIDeviceOrientationDidChangeNotification[] =
    "UIDeviceOrientationDidChangeNotification";

inline constexpr long UIDeviceOrientationPortrait = 1;
inline constexpr long UIDeviceOrientationPortraitUpsideDown = 2;
inline constexpr long UIDeviceOrientationLandscapeLeft = 3;
inline constexpr long UIDeviceOrientationLandscapeRight = 4;
inline constexpr long UIInterfaceOrientationPortrait = 1;
inline constexpr long UIInterfaceOrientationPortraitUpsideDown = 2;
inline constexpr long UIInterfaceOrientationLandscapeLeft = 4;
inline constexpr long UIInterfaceOrientationLandscapeRight = 3;

inline constexpr objc::Selector<long()> sel_orientation{"orientation"};  // UIDevice
inline constexpr objc::Selector<long()> sel_statusBarOrientation{"statusBarOrientation"};
inline constexpr objc::Selector<void(long)> sel_setStatusBarOrientation{"setStatusBarOrientation:"};

namespace ui::orientation {

long device();
// Turns the device (a UIDeviceOrientation); nothing when it already is so.
void rotate(long deviceOrientation);

// "portrait", "upside-down", "landscape-left", "landscape-right", and back.
const char* name(long deviceOrientation);
std::optional<long> fromName(const std::string& name);

}  // namespace ui::orientation
