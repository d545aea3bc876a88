// What the platform's dialogs (alerts and action sheets) share on screen: a
// window of their own at alert level over a dimmed backdrop that covers the
// screen, so that touches reach nothing under them, and their buttons,
// numbered by their place among the dialog's buttons. When the device turns,
// the window and backdrop take the turned screen and the dialog is laid out
// again for it.
//
//   objc::Ref<UIWindow> window = ui::makeDialogWindow([sheet](CGSize screen) { ... });
//   objc::send(window, sel_addSubview, sheet);
//   long index = ui::buttonIndex(sheet, tappedButton);   // 0 for the first button
#pragma once

#include <functional>

#include "platform/objc/ref.h"
#include "platform/objc/runtime.h"
#include "platform/uikit/forward.h"
#include "platform/uikit/geometry.h"

namespace ui {

// A hidden window the size of the screen with the backdrop in it; `layOut`
// places the dialog for a turned screen's size.
objc::Ref<UIWindow> makeDialogWindow(std::function<void(CGSize)> layOut);
// The place of `button` among the buttons in `dialog`, or -1.
long buttonIndex(const UIView* dialog, const objc::Object* button);

}  // namespace ui
