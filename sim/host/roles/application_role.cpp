// The catch-all role: any application without a role of its own. It shows a
// plain window with its bundle identifier in the middle, turned with the device.
#include "platform/foundation/notification_center.h"
#include "platform/foundation/process_info.h"
#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/orientation.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_screen.h"
#include "platform/uikit/ui_window.h"
#include "sim/host/role.h"

namespace {

// The window covers the screen, the name across its middle.
void layOut(UIWindow* window, UILabel* name) {
  const CGRect screen = ui::screenBounds();
  objc::send(window, sel_setFrame, screen);
  objc::send(name, sel_setFrame, CGRect{0, screen.size.height / 2 - 20, screen.size.width, 40});
}

void boot() {
  static objc::Ref<UIWindow> window = objc::make<UIWindow>();
  static objc::Ref<UILabel> name = objc::make<UILabel>();
  objc::send(window, sel_initWithFrame, CGRect{});
  objc::send(window, sel_setBackgroundColor, UIColor::withRGBA(1, 1, 1, 1).get());
  objc::send(name, sel_initWithFrame, CGRect{});
  objc::send(name, sel_setText, ns::ProcessInfo::mainBundleIdentifier());
  objc::send(name, sel_setTextAlignment, NSTextAlignmentCenter);
  objc::send(window, sel_addSubview, name.get());
  layOut(window.get(), name.get());
  objc::send(window, sel_makeKeyAndVisible);
  // It turns with the device.
  ns::NotificationCenter::defaultCenter().addObserver(
      window.get(), UIDeviceOrientationDidChangeNotification, {},
      [](const ns::Notification&) { layOut(window.get(), name.get()); });
}

const sim::host::RoleRegistrar kApplication{{
    .name = "application",
    .bundleIds = {},
    .boot = &boot,
    .commands = {},
}};

}  // namespace
