/*
 * Defines PSSetupController, a modal navigation container built from a specifier. A list sets its
 * parent, root and specifier, then presents it. Setting the specifier makes the content page named
 * by "customControllerClass", sized to the screen minus the bars. That page gets the container as
 * both parent and root and is put at the bottom of the stack. Button 1 of the navigation bar and
 * the dismiss message both take the container away, animated.
 */
#include "platform/preferences/ps_setup_controller.h"

#include "platform/foundation/log.h"
#include "platform/preferences/ps_view_controller.h"
#include "platform/uikit/ui_screen.h"

namespace {

// The navigation bar of a modal container sits below the status bar.
constexpr double kBarsHeight = 64;

PSSetupController* asSetup(objc::id self) { return static_cast<PSSetupController*>(self); }

objc::Ref<objc::Object> Setup_parent(objc::id self, objc::SEL) {
  return asSetup(self)->parentController.lock();
}
void Setup_setParent(objc::id self, objc::SEL, objc::id parent) {
  asSetup(self)->parentController = parent;
}
objc::Ref<objc::Object> Setup_root(objc::id self, objc::SEL) {
  return asSetup(self)->rootController.lock();
}
void Setup_setRoot(objc::id self, objc::SEL, objc::id root) {
  asSetup(self)->rootController = root;
}
objc::Ref<objc::Object> Setup_specifier(objc::id self, objc::SEL) {
  return asSetup(self)->specifier;
}

// Makes the content page and puts it at the bottom of the container's stack.
void Setup_setSpecifier(objc::id self, objc::SEL, objc::id specifier) {
  PSSetupController* setup = asSetup(self);
  setup->specifier = objc::cast<PSSpecifier>(specifier);
  // The page is built only once: a later setSpecifier: on a container whose stack is filled only
  // replaces the stored specifier.
  if (!setup->specifier || !setup->stack.empty()) return;
  const std::string* name = setup->specifier->property("customControllerClass").string();
  objc::Class* pageClass = name ? objc::getClass(*name) : nullptr;
  // A missing name, an unknown class or a class outside PSViewController is logged, and the
  // container keeps an empty stack.
  if (!pageClass || !pageClass->isSubclassOf(PSViewController::cls())) {
    ns::log("Preferences: setup " + setup->className() + " has no page class " +
            (name ? *name : std::string("(none)")));
    return;
  }
  CGRect screen = objc::send(objc::send(UIScreen::cls(), sel_mainScreen), sel_bounds);
  auto page = pageClass->createInstance();
  // Example: on a 375 by 667 screen, the page gets 375 by 603, the height left below the bars.
  objc::send(page, sel_initForContentSize,
             CGSize{screen.size.width, screen.size.height - kBarsHeight});
  objc::send(page, sel_setParentController, self);
  objc::send(page, sel_setRootController, self);
  objc::send(page, sel_setSpecifier, specifier);
  auto* content = static_cast<UIViewController*>(page.get());
  setup->stack.emplace_back(content);
  // The page's navigationController points back at the container, so pushes made from that page
  // land on this container's stack.
  content->navigationController = setup;
}

void Setup_dismiss(objc::id self, objc::SEL) {
  objc::send(self, sel_dismissViewControllerAnimated_completion, true, UICompletion{});
}

void Setup_buttonClicked(objc::id self, objc::SEL, objc::id, long index) {
  // Only button index 1 dismisses the container; every other index is ignored.
  if (index == 1) objc::send(self, sel_dismiss);
}

}  // namespace

objc::Class* PSSetupController::cls() {
  static objc::Class* c = objc::defineClass<PSSetupController>(
      "PSSetupController", PSRootController::cls(), [](objc::Class* k) {
        k->addMethod(sel_parentController, &Setup_parent);
        k->addMethod(sel_setParentController, &Setup_setParent);
        k->addMethod(sel_rootController, &Setup_root);
        k->addMethod(sel_setRootController, &Setup_setRoot);
        k->addMethod(sel_specifier, &Setup_specifier);
        k->addMethod(sel_setSpecifier, &Setup_setSpecifier);
        k->addMethod(sel_dismiss, &Setup_dismiss);
        k->addMethod(sel_navigationBar_buttonClicked, &Setup_buttonClicked);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kPSSetupControllerRegistered = PSSetupController::cls();
