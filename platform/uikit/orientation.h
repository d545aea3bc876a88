// The device's orientation and the status bar's. Turning the device posts
// UIDeviceOrientationDidChangeNotification (in-process, with the UIDevice as
// object) and turns the status bar to match: the interface's landscape sides
// are named the other way round from the device's.
//
//   ui::orientation::rotate(UIDeviceOrientationLandscapeLeft);
//   objc::send(UIApplication::shared(), sel_statusBarOrientation);  // ...LandscapeRight
//   ui::orientation::name(ui::orientation::device());              // "landscape-left"
#pragma once

#include <functional>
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

// How long the interface takes to turn.
inline constexpr double kRotationDuration = 0.4;

// Portrait and portrait upside down; every other interface orientation is landscape.
bool isPortrait(long interfaceOrientation);

long device();
// Turns the device (a UIDeviceOrientation); nothing when it already is so.
void rotate(long deviceOrientation);
// Asked at each turn whether the interface turns with the device, as UIKit
// asks an application for the orientations it supports. When it answers no
// (a phone's SpringBoard), the device still turns and says so; the status bar
// (and so the screen's bounds) stays as it is. Every interface turns by default.
void setInterfaceTurns(std::function<bool()> turns);

// "portrait", "upside-down", "landscape-left", "landscape-right", and back.
const char* name(long deviceOrientation);
std::optional<long> fromName(const std::string& name);

}  // namespace ui::orientation
