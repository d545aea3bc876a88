/*
 * Gives UIViewController its messages: a view made when first asked for at the main screen's
 * bounds, the navigation item and title, appearance callbacks that do nothing until a subclass
 * overrides them, and modal presentation. Presenting links the two pages through the strong
 * presented field and the weak presenting field, hides each visible subview of the target window
 * and records it in the modal's coveredViews, then adds the modal's view over them at the window's
 * size. Dismissing undoes these steps and unhides the recorded views. Each change sends the
 * will-messages before and the did-messages after, then runs the completion.
 */
#include "platform/uikit/ui_view_controller.h"

#include <utility>

#include "platform/uikit/ui_application.h"
#include "platform/uikit/ui_screen.h"
#include "platform/uikit/ui_window.h"

namespace {

// These functions are installed on UIViewController's class below, so self is cast without a
// check.
UIViewController* asController(objc::id self) { return static_cast<UIViewController*>(self); }

objc::id Controller_init(objc::id self, objc::SEL) { return self; }

objc::Ref<objc::Object> Controller_view(objc::id self, objc::SEL) {
  UIViewController* controller = asController(self);
  // The view is built only while the field is null, so later calls return the same object, and a
  // view assigned to the field directly is kept.
  if (!controller->view) {
    controller->view = objc::make<UIView>();
    CGRect screen = objc::send(objc::send(UIScreen::cls(), sel_mainScreen), sel_bounds);
    objc::send(controller->view, sel_initWithFrame, screen);
  }
  return controller->view;
}
objc::Ref<objc::Object> Controller_navigationItem(objc::id self, objc::SEL) {
  return asController(self)->navigationItem;
}
objc::Ref<objc::Object> Controller_navigationController(objc::id self, objc::SEL) {
  // Locking the weak pointer gives null when the page is on no stack or its navigation controller
  // has died.
  return asController(self)->navigationController.lock();
}
std::string Controller_title(objc::id self, objc::SEL) { return asController(self)->title; }
void Controller_setTitle(objc::id self, objc::SEL, std::string title) {
  UIViewController* controller = asController(self);
  // The item gets a copy before the string is moved into the controller's field; in the other
  // order the item would receive a moved-from string.
  controller->navigationItem->title = title;
  controller->title = std::move(title);
}
void Controller_viewWillAppear(objc::id, objc::SEL, bool) {}
void Controller_viewWillDisappear(objc::id, objc::SEL, bool) {}
void Controller_viewDidAppear(objc::id, objc::SEL, bool) {}
void Controller_viewDidDisappear(objc::id, objc::SEL, bool) {}

objc::Ref<objc::Object> Controller_presented(objc::id self, objc::SEL) {
  return asController(self)->presented;
}
objc::Ref<objc::Object> Controller_presenting(objc::id self, objc::SEL) {
  return asController(self)->presenting.lock();
}

// The window a presenter's modal page comes up in.
UIView* windowFor(UIViewController* presenter) {
  // A presenter whose view was never made or sits in no window falls back to the key window, which
  // may itself be null.
  if (presenter->view)
    if (UIView* window = presenter->view->rootWindow()) return window;
  return UIApplication::shared()->keyWindow.get();
}

// One modal page at a time, as the platform refuses a second presentation.
void Controller_present(objc::id self, objc::SEL, objc::id page, bool animated,
                        UICompletion completion) {
  UIViewController* presenter = asController(self);
  UIViewController* modal = objc::cast<UIViewController>(page);
  // Returns without running the completion for a page that is not a controller, for a presenter
  // already showing a modal page, and for a page that something else already presents.
  if (!modal || presenter->presented || modal->presenting) return;
  objc::send(presenter, sel_viewWillDisappear, animated);
  presenter->presented = modal;
  modal->presenting = presenter;
  // With no window the links are still recorded and the messages still sent, but nothing is hidden
  // or added.
  if (UIView* window = windowFor(presenter)) {
    for (const auto& shown : window->subviews) {
      // Views already hidden are skipped so dismissal does not unhide them: with A shown and B
      // hidden, only A is hidden and coveredViews becomes {A}.
      if (shown->hidden) continue;
      objc::send(shown, sel_setHidden, true);
      modal->coveredViews.emplace_back(shown.get());
    }
    // Asking through the message creates the view if needed; a 768x1024 window gives it the frame
    // {0, 0, 768, 1024}.
    auto view = objc::send(modal, sel_view);
    objc::send(view, sel_setFrame,
               CGRect{0, 0, window->frame.size.width, window->frame.size.height});
    objc::send(window, sel_addSubview, view.get());
  }
  objc::send(modal, sel_viewWillAppear, animated);
  objc::send(presenter, sel_viewDidDisappear, animated);
  objc::send(modal, sel_viewDidAppear, animated);
  if (completion) completion();
}

// Sent to a presenter it dismisses its modal page; sent to a modal page it
// asks its presenter.
void Controller_dismiss(objc::id self, objc::SEL, bool animated, UICompletion completion) {
  // Starts from the receiver; when it presents nothing it is treated as the modal page and its
  // presenter is used instead.
  objc::Ref<UIViewController> presenter(asController(self));
  if (!presenter->presented) presenter = presenter->presenting.lock();
  if (!presenter || !presenter->presented) return;
  // The local strong reference keeps the modal alive through the steps below; the explicit null
  // leaves the presenter's field empty whatever the moved-from state.
  objc::Ref<UIViewController> modal = std::move(presenter->presented);
  presenter->presented = nullptr;
  objc::send(modal, sel_viewWillDisappear, animated);
  objc::send(modal->view, sel_removeFromSuperview);
  // std::exchange clears coveredViews while the loop walks the old list, so a later presentation
  // starts empty.
  for (const auto& covered : std::exchange(modal->coveredViews, {}))
    objc::send(covered.lock(), sel_setHidden, false);
  // Clearing the link lets this page be presented again, since a page with a presenter is refused.
  modal->presenting = nullptr;
  objc::send(presenter, sel_viewWillAppear, animated);
  objc::send(modal, sel_viewDidDisappear, animated);
  objc::send(presenter, sel_viewDidAppear, animated);
  if (completion) completion();
}

}  // namespace

// The function-local static defines the class once, on the first call.
objc::Class* UIViewController::cls() {
  static objc::Class* c =
      objc::defineClass<UIViewController>("UIViewController", NSObject::cls(), [](objc::Class* k) {
        k->addMethod(sel_init, &Controller_init);
        k->addMethod(sel_view, &Controller_view);
        k->addMethod(sel_navigationItem, &Controller_navigationItem);
        k->addMethod(sel_navigationController, &Controller_navigationController);
        k->addMethod(sel_title, &Controller_title);
        k->addMethod(sel_setTitle, &Controller_setTitle);
        k->addMethod(sel_viewWillAppear, &Controller_viewWillAppear);
        k->addMethod(sel_viewWillDisappear, &Controller_viewWillDisappear);
        k->addMethod(sel_viewDidAppear, &Controller_viewDidAppear);
        k->addMethod(sel_viewDidDisappear, &Controller_viewDidDisappear);
        k->addMethod(sel_presentedViewController, &Controller_presented);
        k->addMethod(sel_presentingViewController, &Controller_presenting);
        k->addMethod(sel_presentViewController_animated_completion, &Controller_present);
        k->addMethod(sel_dismissViewControllerAnimated_completion, &Controller_dismiss);
      });
  return c;
}

// Calling cls() during static initialisation registers the class before any message is sent to it.
[[maybe_unused]] static objc::Class* const kUIViewControllerRegistered = UIViewController::cls();
