// The catch-all role: any application without a role of its own. It shows a
// plain window with its bundle identifier in the middle.
#include "platform/foundation/process_info.h"
#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_screen.h"
#include "platform/uikit/ui_window.h"
#include "sim/host/role.h"

namespace {

void boot() {
  static objc::Ref<UIWindow> window = objc::make<UIWindow>();
  const CGRect screen = objc::send(objc::send(UIScreen::cls(), sel_mainScreen), sel_bounds);
  objc::send(window, sel_initWithFrame, screen);
  objc::send(window, sel_setBackgroundColor, UIColor::withRGBA(1, 1, 1, 1).get());
  auto name = objc::make<UILabel>();
  objc::send(name, sel_initWithFrame,
             CGRect{0, screen.size.height / 2 - 20, screen.size.width, 40});
  objc::send(name, sel_setText, ns::ProcessInfo::mainBundleIdentifier());
  objc::send(name, sel_setTextAlignment, NSTextAlignmentCenter);
  objc::send(window, sel_addSubview, name.get());
  objc::send(window, sel_makeKeyAndVisible);
}

const sim::host::RoleRegistrar kApplication{{
    .name = "application",
    .bundleIds = {},
    .boot = &boot,
    .commands = {},
}};

}  // namespace
