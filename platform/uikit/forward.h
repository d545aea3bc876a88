// Declarations of the UIKit stand-in's classes, for headers that only pass
// them around. Include the class's own header to use it.
//
//   #include "platform/uikit/forward.h"
//   void cover(UIWindow* window);
#pragma once

struct CGPoint;
struct CGSize;
struct CGRect;
struct NSRange;

class UIApplication;
class UIAlertView;
class UIColor;
class UIImage;
class UITextField;
class UIView;
class UIWindow;

namespace ui {
class AlertPresenter;
}  // namespace ui
