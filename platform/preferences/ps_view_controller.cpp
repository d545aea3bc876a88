/*
 * Registers PSViewController as a UIViewController subclass and installs methods for its
 * size-based initializer, its parent and root controllers, its specifier, its bundle path and
 * pushing a page. The parent and root links are weak references, so their getters return whatever
 * lock() yields, and a controller that is gone reads as empty. bundle falls back from the page's
 * own path to the bundle of its class and then to its parent. pushController:animate: goes through
 * navigationController, or rootController when there is none.
 */
#include "platform/preferences/ps_view_controller.h"

#include "platform/preferences/preference_bundle.h"
#include "platform/uikit/ui_navigation_controller.h"

namespace {

PSViewController* asPage(objc::id self) { return static_cast<PSViewController*>(self); }

// Runs the inherited init first, then records the size and gives the page a fresh view of that
// size at the origin; returns self as the initializer's result.
objc::id Page_initForContentSize(objc::id self, objc::SEL, CGSize size) {
  objc::send(self, sel_init);
  PSViewController* page = asPage(self);
  page->contentSize = size;
  page->view = objc::make<UIView>();
  objc::send(page->view, sel_initWithFrame, CGRect{0, 0, size.width, size.height});
  return self;
}

objc::Ref<objc::Object> Page_parent(objc::id self, objc::SEL) {
  return asPage(self)->parentController.lock();
}
void Page_setParent(objc::id self, objc::SEL, objc::id parent) {
  asPage(self)->parentController = parent;
}
objc::Ref<objc::Object> Page_root(objc::id self, objc::SEL) {
  return asPage(self)->rootController.lock();
}
void Page_setRoot(objc::id self, objc::SEL, objc::id root) { asPage(self)->rootController = root; }
objc::Ref<objc::Object> Page_specifier(objc::id self, objc::SEL) { return asPage(self)->specifier; }
// A page without a title of its own is titled after the row that opened it.
void Page_setSpecifier(objc::id self, objc::SEL, objc::id specifier) {
  PSViewController* page = asPage(self);
  page->specifier = objc::cast<PSSpecifier>(specifier);
  // Goes through setTitle: rather than the field; a non-PSSpecifier or an existing title leaves
  // the title alone.
  if (page->specifier && page->title.empty()) objc::send(self, sel_setTitle, page->specifier->name);
}

std::string Page_bundle(objc::id self, objc::SEL) {
  PSViewController* page = asPage(self);
  // Checked in order: an explicit bundlePath, the path found for the page's class, then the
  // parent's bundle if it answers the selector, else empty. The walk up the parents stops at the
  // first one that has a path or lacks the method.
  if (!page->bundlePath.empty()) return page->bundlePath;
  std::string own = ps::bundlePathForObject(page);
  if (!own.empty()) return own;
  auto parent = page->parentController.lock();
  return parent && parent->respondsToSelector(sel_bundle.name) ? objc::send(parent, sel_bundle)
                                                               : std::string();
}

// Onto the navigation controller the page is on, else its root controller.
void Page_pushController(objc::id self, objc::SEL, objc::id next, bool animated) {
  objc::Ref<objc::Object> nav = asPage(self)->navigationController.lock();
  if (!nav) nav = asPage(self)->rootController.lock();
  // Anything that is not a navigation controller, including an empty reference, makes the push do
  // nothing.
  if (objc::cast<UINavigationController>(nav.get()))
    objc::send(nav, sel_pushViewController_animated, next, animated);
}

}  // namespace

// Defined on the first call only; the static below triggers it at load time.
objc::Class* PSViewController::cls() {
  static objc::Class* c = objc::defineClass<PSViewController>(
      "PSViewController", UIViewController::cls(), [](objc::Class* k) {
        k->addMethod(sel_initForContentSize, &Page_initForContentSize);
        k->addMethod(sel_parentController, &Page_parent);
        k->addMethod(sel_setParentController, &Page_setParent);
        k->addMethod(sel_rootController, &Page_root);
        k->addMethod(sel_setRootController, &Page_setRoot);
        k->addMethod(sel_specifier, &Page_specifier);
        k->addMethod(sel_setSpecifier, &Page_setSpecifier);
        k->addMethod(sel_bundle, &Page_bundle);
        k->addMethod(sel_pushController_animate, &Page_pushController);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kPSViewControllerRegistered = PSViewController::cls();
