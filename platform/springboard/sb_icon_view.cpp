/*
 * Touch handling and construction for an icon view. A touch that begins outside editing starts a
 * hold timer on the main run loop; if it fires, editing starts and the lift that follows is
 * ignored. A touch that begins during editing either moves the icon, when the finger travelled far
 * enough, to the place of the icon it was dropped on, or opens a folder. Otherwise a lift inside
 * the view is a tap sent to the delegate. `create` builds the picture, the name label, a hidden
 * delete box and a hidden badge, and `configure` shows or hides them.
 */
#include "platform/springboard/sb_icon_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/foundation/run_loop.h"
#include "platform/springboard/sb_icon_controller.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/touch_selectors.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_image.h"
#include "platform/uikit/ui_touch.h"

namespace {

constexpr double kCloseBoxSize = 26;
constexpr double kBadgeSize = 24;
constexpr double kMoveSlop = 10;  // a finger that moves less taps

inline constexpr objc::Selector<void(objc::id)> sel__closeBoxTapped{"_closeBoxTapped:"};

SBIconView* asIconView(objc::id self) { return static_cast<SBIconView*>(self); }

objc::Ref<objc::Object> IconView_icon(objc::id self, objc::SEL) { return asIconView(self)->icon; }
int IconView_location(objc::id self, objc::SEL) { return asIconView(self)->location; }
objc::Ref<objc::Object> IconView_iconImageView(objc::id self, objc::SEL) {
  return asIconView(self)->iconImageView;
}

// Switcher views never start a hold or a move, so every touch on them ends as a possible tap.
bool onHomeScreen(const SBIconView* view) { return view->location != kSBIconLocationSwitcher; }
bool deletable(SBIcon* icon) { return !objc::send(icon, sel_isFolderIcon); }

void stopHolding(SBIconView* view) {
  // Cancels the pending hold and zeroes its id, so a second call does nothing.
  if (view->holdTimer) ns::RunLoop::main().cancel(std::exchange(view->holdTimer, 0));
}

void IconView_touchesBegan(objc::id self, objc::SEL, objc::id, objc::id) {
  SBIconView* view = asIconView(self);
  // Both flags are reset on every new touch, so state from an earlier touch cannot carry over.
  stopHolding(view);
  view->heldIntoEditing = false;
  view->touchWhileEditing = false;
  if (!onHomeScreen(view)) return;
  auto controller = objc::send(objc::getClass("SBIconController"), sel_sharedInstance);
  if (objc::send(controller, sel_isEditing)) {
    view->touchWhileEditing = true;
    return;
  }
  // The timer holds only a weak pointer, so if the view is released before it fires, it does
  // nothing.
  objc::WeakPtr<SBIconView> held(view);
  view->holdTimer = ns::RunLoop::main().schedule(SBIconView::kEditHoldSeconds, [held] {
    SBIconView* still = held.get();
    if (!still) return;
    // The id is zeroed because the timer has already fired; `heldIntoEditing` then makes the
    // coming lift end without a tap.
    still->holdTimer = 0;
    still->heldIntoEditing = true;
    objc::send(objc::send(objc::getClass("SBIconController"), sel_sharedInstance), sel_setIsEditing,
               true);
  });
}

// The icon laid out under `point` (in the view's superview) beside `view`, or null.
SBIcon* iconUnder(SBIconView* view, CGPoint point) {
  UIView* parent = view->superview.get();
  if (!parent) return nullptr;
  for (const auto& sibling : parent->subviews) {
    auto* other = objc::cast<SBIconView>(sibling.get());
    if (!other || other == view) continue;
    // Moves the point from the superview's coordinates into the sibling's by subtracting the
    // sibling's origin; the first sibling icon view containing the point is chosen.
    const CGPoint inOther{point.x - other->frame.origin.x, point.y - other->frame.origin.y};
    if (objc::send(other, sel_pointInside_withEvent, inOther, nullptr)) return other->icon.get();
  }
  return nullptr;
}

// Where the icon lands in its list: the place of the icon it is dropped on,
// or the end.
std::size_t dropIndex(SBIcon* moving, SBIcon* onto) {
  SBIconModel* model = SBIconController::shared()->model.get();
  for (const auto* list : {&model->rootFolder->icons, &model->dock}) {
    if (std::find(list->begin(), list->end(), moving) == list->end()) continue;
    auto at = std::find(list->begin(), list->end(), onto);
    // If `onto` is null or sits in the other list, `find` returns the end, so the index equals the
    // list's size and the icon goes last. The result is 0 when the moving icon is in neither list,
    // and then `moveIcon` finds nothing to move.
    return static_cast<std::size_t>(at - list->begin());
  }
  return 0;
}

void IconView_touchesEnded(objc::id self, objc::SEL, objc::id touch, objc::id) {
  SBIconView* view = asIconView(self);
  // Keeps the view alive through the calls below, which may lay the home screen out again.
  objc::Ref<SBIconView> keep(view);
  stopHolding(view);
  if (std::exchange(view->heldIntoEditing, false)) return;
  const CGPoint at = objc::send(touch, sel_locationInView, self);
  if (std::exchange(view->touchWhileEditing, false)) {
    const auto* finger = objc::cast<UITouch>(touch);
    // A touch counts as a move only above 10 points of travel: going from (0,0) to (6,8) is
    // exactly 10 and still counts as a tap.
    const bool moved = finger && std::hypot(finger->location.x - finger->start.x,
                                            finger->location.y - finger->start.y) > kMoveSlop;
    if (moved) {
      const CGPoint inParent = objc::send(touch, sel_locationInView, view->superview.get());
      SBIconController::shared()->moveIcon(view->icon.get(),
                                           dropIndex(view->icon.get(), iconUnder(view, inParent)));
    } else if (objc::send(view->icon, sel_isFolderIcon)) {
      objc::send(SBIconController::shared(), sel_openFolder_animated,
                 objc::send(view->icon, sel_folder).get(), true);
    }
    return;
  }
  // Outside editing, a lift outside the view's bounds does not count as a tap.
  if (!objc::send(self, sel_pointInside_withEvent, at, nullptr)) return;
  objc::send(view->delegate.lock(), sel_iconTapped, self);
}

void IconView_touchesCancelled(objc::id self, objc::SEL, objc::id, objc::id) {
  stopHolding(asIconView(self));
  asIconView(self)->touchWhileEditing = false;
  asIconView(self)->heldIntoEditing = false;
}

void IconView_closeBoxTapped(objc::id self, objc::SEL, objc::id) {
  objc::send(objc::send(objc::getClass("SBIconController"), sel_sharedInstance),
             sel_iconCloseBoxTapped, self);
}

// What the icon's picture is called: a folder's, or the application's or web clip's.
std::string pictureName(SBIcon* icon) {
  if (objc::send(icon, sel_isFolderIcon)) return "folder icon";
  return "icon of " + objc::send(icon, sel_leafIdentifier);
}

}  // namespace

objc::Ref<SBIconView> SBIconView::create(SBIcon* icon, int location) {
  auto view = objc::make<SBIconView>();
  // The picture is a `kImageSize` square at the view's top-left, and the name label sits directly
  // below it at the same width.
  objc::send(view, sel_initWithFrame, CGRect{0, 0, kSize.width, kSize.height});
  view->icon = icon;
  view->location = location;
  view->iconImageView = objc::make<UIImageView>();
  objc::send(view->iconImageView, sel_initWithFrame, CGRect{0, 0, kImageSize, kImageSize});
  objc::send(view->iconImageView, sel_setImage, UIImage::named(pictureName(icon)).get());
  objc::send(view, sel_addSubview, view->iconImageView.get());
  auto name = objc::make<UILabel>();
  objc::send(name, sel_initWithFrame, CGRect{0, kImageSize, kImageSize, kLabelHeight});
  objc::send(name, sel_setText, objc::send(icon, sel_displayName));
  objc::send(name, sel_setFont, UIFont::systemFont(12, false).get());
  objc::send(name, sel_setTextAlignment, NSTextAlignmentCenter);
  objc::send(name, sel_setTextColor, UIColor::withRGBA(1, 1, 1, 1).get());
  objc::send(view, sel_addSubview, name.get());

  // The delete box starts hidden; a touch-up inside it sends `_closeBoxTapped:`, which hands this
  // view to SBIconController.
  view->closeBox = objc::cast<UIButton>(
      objc::send(UIButton::cls(), sel_buttonWithType, UIButtonTypeCustom).get());
  objc::send(view->closeBox, sel_setFrame, CGRect{0, 0, kCloseBoxSize, kCloseBoxSize});
  objc::send(view->closeBox, sel_setImage_forState, UIImage::named("delete box").get(),
             UIControlStateNormal);
  objc::send(view->closeBox, sel_setAccessibilityLabel,
             "Delete " + objc::send(icon, sel_displayName));
  objc::send(view->closeBox, sel_addTarget_action_forControlEvents, view.get(),
             std::string(sel__closeBoxTapped.name), UIControlEventTouchUpInside);
  objc::send(view->closeBox, sel_setHidden, true);
  objc::send(view, sel_addSubview, view->closeBox.get());

  view->badgeView = objc::make<UILabel>();
  // The badge sits at the picture's top-right corner, so its x is `kImageSize` minus 24.
  objc::send(view->badgeView, sel_initWithFrame,
             CGRect{kImageSize - kBadgeSize, 0, kBadgeSize, kBadgeSize});
  objc::send(view->badgeView, sel_setBackgroundColor, UIColor::withRGBA(1, 0.23, 0.19, 1).get());
  objc::send(view->badgeView, sel_setTextColor, UIColor::withRGBA(1, 1, 1, 1).get());
  objc::send(view->badgeView, sel_setTextAlignment, NSTextAlignmentCenter);
  objc::send(view->badgeView, sel_setHidden, true);
  objc::send(view, sel_addSubview, view->badgeView.get());
  return view;
}

void SBIconView::configure(const Look& look) {
  objc::send(iconImageView, sel_setAlpha, look.dimmed ? kDimmedAlpha : 1.0);
  // The delete box shows only while editing, and never on folder icons.
  objc::send(closeBox, sel_setHidden, !(look.editing && deletable(icon.get())));
  // The text is always set, but the badge is hidden for 0 or less; a badge of 3 shows "3".
  objc::send(badgeView, sel_setText, std::to_string(look.badge));
  objc::send(badgeView, sel_setHidden, look.badge <= 0);
}

objc::Class* SBIconView::cls() {
  static objc::Class* c =
      objc::defineClass<SBIconView>("SBIconView", UIView::cls(), [](objc::Class* k) {
        k->addMethod(sel_icon, &IconView_icon);
        k->addMethod(sel_location, &IconView_location);
        k->addMethod(sel__iconImageView, &IconView_iconImageView);
        k->addMethod(sel_touchesBegan_withEvent, &IconView_touchesBegan);
        k->addMethod(sel_touchesEnded_withEvent, &IconView_touchesEnded);
        k->addMethod(sel_touchesCancelled_withEvent, &IconView_touchesCancelled);
        k->addMethod(sel__closeBoxTapped, &IconView_closeBoxTapped);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kSBIconViewRegistered = SBIconView::cls();
