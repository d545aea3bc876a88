// Motion effects: values of a view that follow the device's tilt. The
// stand-in has no tilt sensor; it keeps the effects a view was given, for the
// printout and for tests.
//
//   auto x = objc::make<UIInterpolatingMotionEffect>();
//   objc::send(x, sel_initWithKeyPath_type, std::string("center.x"),
//              UIInterpolatingMotionEffectTypeTiltAlongHorizontalAxis);
//   objc::send(x, sel_setMinimumRelativeValue, ns::Value(-10));
//   objc::send(x, sel_setMaximumRelativeValue, ns::Value(10));
//   auto group = objc::make<UIMotionEffectGroup>();
//   objc::send(group, sel_setMotionEffects, ns::Array{ns::Value(objc::Ref<objc::Object>(x))});
//   objc::send(panel, sel_addMotionEffect, group.get());
#pragma once

#include <string>
#include <vector>

#include "platform/foundation/value.h"
#include "platform/objc/runtime.h"
#include "platform/uikit/selectors.h"

inline constexpr objc::Selector<objc::id(std::string, long)> sel_initWithKeyPath_type{
    "initWithKeyPath:type:"};
inline constexpr objc::Selector<void(ns::Value)> sel_setMinimumRelativeValue{
    "setMinimumRelativeValue:"};
inline constexpr objc::Selector<void(ns::Value)> sel_setMaximumRelativeValue{
    "setMaximumRelativeValue:"};
inline constexpr objc::Selector<void(ns::Array)> sel_setMotionEffects{"setMotionEffects:"};
// UIView
inline constexpr objc::Selector<void(objc::id)> sel_addMotionEffect{"addMotionEffect:"};
inline constexpr objc::Selector<ns::Array()> sel_motionEffects{"motionEffects"};

inline constexpr long UIInterpolatingMotionEffectTypeTiltAlongHorizontalAxis = 0;
inline constexpr long UIInterpolatingMotionEffectTypeTiltAlongVerticalAxis = 1;

class UIMotionEffect : public NSObject {
 public:
  static objc::Class* cls();
};

class UIInterpolatingMotionEffect : public UIMotionEffect {
 public:
  static objc::Class* cls();

  std::string keyPath;
  long type = UIInterpolatingMotionEffectTypeTiltAlongHorizontalAxis;
  ns::Value minimumRelativeValue;
  ns::Value maximumRelativeValue;
};

class UIMotionEffectGroup : public UIMotionEffect {
 public:
  static objc::Class* cls();

  std::vector<objc::Ref<objc::Object>> motionEffects;
};
