// The messages of touches and of what a view says about itself to a person
// who cannot see it: hit testing, the touch phases, accessibility names, and
// the controls that act on touches (UIControl, UISwitch).
//
//   auto hit = objc::send(window, sel_hitTest_withEvent, CGPoint{40, 120}, nullptr);
//   objc::send(back, sel_setAccessibilityLabel, std::string("Back"));   // an icon-only button
//   objc::send(toggle, sel_addTarget_action_forControlEvents, page, std::string("changed:"),
//              UIControlEventValueChanged);
//
// Points are in the receiver's own coordinates (its bounds). The touch
// messages take the touch (a UITouch) and the event (always nil here).
#pragma once

#include <string>

#include "platform/objc/runtime.h"
#include "platform/uikit/geometry.h"

// UIView: hit testing and touches
inline constexpr objc::Selector<objc::Ref<objc::Object>(CGPoint, objc::id)> sel_hitTest_withEvent{
    "hitTest:withEvent:"};
inline constexpr objc::Selector<bool(CGPoint, objc::id)> sel_pointInside_withEvent{
    "pointInside:withEvent:"};
inline constexpr objc::Selector<void(objc::id, objc::id)> sel_touchesBegan_withEvent{
    "touchesBegan:withEvent:"};
inline constexpr objc::Selector<void(objc::id, objc::id)> sel_touchesMoved_withEvent{
    "touchesMoved:withEvent:"};
inline constexpr objc::Selector<void(objc::id, objc::id)> sel_touchesEnded_withEvent{
    "touchesEnded:withEvent:"};
inline constexpr objc::Selector<void(objc::id, objc::id)> sel_touchesCancelled_withEvent{
    "touchesCancelled:withEvent:"};
inline constexpr objc::Selector<CGPoint(objc::id)> sel_locationInView{"locationInView:"};
// UIScrollView: whether a finger that starts moving on `view` scrolls instead
// (the view's touch is then cancelled).
inline constexpr objc::Selector<bool(objc::id)> sel_touchesShouldCancelInContentView{
    "touchesShouldCancelInContentView:"};

// UIView: accessibility
inline constexpr objc::Selector<std::string()> sel_accessibilityIdentifier{
    "accessibilityIdentifier"};
inline constexpr objc::Selector<void(std::string)> sel_setAccessibilityIdentifier{
    "setAccessibilityIdentifier:"};
inline constexpr objc::Selector<std::string()> sel_accessibilityLabel{"accessibilityLabel"};
inline constexpr objc::Selector<void(std::string)> sel_setAccessibilityLabel{
    "setAccessibilityLabel:"};
inline constexpr objc::Selector<bool()> sel_clipsToBounds{"clipsToBounds"};
inline constexpr objc::Selector<void(bool)> sel_setClipsToBounds{"setClipsToBounds:"};

// UIControl (setEnabled:, isHighlighted, addTarget:... are in toolkit_selectors.h)
inline constexpr objc::Selector<bool()> sel_isSelected{"isSelected"};
inline constexpr objc::Selector<void(bool)> sel_setSelected{"setSelected:"};
inline constexpr objc::Selector<void(objc::id, std::string, unsigned long)>
    sel_removeTarget_action_forControlEvents{"removeTarget:action:forControlEvents:"};

// UISwitch
inline constexpr objc::Selector<bool()> sel_isOn{"isOn"};
inline constexpr objc::Selector<void(bool, bool)> sel_setOn_animated{"setOn:animated:"};

inline constexpr unsigned long UIControlStateSelected = 1 << 2;
inline constexpr unsigned long UIControlEventValueChanged = 1 << 12;
