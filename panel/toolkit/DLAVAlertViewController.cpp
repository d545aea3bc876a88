/*
 * Keeps a stack of the panel's own alerts in one window at alert level and shows only the top one.
 * addAlertView: puts an alert on top, either sending the one below off screen or, for the first
 * alert, showing the window and fading in the backdrop. removeAlertView: takes an alert off the
 * stack and either brings back the one below or fades out the backdrop, hides the window and gives
 * the key window back to the page. The shared presenter builds its window, container and backdrop
 * once and follows orientation and keyboard notifications. It stores the keyboard height that
 * centerAlertView uses to keep the alert above the keyboard.
 */
#include "panel/toolkit/DLAVAlertViewController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "panel/toolkit/DLAVAlertView.h"
#include "platform/foundation/notification_center.h"
#include "platform/uikit/orientation.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/ui_application.h"
#include "platform/uikit/ui_device.h"
#include "platform/uikit/ui_keyboard.h"
#include "platform/uikit/ui_screen.h"

namespace {

DLAVAlertViewController* asPresenter(objc::id self) {
  return static_cast<DLAVAlertViewController*>(self);
}

UIView* containerOf(DLAVAlertViewController* presenter) {
  return objc::cast<UIView>(objc::send(presenter, sel_view).get());
}

void fadeBackdrop(DLAVAlertViewController* presenter, double alpha, UIAnimationCompletion done) {
  // The block holds its own reference to the backdrop, so the backdrop stays alive until the
  // animation runs.
  objc::Ref<UIButton> backdrop = presenter->backdrop;
  objc::send(UIView::cls(), sel_animateWithDuration_animations_completion,
             DLAVAlertViewController::kBackdropFadeDuration,
             UIAnimations([backdrop, alpha] { objc::send(backdrop, sel_setAlpha, alpha); }),
             std::move(done));
}

// The key window goes back to the page: the last shown window at normal level.
void returnKeyToPage() {
  auto app = objc::send(UIApplication::cls(), sel_sharedApplication);
  ns::Array windows = objc::send(app, sel_windows);
  // Walking from the end means the most recently listed window that qualifies gets the key. If no
  // window qualifies, the key window stays as it is.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    objc::Object* window = it->object();
    if (objc::send(window, sel_windowLevel) == UIWindowLevelNormal &&
        !objc::send(window, sel_isHidden)) {
      objc::send(window, sel_makeKeyWindow);
      return;
    }
  }
}

// The alert comes on screen above the others, laid out and centred.
void bringOnScreen(DLAVAlertViewController* presenter, DLAVAlertView* alert, bool firstAppearance) {
  // The alert goes into the container before layout and centring so that appear runs on a view
  // that is already on screen.
  objc::send(containerOf(presenter), sel_addSubview, static_cast<objc::id>(alert));
  alert->layout();
  presenter->centerAlertView(alert);
  alert->appear(firstAppearance);
}

void Presenter_addAlertView(objc::id self, objc::SEL, objc::id view) {
  DLAVAlertViewController* presenter = asPresenter(self);
  objc::Ref<DLAVAlertView> alert(objc::cast<DLAVAlertView>(view));
  // A null alert, or one already on top, does nothing, so showing twice does not animate twice.
  if (!alert || presenter->topAlertView() == alert) return;
  // This is read before the erase below. Otherwise an alert brought back up from lower in the
  // stack would count as new and tell its delegate a second time.
  const bool firstAppearance = !presenter->isOnStack(alert);
  // Erasing and then pushing moves an alert that is already on the stack to the top instead of
  // storing it twice.
  std::erase_if(presenter->alertViews, [&alert](const auto& a) { return a.get() == alert.get(); });
  if (DLAVAlertView* previous = presenter->topAlertView()) {
    previous->disappearUnderneath();
  } else {
    // Alpha restarts at 0 only when the window is hidden. If the backdrop is still fading out
    // after a removal, the fade-in picks up from its current alpha.
    if (objc::send(presenter->window, sel_isHidden))
      objc::send(presenter->backdrop, sel_setAlpha, 0.0);
    // The backdrop colour comes from the theme of the alert that opens the stack. Alerts stacked
    // above it do not change the colour.
    objc::send(presenter->backdrop, sel_setBackgroundColor,
               static_cast<objc::id>(alert->theme->backdropColor.get()));
    objc::send(presenter->window, sel_makeKeyAndVisible);
    fadeBackdrop(presenter, 1, {});
  }
  presenter->alertViews.push_back(alert);
  bringOnScreen(presenter, alert, firstAppearance);
}

void Presenter_removeAlertView(objc::id self, objc::SEL, objc::id view) {
  objc::Ref<DLAVAlertViewController> presenter(asPresenter(self));
  objc::Ref<DLAVAlertView> alert(objc::cast<DLAVAlertView>(view));
  if (!alert || !presenter->isOnStack(alert)) return;
  // This is read before the erase, because afterwards topAlertView would already name the alert
  // below.
  const bool wasOnScreen = presenter->topAlertView() == alert;
  std::erase_if(presenter->alertViews, [&alert](const auto& a) { return a.get() == alert.get(); });
  objc::send(alert, sel_removeFromSuperview);
  // Removing an alert that waits under another shrinks the stack but leaves the screen as it is.
  if (!wasOnScreen) return;
  if (DLAVAlertView* below = presenter->topAlertView()) {
    // Passing false means the alert below comes back without telling its delegate again.
    bringOnScreen(presenter, below, false);
    return;
  }
  fadeBackdrop(presenter, 0, [presenter](bool) {
    if (!presenter->alertViews.empty()) return;  // another alert came meanwhile
    objc::send(presenter->window, sel_setHidden, true);
    returnKeyToPage();
  });
}

void Presenter_backdropTapped(objc::id self, objc::SEL, objc::id) {
  DLAVAlertView* top = asPresenter(self)->topAlertView();
  // Taps during the show animation, or on an alert that is not yet visible, are ignored.
  if (top && top->visible) top->cancelFromBackdrop();
}

ns::Array Presenter_alertViews(objc::id self, objc::SEL) {
  ns::Array stack;
  for (const auto& alert : asPresenter(self)->alertViews)
    stack.emplace_back(objc::Ref<objc::Object>(alert.get()));
  return stack;
}

objc::Ref<objc::Object> Presenter_sharedController(objc::id, objc::SEL) {
  return objc::Ref<objc::Object>(DLAVAlertViewController::shared());
}

// Before 8.0 the keyboard's frame does not turn with the interface, so in
// landscape its width is its height.
bool keyboardFrameIsUnrotated(const CGRect& screen) {
  auto device = objc::send(UIDevice::cls(), sel_currentDevice);
  const std::string version = objc::send(device, sel_systemVersion);
  const long major = std::strtol(version.c_str(), nullptr, 10);
  return major < 8 && screen.size.width > screen.size.height;
}

bool intersects(const CGRect& a, const CGRect& b) {
  return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
         a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
}

}  // namespace

DLAVAlertViewController* DLAVAlertViewController::shared() {
  // The reference is allocated on the heap and never freed, so the presenter is never destroyed,
  // not even at exit. The lambda runs once, which makes setUp run once.
  static objc::Ref<DLAVAlertViewController>* presenter = [] {
    auto* made = new objc::Ref<DLAVAlertViewController>(objc::make<DLAVAlertViewController>());
    objc::send(*made, sel_init);
    (*made)->setUp();
    return made;
  }();
  return presenter->get();
}

void DLAVAlertViewController::setUp() {
  window = objc::make<UIWindow>();
  // The window starts with an empty frame. fitToScreen sizes it a few lines below.
  objc::send(window, sel_initWithFrame, CGRect{});
  objc::send(window, sel_setWindowLevel, UIWindowLevelAlert);
  objc::send(window, sel_setHidden, true);
  UIView* container = containerOf(this);
  objc::send(window, sel_addSubview, static_cast<objc::id>(container));

  backdrop = objc::cast<UIButton>(
      objc::send(UIButton::cls(), sel_buttonWithType, UIButtonTypeCustom).get());
  objc::send(backdrop, sel_setAlpha, 0.0);
  // The action is looked up by name on the presenter, which maps it to Presenter_backdropTapped.
  objc::send(backdrop, sel_addTarget_action_forControlEvents, static_cast<objc::id>(this),
             std::string(sel_backdropTapped.name), UIControlEventTouchUpInside);
  objc::send(container, sel_addSubview, static_cast<objc::id>(backdrop.get()));
  fitToScreen();

  // The observers capture this. That is only sound because the shared presenter is never freed.
  ns::NotificationCenter::defaultCenter().addObserver(
      this, UIDeviceOrientationDidChangeNotification, {},
      [this](const ns::Notification&) { fitToScreen(); });

  ns::NotificationCenter::defaultCenter().addObserver(
      this, UIKeyboardWillChangeFrameNotification, {}, [this](const ns::Notification& note) {
        auto value = [&note](const char* key) {
          auto it = note.userInfo.find(key);
          return it == note.userInfo.end() ? ns::Value() : it->second;
        };
        keyboardWillChangeFrame(
            CGRectFromString(value(UIKeyboardFrameEndUserInfoKey).description()),
            value(UIKeyboardAnimationDurationUserInfoKey).doubleValue(),
            value(UIKeyboardAnimationCurveUserInfoKey).integerValue());
      });
}

void DLAVAlertViewController::fitToScreen() {
  const CGRect screen = ui::screenBounds();
  // The window takes the screen frame. The container and backdrop fill it from the origin, in the
  // window's own coordinates.
  const CGRect whole{0, 0, screen.size.width, screen.size.height};
  objc::send(window, sel_setFrame, screen);
  objc::send(containerOf(this), sel_setFrame, whole);
  objc::send(backdrop, sel_setFrame, whole);
  if (DLAVAlertView* top = topAlertView()) centerAlertView(top);
}

DLAVAlertView* DLAVAlertViewController::topAlertView() const {
  return alertViews.empty() ? nullptr : alertViews.back().get();
}

bool DLAVAlertViewController::isOnStack(const DLAVAlertView* alert) const {
  return std::any_of(alertViews.begin(), alertViews.end(),
                     [alert](const objc::Ref<DLAVAlertView>& a) { return a.get() == alert; });
}

void DLAVAlertViewController::centerAlertView(DLAVAlertView* alert) {
  const CGRect bounds = objc::send(containerOf(this), sel_bounds);
  const CGRect frame = objc::send(alert, sel_frame);
  // Example: bounds 320×568, keyboard 216 high and alert 270×150. Then above = 352, x = round(25)
  // = 25 and y = round(101) = 101. An alert taller than the space left above the keyboard is
  // clamped to y = 0.
  const double above = std::max(0.0, bounds.size.height - keyboardHeight);
  const double x = std::round((bounds.size.width - frame.size.width) / 2);
  const double y = std::max(0.0, std::round((above - frame.size.height) / 2));
  objc::send(alert, sel_setFrame, CGRect{x, y, frame.size.width, frame.size.height});
}

void DLAVAlertViewController::keyboardWillChangeFrame(const CGRect& end, double duration,
                                                      long curve) {
  const CGRect bounds = objc::send(containerOf(this), sel_bounds);
  // Before 8.0 in landscape, the keyboard frame is unrotated, so its width holds the on-screen
  // height.
  const double height = keyboardFrameIsUnrotated(bounds) ? end.size.width : end.size.height;
  // An end frame outside the screen, which is what a hiding keyboard reports, sets the height to
  // 0, and the alert is centred on the full height.
  keyboardHeight = intersects(end, bounds) ? height : 0;
  DLAVAlertView* top = topAlertView();
  // The height is stored even when the top alert does not follow the keyboard, so later centring
  // and alerts shown later still use it.
  if (!top || !top->followsKeyboard) return;
  // Both references keep the alert and the presenter alive until the animation block runs.
  objc::Ref<DLAVAlertView> alert(top);
  objc::Ref<DLAVAlertViewController> self(this);
  // The keyboard's curve value is shifted into the option bits. Begin-from-current-state lets a
  // change that arrives mid-animation continue from wherever the alert is now.
  const unsigned long options =
      (static_cast<unsigned long>(curve) << UIViewAnimationOptionCurveShift) |
      UIViewAnimationOptionBeginFromCurrentState;
  objc::send(UIView::cls(), sel_animateWithDuration_delay_options_animations_completion, duration,
             0.0, options, UIAnimations([self, alert] { self->centerAlertView(alert); }),
             UIAnimationCompletion{});
}

objc::Class* DLAVAlertViewController::cls() {
  static objc::Class* c = objc::defineClass<DLAVAlertViewController>(
      "DLAVAlertViewController", UIViewController::cls(), [](objc::Class* k) {
        k->addClassMethod(sel_sharedController, &Presenter_sharedController);
        k->addMethod(sel_addAlertView, &Presenter_addAlertView);
        k->addMethod(sel_removeAlertView, &Presenter_removeAlertView);
        k->addMethod(sel_backdropTapped, &Presenter_backdropTapped);
        k->addMethod(sel_alertViews, &Presenter_alertViews);
      });
  return c;
}

// This runs at load and registers the class with the runtime before any alert looks up the
// presenter.
[[maybe_unused]] static objc::Class* const kDLAVAlertViewControllerRegistered =
    DLAVAlertViewController::cls();
