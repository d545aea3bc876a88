/*
 * Defines a runtime UIView subclass that acts as a modal dialog: the view itself is a full-screen
 * dimmed backdrop, and show builds a centred panel holding the caller's content view above a row
 * of buttons. Show calls createContainerView, which measures the screen (resetting the module-wide
 * button heights), sizes the panel and adds the buttons. The panel then grows in from 1.3 times
 * scale and half opacity while the backdrop darkens. Taps go to the weak delegate and then to the
 * callback. Orientation and keyboard notifications rotate or re-centre the panel, and the
 * destructor unregisters them.
 */
#include "springboard/custom_ios7_alert_view.h"

#include <cmath>
#include <numbers>

#include "platform/foundation/foundation_version.h"
#include "platform/foundation/log.h"
#include "platform/uikit/ca_layer.h"
#include "platform/uikit/orientation.h"
#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_keyboard.h"
#include "platform/uikit/ui_motion_effect.h"
#include "platform/uikit/ui_screen.h"
#include "springboard/vellgard_pro_app_delegate6.h"

namespace {

constexpr double kDefaultButtonHeight = 50;
constexpr double kDefaultButtonSpacerHeight = 1;
constexpr double kCornerRadius = 7;
// Works out to a 12-point shadow, offset by 6 points up and to the left in createContainerView.
constexpr double kShadowRadius = kCornerRadius + 5;
constexpr double kAnimationSeconds = 0.2;
constexpr double kShownScale = 1.3;
constexpr double kClosedScale = 0.6;
constexpr double kBackdropAlpha = 0.4;
constexpr double kMotionEffectExtent = 10;
// applyMotionEffects does nothing unless the floor of the Foundation version number is above this.
constexpr double kFoundationVersionOfIOS61 = 993.0;
const CGRect kDefaultContentFrame{0, 0, 300, 150};

// Module-wide, recomputed whenever the screen size is measured.
double buttonHeight = 0;
// Shared by every dialog, so the one measured last sets the heights that countDialogSize and
// addButtonsToView read. Both are 0 until the first countScreenSize.
double buttonSpacerHeight = 0;

CustomIOS7AlertView* asDialog(objc::id self) { return static_cast<CustomIOS7AlertView*>(self); }

// Equal red, green and blue give a grey; white 0 gives black, which blackWithAlpha relies on.
objc::Ref<objc::Object> grey(double white, double alpha = 1) {
  return objc::send(UIColor::cls(), sel_colorWithRed_green_blue_alpha, white, white, white, alpha);
}
objc::Ref<objc::Object> blackWithAlpha(double alpha) { return grey(0, alpha); }
objc::Ref<objc::Object> layerOf(const objc::Ref<objc::Object>& view) {
  return objc::send(view, sel_layer);
}
objc::Ref<objc::Object> mainScreen() { return objc::send(UIScreen::cls(), sel_mainScreen); }
long statusBarOrientation() {
  return objc::send(objc::send(objc::getClass("UIApplication"), sel_sharedApplication),
                    sel_statusBarOrientation);
}
bool isLandscape(long orientation) {
  return orientation == UIInterfaceOrientationLandscapeLeft ||
         orientation == UIInterfaceOrientationLandscapeRight;
}

// The rotation that turns portrait content upright in `orientation`.
double rotationFor(long orientation) {
  // For example, LandscapeRight gives a quarter turn of pi/2. Portrait and any unlisted value give
  // no turn.
  switch (orientation) {
    case UIInterfaceOrientationPortraitUpsideDown:
      return std::numbers::pi;
    case UIInterfaceOrientationLandscapeRight:
      return std::numbers::pi / 2;
    case UIInterfaceOrientationLandscapeLeft:
      return 3 * std::numbers::pi / 2;
    default:
      return 0;
  }
}

// Every dialog animation shares the 0.2-second duration, no delay and the default options (0).
void animate(UIAnimations changes, UIAnimationCompletion completion = {}) {
  objc::send(UIView::cls(), sel_animateWithDuration_delay_options_animations_completion,
             kAnimationSeconds, 0.0, 0UL, std::move(changes), std::move(completion));
}

// For example, a 320 x 568 screen, a 240 x 291 dialog and no keyboard give origin (40, 138.5). A
// 216-point keyboard gives (40, 30.5).
CGRect centredPanelFrame(CGSize screen, CGSize dialog, double keyboardHeight) {
  return {(screen.width - dialog.width) / 2, (screen.height - keyboardHeight - dialog.height) / 2,
          dialog.width, dialog.height};
}

objc::id Dialog_initWithParentView(objc::id self, objc::SEL, objc::id parent) {
  // With no parent the dialog starts out covering the main screen's bounds.
  const CGRect frame =
      parent ? objc::send(parent, sel_frame) : objc::send(mainScreen(), sel_bounds);
  UIView::cls()->lookup(sel_initWithFrame)(self, sel_initWithFrame.name, frame);
  CustomIOS7AlertView* dialog = asDialog(self);
  dialog->parentView = parent;
  // By default the delegate is the dialog itself, so a tap reaches Dialog_clickedButtonAtIndex,
  // which closes it.
  dialog->delegate = self;
  dialog->useMotionEffects = false;
  dialog->buttonTitles = {"Close"};

  auto& center = ns::NotificationCenter::defaultCenter();
  // The observer blocks hold only a weak reference, so registering does not keep the dialog alive;
  // the destructor removes the registrations.
  objc::WeakPtr<objc::Object> weak(self);
  auto forward = [weak](const objc::Selector<void(ns::Notification)>& sel) {
    return [weak, sel](const ns::Notification& note) { objc::send(weak.lock(), sel, note); };
  };
  center.addObserver(self, UIDeviceOrientationDidChangeNotification, {},
                     forward(sel_deviceOrientationDidChange));
  center.addObserver(self, UIKeyboardWillShowNotification, {}, forward(sel_keyboardWillShow));
  center.addObserver(self, UIKeyboardWillHideNotification, {}, forward(sel_keyboardWillHide));
  return self;
}

objc::id Dialog_init(objc::id self, objc::SEL) {
  // Same as initWithParentView: with no parent, so show will place the dialog above other views.
  return objc::send(self, sel_initWithParentView, nullptr);
}

void Dialog_setUseMotionEffects(objc::id self, objc::SEL, bool on) {
  asDialog(self)->useMotionEffects = on;
}
void Dialog_setParentView(objc::id self, objc::SEL, objc::id view) {
  asDialog(self)->parentView = view;
}
objc::Ref<objc::Object> Dialog_containerView(objc::id self, objc::SEL) {
  return asDialog(self)->containerView;
}
void Dialog_setContainerView(objc::id self, objc::SEL, objc::id view) {
  asDialog(self)->containerView = view;
}
objc::Ref<objc::Object> Dialog_dialogView(objc::id self, objc::SEL) {
  return asDialog(self)->dialogView;
}
void Dialog_setButtonTitles(objc::id self, objc::SEL, std::vector<std::string> titles) {
  asDialog(self)->buttonTitles = std::move(titles);
}
void Dialog_setDelegate(objc::id self, objc::SEL, objc::id delegate) {
  asDialog(self)->delegate = delegate;
}
void Dialog_setOnButtonTouchUpInside(objc::id self, objc::SEL,
                                     CustomIOS7AlertViewButtonHandler handler) {
  asDialog(self)->onButtonTouchUpInside = std::move(handler);
}

void Dialog_show(objc::id self, objc::SEL) {
  CustomIOS7AlertView* dialog = asDialog(self);
  // The panel is rebuilt on every show from the current content, titles and screen size.
  dialog->dialogView = objc::send(self, sel_createContainerView);
  const double scale = objc::send(mainScreen(), sel_scale);
  // Both layers are cached as bitmaps at the screen's scale so the cached image matches the
  // display's pixel density.
  for (objc::Ref<objc::Object> layer : {layerOf(dialog->dialogView), objc::send(self, sel_layer)}) {
    objc::send(layer, sel_setShouldRasterize, true);
    objc::send(layer, sel_setRasterizationScale, scale);
  }
  // Must follow the panel's creation above, since the effects attach to dialogView.
  if (dialog->useMotionEffects) objc::send(self, sel_applyMotionEffects);

  auto panelLayer = layerOf(dialog->dialogView);
  // These are the starting values the animation below runs from: half opacity at 1.3 times scale.
  objc::send(panelLayer, sel_setOpacity, 0.5);
  objc::send(panelLayer, sel_setLayerTransform,
             CATransform3DMakeScale(kShownScale, kShownScale, 1.0));
  objc::send(self, sel_setBackgroundColor, blackWithAlpha(0).get());
  objc::send(self, sel_addSubview, dialog->dialogView.get());

  // Without a parent, the dialog turns itself to the status bar orientation and is inserted above
  // every other view.
  if (!dialog->parentView) {
    objc::send(self, sel_setTransform,
               CGAffineTransformMakeRotation(rotationFor(statusBarOrientation())));
    const CGRect frame = objc::send(self, sel_frame);
    // Rotation is about the centre, so the frame's origin moves. Resetting it to (0, 0) pins the
    // turned backdrop to the corner while keeping the turned size.
    objc::send(self, sel_setFrame, CGRect{0, 0, frame.size.width, frame.size.height});
    VellgardProAppDelegate6::insertViewAboveOthers(self);
  } else {
    objc::send(dialog->parentView, sel_addSubview, self);
  }

  // The strong reference keeps the backdrop alive for the duration of the animation.
  objc::Ref<objc::Object> backdrop(self);
  animate([backdrop, panelLayer] {
    objc::send(backdrop, sel_setBackgroundColor, blackWithAlpha(kBackdropAlpha).get());
    objc::send(panelLayer, sel_setOpacity, 1.0);
    objc::send(panelLayer, sel_setLayerTransform, CATransform3DMakeScale(1, 1, 1));
  });
}

void Dialog_customIOS7dialogButtonTouchUpInside(objc::id self, objc::SEL, objc::id button) {
  CustomIOS7AlertView* dialog = asDialog(self);
  objc::Ref<objc::Object> keep(self);  // the delegate may close and drop the dialog
  // addButtonsToView sets each button's tag to its index among the titles.
  const long index = objc::send(button, sel_tag);
  objc::send(dialog->delegate.lock(), sel_customIOS7dialogButtonTouchUpInside_clickedButtonAtIndex,
             self, index);
  // The callback runs even when the delegate has already closed the dialog.
  if (dialog->onButtonTouchUpInside) dialog->onButtonTouchUpInside(self, index);
}

// The container's own delegate behaviour. The tapped button's tag is its index.
void Dialog_clickedButtonAtIndex(objc::id self, objc::SEL, objc::id, long index) {
  ns::log("Button Clicked! " + std::to_string(index) + ", " + std::to_string(index));
  // Default reply to any tap: close, whatever the index.
  objc::send(self, sel_close);
}

void Dialog_close(objc::id self, objc::SEL) {
  CustomIOS7AlertView* dialog = asDialog(self);
  // closing is never cleared, so after the first close every later close on this instance does
  // nothing.
  if (dialog->closing) return;
  dialog->closing = true;
  auto panelLayer = layerOf(dialog->dialogView);
  // The transform is read before it is reset. The shrink then scales this read value by 0.6, not
  // the identity.
  const CATransform3D current = objc::send(panelLayer, sel_layerTransform);
  // The panel starts from no rotation: the turn the close once applied was
  // about the axis (0, 0, 0), which has no direction.
  objc::send(panelLayer, sel_setLayerTransform, CATransform3DIdentity);
  objc::send(panelLayer, sel_setOpacity, 1.0);

  objc::Ref<objc::Object> backdrop(self);
  animate(
      [backdrop, panelLayer, current] {
        objc::send(backdrop, sel_setBackgroundColor, blackWithAlpha(0).get());
        objc::send(panelLayer, sel_setLayerTransform,
                   CATransform3DScale(current, kClosedScale, kClosedScale, 1.0));
        objc::send(panelLayer, sel_setOpacity, 0.0);
      },
      [backdrop](bool) {
        // Teardown waits for the fade to finish, then removes every subview and finally the
        // backdrop itself.
        for (const ns::Value& view : objc::send(backdrop, sel_subviews))
          objc::send(view.object(), sel_removeFromSuperview);
        objc::send(backdrop, sel_removeFromSuperview);
      });
}

objc::Ref<objc::Object> Dialog_createContainerView(objc::id self, objc::SEL) {
  CustomIOS7AlertView* dialog = asDialog(self);
  // With no content from the caller, an empty 300 x 150 view stands in.
  if (!dialog->containerView) {
    dialog->containerView = objc::make<UIView>();
    objc::send(dialog->containerView, sel_initWithFrame, kDefaultContentFrame);
  }
  // Order matters: countScreenSize sets the button heights that countDialogSize adds to the
  // content height.
  const CGSize screen = objc::send(self, sel_countScreenSize);
  const CGSize size = objc::send(self, sel_countDialogSize);
  // The backdrop spans the whole screen at the origin.
  objc::send(self, sel_setFrame, CGRect{0, 0, screen.width, screen.height});

  auto panel = objc::make<UIView>();
  objc::send(panel, sel_initWithFrame, centredPanelFrame(screen, size, 0));
  const CGRect bounds{0, 0, size.width, size.height};
  auto gradient = objc::send(CAGradientLayer::cls(), sel_layer);
  objc::send(gradient, sel_setFrame, bounds);
  // Three stops, with the middle lighter than the two ends.
  objc::send(gradient, sel_setColors,
             ns::Array{grey(218 / 255.0), grey(233 / 255.0), grey(218 / 255.0)});
  objc::send(gradient, sel_setCornerRadius, kCornerRadius);
  auto layer = objc::send(panel, sel_layer);
  // Inserted at index 0 so the gradient lies beneath the content, divider and buttons.
  objc::send(layer, sel_insertSublayer_atIndex, gradient.get(), 0L);
  objc::send(layer, sel_setCornerRadius, kCornerRadius);
  objc::send(layer, sel_setBorderColor, grey(198 / 255.0).get());
  objc::send(layer, sel_setBorderWidth, 1.0);
  objc::send(layer, sel_setShadowRadius, kShadowRadius);
  objc::send(layer, sel_setShadowOpacity, 0.1);
  objc::send(layer, sel_setShadowOffset, CGSize{-kShadowRadius / 2, -kShadowRadius / 2});
  objc::send(layer, sel_setShadowColor, blackWithAlpha(1).get());

  // Only when there are buttons. For a 291-point panel the 1-point divider sits at y 240, just
  // above the 50-point button row.
  if (buttonSpacerHeight > 0) {
    auto line = objc::make<UIView>();
    objc::send(
        line, sel_initWithFrame,
        CGRect{0, size.height - buttonHeight - buttonSpacerHeight, size.width, buttonSpacerHeight});
    objc::send(line, sel_setBackgroundColor, grey(198 / 255.0).get());
    objc::send(panel, sel_addSubview, line.get());
  }
  // The content keeps its own frame, so a content view at (0, 0) fills the panel's top.
  objc::send(panel, sel_addSubview, dialog->containerView.get());
  objc::send(self, sel_addButtonsToView, panel.get());
  return panel;
}

void Dialog_addButtonsToView(objc::id self, objc::SEL, objc::id panel) {
  const auto& titles = asDialog(self)->buttonTitles;
  // With no titles no buttons are made; countScreenSize has already zeroed both heights, so the
  // panel is just the content.
  if (titles.empty()) return;
  const CGRect bounds = objc::send(panel, sel_bounds);
  // For example, a 240-point panel with 3 titles gives 80-point buttons at x 0, 80 and 160.
  const double width = bounds.size.width / static_cast<double>(titles.size());
  for (std::size_t i = 0; i < titles.size(); ++i) {
    auto button = objc::send(UIButton::cls(), sel_buttonWithType, UIButtonTypeCustom);
    objc::send(button, sel_setFrame,
               CGRect{static_cast<double>(i) * width, bounds.size.height - buttonHeight, width,
                      buttonHeight});
    objc::send(button, sel_addTarget_action_forControlEvents, self,
               std::string(sel_customIOS7dialogButtonTouchUpInside.name),
               UIControlEventTouchUpInside);
    // The tap handler reads this tag back as the index it reports.
    objc::send(button, sel_setTag, static_cast<long>(i));
    objc::send(button, sel_setTitle_forState, titles[i], UIControlStateNormal);
    objc::send(
        button, sel_setTitleColor_forState,
        objc::send(UIColor::cls(), sel_colorWithRed_green_blue_alpha, 0.0, 0.5, 1.0, 1.0).get(),
        UIControlStateNormal);
    objc::send(button, sel_setTitleColor_forState, grey(0.2, 0.5).get(), UIControlStateHighlighted);
    objc::send(button, sel_setFont,
               objc::send(UIFont::cls(), sel_boldSystemFontOfSize, 14.0).get());
    objc::send(objc::send(button, sel_layer), sel_setCornerRadius, kCornerRadius);
    objc::send(panel, sel_addSubview, button.get());
  }
}

CGSize Dialog_countDialogSize(objc::id self, objc::SEL) {
  // For example, 240 x 240 content with buttons gives 240 x (240 + 50 + 1) = 240 x 291.
  const CGRect content = objc::send(asDialog(self)->containerView, sel_frame);
  return {content.size.width, content.size.height + buttonHeight + buttonSpacerHeight};
}

CGSize Dialog_countScreenSize(objc::id self, objc::SEL) {
  const bool hasButtons = !asDialog(self)->buttonTitles.empty();
  buttonHeight = hasButtons ? kDefaultButtonHeight : 0;
  buttonSpacerHeight = hasButtons ? kDefaultButtonSpacerHeight : 0;
  // The screen's bounds turn with the interface on this system, so the size
  // is put in the status bar's orientation rather than swapped blindly.
  const CGSize size = objc::send(mainScreen(), sel_bounds).size;
  const bool landscape = isLandscape(statusBarOrientation());
  // For example, 320 x 568 bounds while the status bar is landscape become 568 x 320. Bounds that
  // already match pass through unchanged.
  if (landscape != (size.width > size.height)) return {size.height, size.width};
  return size;
}

void Dialog_applyMotionEffects(objc::id self, objc::SEL) {
  if (!(std::floor(ns::foundationVersionNumber()) > kFoundationVersionOfIOS61)) return;
  auto tilt = [](const char* keyPath, long type) {
    auto effect = objc::make<UIInterpolatingMotionEffect>();
    objc::send(effect, sel_initWithKeyPath_type, std::string(keyPath), type);
    // Tilting shifts the panel's centre by at most 10 points each way on each axis.
    objc::send(effect, sel_setMinimumRelativeValue, ns::Value(-kMotionEffectExtent));
    objc::send(effect, sel_setMaximumRelativeValue, ns::Value(kMotionEffectExtent));
    return ns::Value(objc::Ref<objc::Object>(effect));
  };
  auto group = objc::make<UIMotionEffectGroup>();
  objc::send(group, sel_setMotionEffects,
             ns::Array{tilt("center.x", UIInterpolatingMotionEffectTypeTiltAlongHorizontalAxis),
                       tilt("center.y", UIInterpolatingMotionEffectTypeTiltAlongVerticalAxis)});
  objc::send(asDialog(self)->dialogView, sel_addMotionEffect, group.get());
}

void Dialog_deviceOrientationDidChange(objc::id self, objc::SEL, ns::Notification) {
  CustomIOS7AlertView* dialog = asDialog(self);
  // A dialog inside a parent view is never rotated.
  if (dialog->parentView) return;
  // The panel turns by the gap between the target and the backdrop's own z rotation. For example,
  // a portrait backdrop at 0 and LandscapeRight give pi/2. setTransform replaces the panel's whole
  // transform.
  const double target = rotationFor(statusBarOrientation());
  const double start =
      objc::send(self, sel_valueForKeyPath, std::string("layer.transform.rotation.z"))
          .doubleValue();
  objc::Ref<objc::Object> panel = dialog->dialogView;
  animate([panel, turn = target - start] {
    objc::send(panel, sel_setTransform, CGAffineTransformMakeRotation(turn));
  });
}

// Centres the panel in the screen height above a keyboard of `keyboardHeight`.
void movePanelAbove(objc::id self, double keyboardHeight) {
  const CGSize screen = objc::send(self, sel_countScreenSize);
  const CGSize size = objc::send(self, sel_countDialogSize);
  objc::Ref<objc::Object> panel = asDialog(self)->dialogView;
  animate([panel, frame = centredPanelFrame(screen, size, keyboardHeight)] {
    objc::send(panel, sel_setFrame, frame);
  });
}

void Dialog_keyboardWillShow(objc::id self, objc::SEL, ns::Notification note) {
  // With no begin frame in the notification the height is zero, and the panel centres as if there
  // were no keyboard.
  auto begin = note.userInfo.find(UIKeyboardFrameBeginUserInfoKey);
  const CGSize keyboard =
      begin == note.userInfo.end() ? CGSize{} : CGRectFromString(begin->second.description()).size;
  const bool landscape = isLandscape(statusBarOrientation());
  // In landscape the keyboard's height lies along the width of its screen-coordinate frame.
  movePanelAbove(self, landscape ? keyboard.width : keyboard.height);
}

void Dialog_keyboardWillHide(objc::id self, objc::SEL, ns::Notification) {
  // Re-centres on the full screen height.
  movePanelAbove(self, 0);
}

}  // namespace

CustomIOS7AlertView::~CustomIOS7AlertView() {
  // Unregisters every observation of this object, so no notification reaches it after destruction.
  ns::NotificationCenter::defaultCenter().removeObserver(this);
}

objc::Class* CustomIOS7AlertView::cls() {
  static objc::Class* c = objc::defineClass<CustomIOS7AlertView>(
      "CustomIOS7AlertView", UIView::cls(), [](objc::Class* k) {
        k->addMethod(sel_initWithParentView, &Dialog_initWithParentView);
        k->addMethod(sel_init, &Dialog_init);
        k->addMethod(sel_setUseMotionEffects, &Dialog_setUseMotionEffects);
        k->addMethod(sel_setParentView, &Dialog_setParentView);
        k->addMethod(sel_containerView, &Dialog_containerView);
        k->addMethod(sel_setContainerView, &Dialog_setContainerView);
        // setSubView: is a second name for setContainerView: and shares its function.
        k->addMethod(sel_setSubView, &Dialog_setContainerView);
        k->addMethod(sel_dialogView, &Dialog_dialogView);
        k->addMethod(sel_setButtonTitles, &Dialog_setButtonTitles);
        k->addMethod(sel_setDelegate, &Dialog_setDelegate);
        k->addMethod(sel_setOnButtonTouchUpInside, &Dialog_setOnButtonTouchUpInside);
        k->addMethod(sel_show, &Dialog_show);
        k->addMethod(sel_customIOS7dialogButtonTouchUpInside,
                     &Dialog_customIOS7dialogButtonTouchUpInside);
        k->addMethod(sel_customIOS7dialogButtonTouchUpInside_clickedButtonAtIndex,
                     &Dialog_clickedButtonAtIndex);
        k->addMethod(sel_close, &Dialog_close);
        k->addMethod(sel_createContainerView, &Dialog_createContainerView);
        k->addMethod(sel_addButtonsToView, &Dialog_addButtonsToView);
        k->addMethod(sel_countDialogSize, &Dialog_countDialogSize);
        k->addMethod(sel_countScreenSize, &Dialog_countScreenSize);
        k->addMethod(sel_applyMotionEffects, &Dialog_applyMotionEffects);
        k->addMethod(sel_deviceOrientationDidChange, &Dialog_deviceOrientationDidChange);
        k->addMethod(sel_keyboardWillShow, &Dialog_keyboardWillShow);
        k->addMethod(sel_keyboardWillHide, &Dialog_keyboardWillHide);
      });
  return c;
}

// Defines the runtime class when the module loads.
[[maybe_unused]] static objc::Class* const kCustomIOS7AlertViewRegistered =
    CustomIOS7AlertView::cls();
