// The messages of the UIKit stand-in's drawing toolkit: buttons, labels, view
// animations, colours made from components, the screen scale, window levels
// and the keyboard's return key. Same conventions as selectors.h (object
// results are strong refs, object arguments plain ids, text std::string).
//
//   auto ok = objc::send(UIButton::cls(), sel_buttonWithType, UIButtonTypeSystem);
//   objc::send(ok, sel_setTitle_forState, std::string("OK"), UIControlStateNormal);
//   objc::send(ok, sel_addTarget_action_forControlEvents, page, std::string("save:"),
//              UIControlEventTouchUpInside);
//   objc::send(UIView::cls(), sel_animateWithDuration_animations_completion, 0.3,
//              UIAnimations([&] { objc::send(backdrop, sel_setAlpha, 1.0); }),
//              UIAnimationCompletion{});
#pragma once

#include <functional>
#include <string>

#include "platform/objc/runtime.h"
#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/geometry.h"
#include "platform/uikit/selectors.h"

// The changes an animation makes, and what runs when it has ended.
using UIAnimations = std::function<void()>;
using UIAnimationCompletion = std::function<void(bool finished)>;

// UIView animations (class methods of UIView).
inline constexpr objc::Selector<void(double, UIAnimations, UIAnimationCompletion)>
    sel_animateWithDuration_animations_completion{"animateWithDuration:animations:completion:"};
inline constexpr objc::Selector<void(double, double, unsigned long, UIAnimations,
                                     UIAnimationCompletion)>
    sel_animateWithDuration_delay_options_animations_completion{
        "animateWithDuration:delay:options:animations:completion:"};

// The size a label or a button would like within `size`.
inline constexpr objc::Selector<CGSize(CGSize)> sel_sizeThatFits{"sizeThatFits:"};

// Text look, shared by UILabel and UIButton (its title).
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_font{"font"};
inline constexpr objc::Selector<void(objc::id)> sel_setFont{"setFont:"};

// UILabel (its text: sel_text / sel_setText)
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_textColor{"textColor"};
inline constexpr objc::Selector<void(objc::id)> sel_setTextColor{"setTextColor:"};
inline constexpr objc::Selector<long()> sel_textAlignment{"textAlignment"};
inline constexpr objc::Selector<void(long)> sel_setTextAlignment{"setTextAlignment:"};
inline constexpr objc::Selector<long()> sel_numberOfLines{"numberOfLines"};
inline constexpr objc::Selector<void(long)> sel_setNumberOfLines{"setNumberOfLines:"};
inline constexpr objc::Selector<long()> sel_lineBreakMode{"lineBreakMode"};
inline constexpr objc::Selector<void(long)> sel_setLineBreakMode{"setLineBreakMode:"};

// UIButton and its control behaviour.
inline constexpr objc::Selector<objc::Ref<objc::Object>(long)> sel_buttonWithType{
    "buttonWithType:"};  // class method
inline constexpr objc::Selector<void(std::string, unsigned long)> sel_setTitle_forState{
    "setTitle:forState:"};
inline constexpr objc::Selector<std::string(unsigned long)> sel_titleForState{"titleForState:"};
inline constexpr objc::Selector<void(objc::id, unsigned long)> sel_setTitleColor_forState{
    "setTitleColor:forState:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>(unsigned long)> sel_titleColorForState{
    "titleColorForState:"};
inline constexpr objc::Selector<void(objc::id, unsigned long)> sel_setImage_forState{
    "setImage:forState:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>(unsigned long)> sel_imageForState{
    "imageForState:"};
inline constexpr objc::Selector<void(bool)> sel_setShowsTouchWhenHighlighted{
    "setShowsTouchWhenHighlighted:"};
inline constexpr objc::Selector<bool()> sel_isEnabled{"isEnabled"};
inline constexpr objc::Selector<void(bool)> sel_setEnabled{"setEnabled:"};
inline constexpr objc::Selector<bool()> sel_isHighlighted{"isHighlighted"};
inline constexpr objc::Selector<void(bool)> sel_setHighlighted{"setHighlighted:"};
// The action names a message of the target taking no argument ("close") or
// the sender ("close:").
inline constexpr objc::Selector<void(objc::id, std::string, unsigned long)>
    sel_addTarget_action_forControlEvents{"addTarget:action:forControlEvents:"};
// Sends one registered action to its target (the event may be nil); a
// control sends every action of a touch through it.
inline constexpr objc::Selector<void(std::string, objc::id, objc::id)> sel_sendAction_to_forEvent{
    "sendAction:to:forEvent:"};

// UIColor made from components (class methods), and a copy with another alpha.
inline constexpr objc::Selector<objc::Ref<objc::Object>(double, double)> sel_colorWithWhite_alpha{
    "colorWithWhite:alpha:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>(double, double, double, double)>
    sel_colorWithRed_green_blue_alpha{"colorWithRed:green:blue:alpha:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>(double, double, double, double)>
    sel_colorWithHue_saturation_brightness_alpha{"colorWithHue:saturation:brightness:alpha:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_darkTextColor{"darkTextColor"};
inline constexpr objc::Selector<objc::Ref<objc::Object>(double)> sel_colorWithAlphaComponent{
    "colorWithAlphaComponent:"};

// UIScreen: pixels per point.
inline constexpr objc::Selector<double()> sel_scale{"scale"};

// UIWindow levels: windows stack by level, then by the order they came up.
inline constexpr objc::Selector<double()> sel_windowLevel{"windowLevel"};
inline constexpr objc::Selector<void(double)> sel_setWindowLevel{"setWindowLevel:"};
inline constexpr objc::Selector<void()> sel_makeKeyWindow{"makeKeyWindow"};

// UITextFieldDelegate (optional): the keyboard's return key; NO keeps the
// text field from inserting a line break.
inline constexpr objc::Selector<bool(objc::id)> sel_textFieldShouldReturn{"textFieldShouldReturn:"};

// Values of the platform's enumerations.
inline constexpr long UIButtonTypeCustom = 0;
inline constexpr long UIButtonTypeSystem = 1;
inline constexpr unsigned long UIControlStateNormal = 0;
inline constexpr unsigned long UIControlStateHighlighted = 1 << 0;
inline constexpr unsigned long UIControlStateDisabled = 1 << 1;
inline constexpr unsigned long UIControlEventTouchDown = 1 << 0;
inline constexpr unsigned long UIControlEventTouchUpInside = 1 << 6;
inline constexpr unsigned long UIControlEventTouchUpOutside = 1 << 7;
inline constexpr long NSTextAlignmentRight = 2;
inline constexpr long NSLineBreakByTruncatingTail = 4;
inline constexpr long UITextBorderStyleNone = 0;
inline constexpr long UITextBorderStyleRoundedRect = 3;
inline constexpr long UIReturnKeyDefault = 0;
inline constexpr long UIReturnKeyNext = 4;
inline constexpr long UIReturnKeyDone = 9;
inline constexpr double UIWindowLevelNormal = 0;
inline constexpr double UIWindowLevelStatusBar = 1000;
inline constexpr double UIWindowLevelAlert = 2000;
inline constexpr long UIViewAnimationCurveEaseInOut = 0;
inline constexpr long UIViewAnimationCurveEaseIn = 1;
inline constexpr long UIViewAnimationCurveEaseOut = 2;
// An animation curve goes into animation options shifted by 16 bits.
inline constexpr unsigned long UIViewAnimationOptionBeginFromCurrentState = 1 << 2;
inline constexpr unsigned long UIViewAnimationOptionCurveShift = 16;
