/*
 * Implements the navigation controller's page stack and keeps its view and the pages' appearance
 * messages in step with it. Pushing and popping go through push() and popTo(). These edit `stack`
 * and set or clear each page's navigationController back-pointer. They then call showTopPage() and
 * bracket the change with viewWill... and viewDid... messages. The view is made lazily by the
 * inherited getter and then gets a navigation bar; showTopPage() does nothing until that view
 * exists. Appearance messages sent to the controller itself are forwarded to its current top page.
 */
#include "platform/uikit/ui_navigation_controller.h"

#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_screen.h"

namespace {

UINavigationController* asNav(objc::id self) { return static_cast<UINavigationController*>(self); }

UIViewController* top(UINavigationController* nav) {
  return nav->stack.empty() ? nullptr : nav->stack.back().get();
}

// The leaving page hears viewWillDisappear before the stack changes. After the new page's view is
// in place, the new page hears viewWillAppear, then the leaving page viewDidDisappear, then the
// new page viewDidAppear. With an empty stack only the new page is told. `leaving` is held by a
// Ref throughout.
void push(UINavigationController* nav, UIViewController* page, bool animated) {
  objc::Ref<UIViewController> leaving(top(nav));
  if (leaving) objc::send(leaving, sel_viewWillDisappear, animated);
  nav->stack.emplace_back(page);
  page->navigationController = nav;
  nav->showTopPage();
  objc::send(page, sel_viewWillAppear, animated);
  if (leaving) objc::send(leaving, sel_viewDidDisappear, animated);
  objc::send(page, sel_viewDidAppear, animated);
}

objc::id Nav_initWithRootViewController(objc::id self, objc::SEL, objc::id root) {
  // Runs the inherited init first. A root the cast rejects leaves the stack empty, and no
  // appearance messages are sent here.
  objc::send(self, sel_init);
  if (auto* page = objc::cast<UIViewController>(root)) {
    asNav(self)->stack.emplace_back(page);
    page->navigationController = asNav(self);
    asNav(self)->showTopPage();
  }
  return self;
}

void Nav_push(objc::id self, objc::SEL, objc::id page, bool animated) {
  auto* controller = objc::cast<UIViewController>(page);
  // Refusing any page that already has a controller keeps one page from sitting twice in this
  // stack or in two stacks at once.
  if (!controller || controller->navigationController) return;  // already on a stack
  push(asNav(self), controller, animated);
}

// Takes pages off the top until `keep` remain. Only the page on screen and
// the one revealed are told; pages in between never were on screen.
ns::Array popTo(UINavigationController* nav, std::size_t keep, bool animated) {
  ns::Array popped;
  // When there is nothing to pop, the result is an empty array and no messages are sent.
  if (nav->stack.size() <= keep) return popped;
  objc::Ref<UIViewController> leaving(top(nav));
  objc::send(leaving, sel_viewWillDisappear, animated);
  while (nav->stack.size() > keep) {
    // The page is moved out before pop_back, so this Ref keeps it alive while its back-pointer is
    // cleared.
    objc::Ref<UIViewController> page = std::move(nav->stack.back());
    nav->stack.pop_back();
    page->navigationController = nullptr;
    // Inserting at the front keeps the result bottom-to-top. For example, a stack [A,B,C,D] with
    // keep 1 returns [B,C,D].
    popped.insert(popped.begin(), ns::Value(objc::Ref<objc::Object>(page)));
  }
  nav->showTopPage();
  objc::Ref<UIViewController> revealed(top(nav));
  objc::send(revealed, sel_viewWillAppear, animated);
  objc::send(leaving, sel_viewDidDisappear, animated);
  objc::send(revealed, sel_viewDidAppear, animated);
  return popped;
}

// The root page is never popped.
objc::Ref<objc::Object> Nav_pop(objc::id self, objc::SEL, bool animated) {
  UINavigationController* nav = asNav(self);
  // With only the root page, or none, this returns nil and the stack is untouched.
  if (nav->stack.size() < 2) return nullptr;
  // Keeping size - 1 pops exactly one page, so front() is that page.
  ns::Array popped = popTo(nav, nav->stack.size() - 1, animated);
  return objc::Ref<objc::Object>(popped.front().object());
}

ns::Array Nav_popToRoot(objc::id self, objc::SEL, bool animated) {
  // With one page or none, this returns an empty array and sends nothing.
  return popTo(asNav(self), 1, animated);
}

objc::Ref<objc::Object> Nav_top(objc::id self, objc::SEL) { return top(asNav(self)); }

// The view, with the navigation bar along its top, made on first use.
objc::Ref<objc::Object> Nav_view(objc::id self, objc::SEL cmd) {
  UINavigationController* nav = asNav(self);
  // Notes whether the view existed before calling the inherited getter, which creates the view on
  // its first call.
  const bool made = nav->view != nullptr;
  // Calls UIViewController's implementation directly, because sending sel_view would come back to
  // Nav_view.
  auto view = UIViewController::cls()->lookup(sel_view)(self, cmd);
  if (made) return view;
  nav->navigationBar = objc::make<UINavigationBar>();
  objc::send(nav->navigationBar, sel_initWithFrame,
             CGRect{0, kUIStatusBarHeight, nav->view->frame.size.width, UINavigationBar::kHeight});
  nav->navigationBar->navigationController = nav;
  objc::send(nav->navigationBar, sel_setBackgroundColor,
             UIColor::withRGBA(0.97, 0.97, 0.97, 1).get());
  objc::send(view, sel_addSubview, static_cast<objc::id>(nav->navigationBar.get()));
  // Places the top page now, because pushes made before the view existed skipped that step.
  nav->showTopPage();
  return view;
}

ns::Array Nav_viewControllers(objc::id self, objc::SEL) {
  ns::Array pages;
  // Returns a copy of the stack, root first.
  for (const auto& page : asNav(self)->stack) pages.emplace_back(objc::Ref<objc::Object>(page));
  return pages;
}

// These four forward to the top page and do nothing on an empty stack.
void Nav_viewWillAppear(objc::id self, objc::SEL, bool animated) {
  if (UIViewController* page = top(asNav(self))) objc::send(page, sel_viewWillAppear, animated);
}
void Nav_viewWillDisappear(objc::id self, objc::SEL, bool animated) {
  if (UIViewController* page = top(asNav(self))) objc::send(page, sel_viewWillDisappear, animated);
}
void Nav_viewDidAppear(objc::id self, objc::SEL, bool animated) {
  if (UIViewController* page = top(asNav(self))) objc::send(page, sel_viewDidAppear, animated);
}
void Nav_viewDidDisappear(objc::id self, objc::SEL, bool animated) {
  if (UIViewController* page = top(asNav(self))) objc::send(page, sel_viewDidDisappear, animated);
}

}  // namespace

// Removes every subview except the bar and the top page's view. It then moves the page view to y =
// kBarsHeight (20 + 44 = 64), keeping its size, and inserts it at index 0 so the bar lies above
// it.
void UINavigationController::showTopPage() {
  if (!view) return;
  UIViewController* page = top(this);
  // Iterates over a copy, because removing a subview changes the list during the loop.
  for (const auto& shown : std::vector<objc::Ref<UIView>>(view->subviews))
    if (shown.get() != navigationBar.get() && (!page || shown.get() != page->view.get()))
      objc::send(shown, sel_removeFromSuperview);
  if (!page) return;
  auto pageView = objc::send(page, sel_view);
  // A page that yields no view leaves the controller showing only the bar.
  if (!pageView) return;
  CGRect frame = objc::send(pageView, sel_frame);
  frame.origin = CGPoint{0, kBarsHeight};
  objc::send(pageView, sel_setFrame, frame);
  objc::send(view, sel_insertSubview_atIndex, pageView.get(), 0L);
}

// Overrides UIViewController's view getter and appearance messages, alongside the stack messages.
objc::Class* UINavigationController::cls() {
  static objc::Class* c = objc::defineClass<UINavigationController>(
      "UINavigationController", UIViewController::cls(), [](objc::Class* k) {
        k->addMethod(sel_initWithRootViewController, &Nav_initWithRootViewController);
        k->addMethod(sel_pushViewController_animated, &Nav_push);
        k->addMethod(sel_popViewControllerAnimated, &Nav_pop);
        k->addMethod(sel_popToRootViewControllerAnimated, &Nav_popToRoot);
        k->addMethod(sel_topViewController, &Nav_top);
        k->addMethod(sel_view, &Nav_view);
        k->addMethod(sel_viewControllers, &Nav_viewControllers);
        k->addMethod(sel_viewWillAppear, &Nav_viewWillAppear);
        k->addMethod(sel_viewWillDisappear, &Nav_viewWillDisappear);
        k->addMethod(sel_viewDidAppear, &Nav_viewDidAppear);
        k->addMethod(sel_viewDidDisappear, &Nav_viewDidDisappear);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kUINavigationControllerRegistered =
    UINavigationController::cls();
