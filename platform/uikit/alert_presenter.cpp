/*
 * Keeps one alert on screen and the rest in a first-in, first-out line. show either queues or
 * presents, withdraw removes an alert from either place, and showNextWaiting promotes the front of
 * the line. withdraw never promotes on its own, so after the visible alert is withdrawn the next
 * appears only once showNextWaiting is called. Presenting builds a dialog window, makes it key,
 * and remembers the previous key window weakly so it can be restored on removal.
 */
#include "platform/uikit/alert_presenter.h"

#include <algorithm>

#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/dialog_window.h"
#include "platform/uikit/ui_alert_view.h"
#include "platform/uikit/ui_application.h"
#include "platform/uikit/ui_window.h"

namespace ui {

AlertPresenter& AlertPresenter::shared() {
  static AlertPresenter* presenter = new AlertPresenter;  // lives for the whole process
  return *presenter;
}

void AlertPresenter::show(UIAlertView* alert) {
  // Null is ignored, and so is an alert already showing or waiting, so showing the same alert
  // twice never queues a duplicate.
  if (!alert || isPresenting(alert)) return;
  if (visible_)
    waiting_.emplace_back(alert);
  else
    putOnScreen(objc::Ref<UIAlertView>(alert));
}

bool AlertPresenter::isPresenting(const UIAlertView* alert) const {
  // With nothing visible, visible_.get() is null and equals a null argument; the != nullptr keeps
  // null from counting as presented.
  if (visible_.get() == alert) return alert != nullptr;
  return std::any_of(waiting_.begin(), waiting_.end(),
                     [alert](const objc::Ref<UIAlertView>& a) { return a.get() == alert; });
}

objc::Ref<UIAlertView> AlertPresenter::withdraw(const UIAlertView* alert) {
  if (alert && visible_.get() == alert) {
    objc::Ref<UIAlertView> taken = visible_;
    takeOffScreen();
    return taken;
  }
  auto it = std::find_if(waiting_.begin(), waiting_.end(),
                         [alert](const objc::Ref<UIAlertView>& a) { return a.get() == alert; });
  // An alert that is neither visible nor waiting gives a null Ref and changes nothing.
  if (it == waiting_.end()) return nullptr;
  objc::Ref<UIAlertView> taken = *it;
  waiting_.erase(it);
  return taken;
}

void AlertPresenter::showNextWaiting() {
  // Does nothing while an alert is visible, so calling it early cannot stack two alerts.
  if (visible_ || waiting_.empty()) return;
  objc::Ref<UIAlertView> next = waiting_.front();
  waiting_.pop_front();
  putOnScreen(next);
}

void AlertPresenter::putOnScreen(objc::Ref<UIAlertView> alert) {
  visible_ = alert;
  // Turned, the alert keeps its size and its fields their text and focus: it is only centred again.
  window_ = makeDialogWindow([alert = alert.get()](CGSize screen) {
    CGRect frame = objc::send(alert, sel_frame);
    frame.origin =
        CGPoint{(screen.width - frame.size.width) / 2, (screen.height - frame.size.height) / 2};
    objc::send(alert, sel_setFrame, frame);
  });
  alert->layOut(window_->frame.size);
  objc::send(window_, sel_addSubview, static_cast<objc::id>(alert.get()));
  // Read before makeKeyAndVisible, which would otherwise make the dialog window itself the one
  // recorded.
  previousKeyWindow_ = UIApplication::shared()->keyWindow.get();
  objc::send(window_, sel_makeKeyAndVisible);
  if (!alert->textFields.empty()) objc::send(alert->textFields.front(), sel_becomeFirstResponder);
}

void AlertPresenter::takeOffScreen() {
  objc::Ref<UIAlertView> alert = std::exchange(visible_, nullptr);
  objc::Ref<UIWindow> window = std::exchange(window_, nullptr);
  objc::send(alert, sel_endEditing, true);
  objc::send(alert, sel_removeFromSuperview);
  objc::send(window, sel_setHidden, true);
  UIApplication* app = UIApplication::shared();
  // The key window is restored only if the dialog is still key. If the remembered window has gone
  // away, no window is left key.
  if (app->keyWindow.get() == window.get()) {
    if (UIWindow* previous = previousKeyWindow_.get())
      app->makeKey(previous);
    else
      app->keyWindow = nullptr;
  }
  // Removes the hidden dialog window from the application's window list, so no entry for it is
  // left behind.
  std::erase_if(app->windows,
                [&](const objc::WeakPtr<UIWindow>& w) { return w.get() == window.get(); });
}

}  // namespace ui
