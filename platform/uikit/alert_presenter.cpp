#include "platform/uikit/alert_presenter.h"

#include <algorithm>

#include "platform/uikit/ui_alert_view.h"

namespace ui {

AlertPresenter& AlertPresenter::shared() {
  static AlertPresenter* presenter = new AlertPresenter;  // lives for the whole process
  return *presenter;
}

void AlertPresenter::show(UIAlertView* alert) {
  if (!alert || isPresenting(alert)) return;
  if (visible_)
    waiting_.emplace_back(alert);
  else
    visible_ = alert;
}

bool AlertPresenter::isPresenting(const UIAlertView* alert) const {
  if (visible_.get() == alert) return alert != nullptr;
  return std::any_of(waiting_.begin(), waiting_.end(),
                     [alert](const objc::Ref<UIAlertView>& a) { return a.get() == alert; });
}

objc::Ref<UIAlertView> AlertPresenter::withdraw(const UIAlertView* alert) {
  if (alert && visible_.get() == alert) return std::exchange(visible_, nullptr);
  auto it = std::find_if(waiting_.begin(), waiting_.end(),
                         [alert](const objc::Ref<UIAlertView>& a) { return a.get() == alert; });
  if (it == waiting_.end()) return nullptr;
  objc::Ref<UIAlertView> taken = *it;
  waiting_.erase(it);
  return taken;
}

void AlertPresenter::showNextWaiting() {
  if (visible_ || waiting_.empty()) return;
  visible_ = waiting_.front();
  waiting_.pop_front();
}

}  // namespace ui
