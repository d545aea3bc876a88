// The first responder: the one view (a text field) that the keyboard types
// into. Every view answers the responder messages (a category on UIView);
// only text fields accept to become first responder.
//
//   objc::send(field, sel_becomeFirstResponder);   // YES: the keyboard is up for it
//   ui::firstResponder();                          // field
//   objc::send(page, sel_endEditing, true);        // resigns it when it is inside page
#pragma once

#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/forward.h"

namespace ui {

// The view that takes keystrokes, or null when the keyboard is down.
UIView* firstResponder();

}  // namespace ui
