/*
 * Builds the hidden, alert-level window a dialog sits in, over a black backdrop at 40% opacity. It
 * observes the device-orientation notification to resize both to the turned screen and then calls
 * the caller's layout. A button's index counts only UIButton subviews that come before it.
 */
#include "platform/uikit/dialog_window.h"

#include "platform/foundation/notification_center.h"
#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/orientation.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_screen.h"
#include "platform/uikit/ui_window.h"

namespace ui {
namespace {

constexpr double kBackdropAlpha = 0.4;

}  // namespace

objc::Ref<UIWindow> makeDialogWindow(std::function<void(CGSize)> layOut) {
  const CGRect screen = ui::screenBounds();
  auto window = objc::make<UIWindow>();
  objc::send(window, sel_initWithFrame, screen);
  objc::send(window, sel_setWindowLevel, UIWindowLevelAlert);
  // The window stays hidden until the caller shows it, and turns are ignored while it is hidden.
  objc::send(window, sel_setHidden, true);
  auto backdrop = objc::make<UIView>();
  objc::send(backdrop, sel_initWithFrame, screen);
  objc::send(backdrop, sel_setBackgroundColor, UIColor::withRGBA(0, 0, 0, kBackdropAlpha).get());
  objc::send(window, sel_addSubview, backdrop.get());
  // The block holds only weak pointers, so it does not keep the window or backdrop alive. The
  // window itself is the registered observer.
  ns::NotificationCenter::defaultCenter().addObserver(
      window.get(), UIDeviceOrientationDidChangeNotification, {},
      [window = objc::WeakPtr<UIWindow>(window.get()),
       backdrop = objc::WeakPtr<UIView>(backdrop.get()),
       layOut = std::move(layOut)](const ns::Notification&) {
        // Does nothing once either view is gone or while the window is hidden.
        if (!window || !backdrop || objc::send(window.get(), sel_isHidden)) return;
        const CGRect turned = ui::screenBounds();
        objc::send(window.get(), sel_setFrame, turned);
        objc::send(backdrop.get(), sel_setFrame, turned);
        layOut(turned.size);
      });
  return window;
}

long buttonIndex(const UIView* dialog, const objc::Object* button) {
  long index = 0;
  for (const auto& view : dialog->subviews) {
    if (view.get() == button) return index;
    // Non-button subviews don't take an index. With subviews label, button, button, the last
    // button gets 1. A view that is not a direct subview gives -1.
    if (objc::cast<UIButton>(view.get())) ++index;
  }
  return -1;
}

}  // namespace ui
