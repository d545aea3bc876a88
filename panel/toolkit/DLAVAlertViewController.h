// DLAVAlertViewController: the one presenter of themed alerts. It owns a
// window at alert level with a backdrop and a stack of alerts. Only the top
// alert is on screen: showing one over another sends the other off screen
// (it stays on the stack), and removing the top one brings back the one below.
// The backdrop fades in over 0.3 s when the first alert comes and out over
// 0.3 s when the last one has gone; then the window hides and the topmost
// normal-level window becomes key again. The presenter holds every alert on
// its stack strongly, and keeps the top alert above the keyboard when that
// alert follows the keyboard.
//
//   auto presenter = DLAVAlertViewController::shared();
//   objc::send(presenter, sel_addAlertView, alert);      // what show does
//   presenter->topAlertView();                           // alert
//   presenter->backdrop->tap();                          // a person taps beside it
//
// A printout reads the stack from alertViews (bottom to top) and whether the
// alerts are up at all from `!window->hidden`.
//
// An alert that comes back from under another one (or is shown again while
// it waits on the stack, which moves it to the top) plays the show animation
// again without telling its delegate willPresent/didPresent a second time.
#pragma once

#include <vector>

#include "platform/foundation/value.h"
#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_view_controller.h"
#include "platform/uikit/ui_window.h"

class DLAVAlertView;

inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_sharedController{
    "sharedController"};  // class method
inline constexpr objc::Selector<void(objc::id)> sel_addAlertView{"addAlertView:"};
inline constexpr objc::Selector<void(objc::id)> sel_removeAlertView{"removeAlertView:"};
inline constexpr objc::Selector<void(objc::id)> sel_backdropTapped{"backdropTapped:"};
// The stack, bottom to top, for those that know the presenter only by name.
inline constexpr objc::Selector<ns::Array()> sel_alertViews{"alertViews"};

class DLAVAlertViewController : public UIViewController {
 public:
  static objc::Class* cls();
  static DLAVAlertViewController* shared();

  static constexpr double kBackdropFadeDuration = 0.3;

  objc::Ref<UIWindow> window;
  objc::Ref<UIButton> backdrop;                      // the whole screen behind the alerts
  std::vector<objc::Ref<DLAVAlertView>> alertViews;  // bottom to top
  double keyboardHeight = 0;                         // of the part of the keyboard on screen

  DLAVAlertView* topAlertView() const;
  bool isOnStack(const DLAVAlertView* alert) const;
  // Places `alert` in the middle of the screen above the keyboard.
  void centerAlertView(DLAVAlertView* alert);

 private:
  void setUp();
  // The window and backdrop cover the screen as it is now (the device turns).
  void fitToScreen();
  void keyboardWillChangeFrame(const CGRect& end, double duration, long curve);
};
