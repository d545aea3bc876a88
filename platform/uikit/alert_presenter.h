// The window system's side of alerts. One alert is on screen at a time; a
// second `show` while one is visible waits in line and comes up when the
// visible one has been dismissed (alerts queue, oldest first). The presenter
// holds each shown alert strongly until it is dismissed.
//
// The alert on screen sits in a window of its own at alert level, over a
// dimmed backdrop that covers the whole screen, so touches reach nothing
// under it. That window is the key window while the alert is up, and the
// alert's first text field has the keyboard; the previous key window gets
// its place back when the alert goes.
//
//   auto& screen = ui::AlertPresenter::shared();
//   UIAlertView* front = screen.visibleAlert();
//   front->tapButton(0);                            // a person taps "Cancel"
#pragma once

#include <deque>

#include "platform/objc/ref.h"
#include "platform/uikit/forward.h"

namespace ui {

class AlertPresenter {
 public:
  static AlertPresenter& shared();

  // Puts the alert on screen, or in line behind the visible one.
  void show(UIAlertView* alert);
  // On screen or in line.
  bool isPresenting(const UIAlertView* alert) const;
  // Takes the alert off screen or out of the line and hands back the
  // presenter's reference. Does not bring up the next one.
  objc::Ref<UIAlertView> withdraw(const UIAlertView* alert);
  // Brings up the oldest waiting alert when nothing is on screen.
  void showNextWaiting();

  UIAlertView* visibleAlert() const { return visible_.get(); }
  const std::deque<objc::Ref<UIAlertView>>& waitingAlerts() const { return waiting_; }
  bool blocksTouches() const { return visible_ != nullptr; }

 private:
  void putOnScreen(objc::Ref<UIAlertView> alert);
  void takeOffScreen();

  objc::Ref<UIAlertView> visible_;
  objc::Ref<UIWindow> window_;  // the visible alert's
  objc::WeakPtr<UIWindow> previousKeyWindow_;
  std::deque<objc::Ref<UIAlertView>> waiting_;
};

}  // namespace ui
