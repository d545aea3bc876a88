/*
 * Tests navigation and modal presentation by the order of appearance messages, and also titles and
 * bar button items. TracedPage is a runtime subclass of UIViewController. Its four appearance
 * methods and two actions append "label word" to the events() log. Each test clears the log after
 * its setup and then compares exact sequences, so the order of will/did messages between the
 * leaving and arriving pages is what is checked.
 */
#include "platform/uikit/ui_view_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/uikit/ui_bar_button_item.h"
#include "platform/uikit/ui_navigation_controller.h"

namespace {

// A function-local static, so the log outlives each test. This is why every test clears it before
// the part it checks.
std::vector<std::string>& events() {
  static std::vector<std::string> log;
  return log;
}

// A page that writes its appearance messages and its actions to events().
class TracedPage : public UIViewController {
 public:
  static objc::Class* cls();
  // A plain C++ field read by the method functions to prefix each log entry.
  std::string label;
};

// The bool is the animated flag, which the log ignores.
void Traced_viewWillAppear(objc::id self, objc::SEL, bool) {
  events().push_back(static_cast<TracedPage*>(self)->label + " appears");
}
void Traced_viewWillDisappear(objc::id self, objc::SEL, bool) {
  events().push_back(static_cast<TracedPage*>(self)->label + " leaves");
}
void Traced_viewDidAppear(objc::id self, objc::SEL, bool) {
  events().push_back(static_cast<TracedPage*>(self)->label + " appeared");
}
void Traced_viewDidDisappear(objc::id self, objc::SEL, bool) {
  events().push_back(static_cast<TracedPage*>(self)->label + " left");
}
void Traced_save(objc::id self, objc::SEL) {
  events().push_back(static_cast<TracedPage*>(self)->label + " save");
}
// Logs the sender's class name. A bar button item's press therefore shows up as "from
// UIBarButtonItem".
void Traced_saveFrom(objc::id self, objc::SEL, objc::id sender) {
  events().push_back(static_cast<TracedPage*>(self)->label + " save from " + sender->className());
}

// Selectors for the two test actions, with signatures matching Traced_save and Traced_saveFrom.
constexpr objc::Selector<void()> sel_save{"save"};
constexpr objc::Selector<void(objc::id)> sel_saveFrom{"saveFrom:"};

// The function-local static defines the class once. The lambda registers the appearance overrides
// and the two actions on it.
objc::Class* TracedPage::cls() {
  static objc::Class* c =
      objc::defineClass<TracedPage>("TestTracedPage", UIViewController::cls(), [](objc::Class* k) {
        k->addMethod(sel_viewWillAppear, &Traced_viewWillAppear);
        k->addMethod(sel_viewWillDisappear, &Traced_viewWillDisappear);
        k->addMethod(sel_viewDidAppear, &Traced_viewDidAppear);
        k->addMethod(sel_viewDidDisappear, &Traced_viewDidDisappear);
        k->addMethod(sel_save, &Traced_save);
        k->addMethod(sel_saveFrom, &Traced_saveFrom);
      });
  return c;
}

// The label is set after init, so nothing init might log carries a label.
objc::Ref<TracedPage> page(std::string label) {
  auto p = objc::make<TracedPage>();
  objc::send(p, sel_init);
  p->label = std::move(label);
  return p;
}

objc::Ref<UINavigationController> navWith(objc::Ref<TracedPage> root) {
  auto nav = objc::make<UINavigationController>();
  objc::send(nav, sel_initWithRootViewController, static_cast<objc::id>(root.get()));
  return nav;
}

TEST(NavigationController, PushAndPopTellPagesTheyComeAndGo) {
  auto root = page("root");
  auto panel = page("panel");
  auto detail = page("detail");
  auto nav = navWith(root);
  // Clearing here drops anything logged while the root was installed.
  events().clear();

  objc::send(nav, sel_pushViewController_animated, static_cast<objc::id>(panel.get()), true);
  objc::send(nav, sel_pushViewController_animated, static_cast<objc::id>(detail.get()), true);
  EXPECT_EQ(objc::send(nav, sel_topViewController).get(), detail.get());
  EXPECT_EQ(objc::send(detail, sel_navigationController).get(), nav.get());
  // Each push logs old page leaving, new page appearing, old page gone, new page arrived. The
  // second push repeats this with panel as the old page.
  EXPECT_EQ(events(), (std::vector<std::string>{"root leaves", "panel appears", "root left",
                                                "panel appeared", "panel leaves", "detail appears",
                                                "panel left", "detail appeared"}));

  events().clear();
  // pop returns the page it took off, detail.
  objc::Ref<objc::Object> back = objc::send(nav, sel_popViewControllerAnimated, true);
  EXPECT_EQ(back.get(), detail.get());
  EXPECT_EQ(events(), (std::vector<std::string>{"detail leaves", "panel appears", "detail left",
                                                "panel appeared"}));
  // An unanimated push puts detail back, so the stack is root, panel, detail.
  objc::send(nav, sel_pushViewController_animated, static_cast<objc::id>(detail.get()), false);

  events().clear();
  // popToRoot returns the pages it removed from the bottom up, panel then detail. A removed page
  // no longer has a navigation controller.
  ns::Array popped = objc::send(nav, sel_popToRootViewControllerAnimated, false);
  ASSERT_EQ(popped.size(), 2u);
  EXPECT_EQ(popped[0].object(), panel.get());
  EXPECT_EQ(popped[1].object(), detail.get());
  EXPECT_EQ(objc::send(panel, sel_navigationController), nullptr);
  // The page in between was not on screen and hears nothing.
  EXPECT_EQ(events(), (std::vector<std::string>{"detail leaves", "root appears", "detail left",
                                                "root appeared"}));

  // With only the root left, pop returns nothing and the stack keeps its one page.
  EXPECT_EQ(objc::send(nav, sel_popViewControllerAnimated, true), nullptr);  // the root stays
  EXPECT_EQ(objc::send(nav, sel_viewControllers).size(), 1u);
}

TEST(ViewController, DismissingAModalPageTellsThePresenterItAppears) {
  auto panel = page("panel");
  auto nav = navWith(page("root"));
  objc::send(nav, sel_pushViewController_animated, static_cast<objc::id>(panel.get()), false);
  auto setup = navWith(page("setup"));
  events().clear();

  int completions = 0;
  // The presenter's visible page is panel, and setup is the root of the presented navigation
  // controller. These two pages are the ones that log.
  objc::send(nav, sel_presentViewController_animated_completion, static_cast<objc::id>(setup.get()),
             true, UICompletion([&] { ++completions; }));
  EXPECT_EQ(objc::send(nav, sel_presentedViewController).get(), setup.get());
  EXPECT_EQ(objc::send(setup, sel_presentingViewController).get(), nav.get());
  // A second modal page is refused while one is up.
  auto other = page("other");
  // While setup is up, this call changes nothing, and its empty completion is never counted.
  objc::send(nav, sel_presentViewController_animated_completion, static_cast<objc::id>(other.get()),
             true, UICompletion{});
  EXPECT_EQ(objc::send(nav, sel_presentedViewController).get(), setup.get());

  // Sent to the modal page itself, the dismissal goes through its presenter.
  objc::send(setup, sel_dismissViewControllerAnimated_completion, false,
             UICompletion([&] { ++completions; }));
  EXPECT_EQ(objc::send(nav, sel_presentedViewController), nullptr);
  EXPECT_EQ(objc::send(setup, sel_presentingViewController), nullptr);
  // Two completions: one from presenting and one from dismissing. The log shows panel leaving for
  // setup, then setup leaving and panel returning.
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(events(), (std::vector<std::string>{"panel leaves", "setup appears", "panel left",
                                                "setup appeared", "setup leaves", "panel appears",
                                                "setup left", "panel appeared"}));
}

TEST(ViewController, TitleIsAlsoTheNavigationItemTitle) {
  auto p = page("p");
  objc::send(p, sel_setTitle, std::string("Setup Vellgard"));
  // Setting a controller's title also sets its navigation item's title.
  EXPECT_EQ(objc::send(objc::send(p, sel_navigationItem), sel_title), "Setup Vellgard");
}

TEST(BarButtonItem, PressSendsTheActionToALivingTarget) {
  auto p = page("page");
  struct Case {
    std::string action;
    std::string expected;
  } cases[] = {{"save", "page save"}, {"saveFrom:", "page save from UIBarButtonItem"}};
  // Each case builds a new item with the same target. The action string picks the selector, and
  // the one ending in a colon receives the item as sender.
  for (const Case& c : cases) {
    auto item = objc::make<UIBarButtonItem>();
    objc::send(item, sel_initWithTitle_style_target_action, std::string("Save"),
               UIBarButtonItemStyleDone, static_cast<objc::id>(p.get()), c.action);
    events().clear();
    item->press();
    EXPECT_EQ(events(), std::vector<std::string>{c.expected}) << c.action;
  }

  auto orphan = objc::make<UIBarButtonItem>();
  {
    // gone is released at the end of this block, before the item is pressed.
    auto gone = page("gone");
    objc::send(orphan, sel_initWithTitle_style_target_action, std::string("Reset"),
               UIBarButtonItemStyleBordered, static_cast<objc::id>(gone.get()),
               std::string("save"));
  }
  events().clear();
  orphan->press();  // the target is held weakly and has gone
  EXPECT_TRUE(events().empty());
  // After the target is released, the item reports no target.
  EXPECT_EQ(objc::send(orphan, sel_target), nullptr);
}

}  // namespace
