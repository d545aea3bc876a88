/*
 * Gives the motion-effect classes their runtime methods. An interpolating effect stores a key
 * path, an axis type and minimum and maximum relative values, and a group stores a list of
 * effects. UIView gains addMotionEffect: and motionEffects, so that a view keeps the effects it
 * was given. Each cls() defines its class once and attaches the setter functions, while the UIView
 * methods come from a separate static initialiser. Nothing is computed from the effects: they are
 * only held and read back.
 */
#include "platform/uikit/ui_motion_effect.h"

#include "platform/uikit/ui_view.h"

namespace {

UIInterpolatingMotionEffect* asEffect(objc::id self) {
  return static_cast<UIInterpolatingMotionEffect*>(self);
}

// Stores the key path and axis type directly, without running a superclass init, and returns the
// same object.
objc::id Effect_initWithKeyPath_type(objc::id self, objc::SEL, std::string keyPath, long type) {
  asEffect(self)->keyPath = std::move(keyPath);
  asEffect(self)->type = type;
  return self;
}
void Effect_setMinimumRelativeValue(objc::id self, objc::SEL, ns::Value v) {
  asEffect(self)->minimumRelativeValue = std::move(v);
}
void Effect_setMaximumRelativeValue(objc::id self, objc::SEL, ns::Value v) {
  asEffect(self)->maximumRelativeValue = std::move(v);
}

// Replaces the list rather than appending to it: the old effects are cleared first, so an empty
// array leaves the group with none.
void Group_setMotionEffects(objc::id self, objc::SEL, ns::Array effects) {
  auto* group = static_cast<UIMotionEffectGroup*>(self);
  group->motionEffects.clear();
  for (const ns::Value& effect : effects) group->motionEffects.emplace_back(effect.object());
}

// An argument the cast rejects is dropped without error. Duplicates are not checked, so adding the
// same effect twice lists it twice.
void View_addMotionEffect(objc::id self, objc::SEL, objc::id effect) {
  if (objc::cast<UIMotionEffect>(effect))
    static_cast<UIView*>(self)->motionEffects.emplace_back(effect);
}
// Builds a fresh array in insertion order, so changing the result leaves the view's own list
// untouched.
ns::Array View_motionEffects(objc::id self, objc::SEL) {
  ns::Array result;
  for (const auto& effect : static_cast<UIView*>(self)->motionEffects) result.emplace_back(effect);
  return result;
}

// Runs during static initialisation and adds the two messages to UIView's class from here, so
// every view answers them.
[[maybe_unused]] const bool kMotionEffectMethodsAdded = [] {
  UIView::cls()->addMethod(sel_addMotionEffect, &View_addMotionEffect);
  UIView::cls()->addMethod(sel_motionEffects, &View_motionEffects);
  return true;
}();

}  // namespace

objc::Class* UIMotionEffect::cls() {
  static objc::Class* c = objc::defineClass<UIMotionEffect>("UIMotionEffect", NSObject::cls());
  return c;
}

objc::Class* UIInterpolatingMotionEffect::cls() {
  static objc::Class* c = objc::defineClass<UIInterpolatingMotionEffect>(
      "UIInterpolatingMotionEffect", UIMotionEffect::cls(), [](objc::Class* k) {
        k->addMethod(sel_initWithKeyPath_type, &Effect_initWithKeyPath_type);
        k->addMethod(sel_setMinimumRelativeValue, &Effect_setMinimumRelativeValue);
        k->addMethod(sel_setMaximumRelativeValue, &Effect_setMaximumRelativeValue);
      });
  return c;
}

objc::Class* UIMotionEffectGroup::cls() {
  static objc::Class* c = objc::defineClass<UIMotionEffectGroup>(
      "UIMotionEffectGroup", UIMotionEffect::cls(),
      [](objc::Class* k) { k->addMethod(sel_setMotionEffects, &Group_setMotionEffects); });
  return c;
}

// Forces both cls() calls at start-up, so these classes exist before anything looks them up.
// UIMotionEffect also gets defined, because it is their superclass argument.
[[maybe_unused]] static objc::Class* const kUIInterpolatingMotionEffectRegistered =
    UIInterpolatingMotionEffect::cls();
[[maybe_unused]] static objc::Class* const kUIMotionEffectGroupRegistered =
    UIMotionEffectGroup::cls();
