// What the platform's dialogs (alerts and action sheets) share on screen: a
// window of their own at alert level over a dimmed backdrop that covers the
// screen, so that touches reach nothing under them, and their buttons,
// numbered by their place among the dialog's buttons.
//
//   objc::Ref<UIWindow> window = ui::makeDialogWindow();
//   objc::send(window, sel_addSubview, sheet);
//   long index = ui::buttonIndex(sheet, tappedButton);   // 0 for the first button
#pragma once

#include "platform/objc/ref.h"
#include "platform/objc/runtime.h"
#include "platform/uikit/forward.h"

namespace ui {

// A hidden window the size of the screen with the backdrop in it.
objc::Ref<UIWindow> makeDialogWindow();
// The place of `button` among the buttons in `dialog`, or -1.
long buttonIndex(const UIView* dialog, const objc::Object* button);

}  // namespace ui
