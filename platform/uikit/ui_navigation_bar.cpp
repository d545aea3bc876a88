/*
 * Builds the navigation bar's contents from its controller's top page and routes bar-button taps
 * back to that page. layoutSubviews discards every subview and rebuilds three parts: a centred
 * title label, a left button and an optional right button. The left button is the item's own left
 * bar button, or else a back button when a page lies beneath the top one. Each button targets the
 * bar itself with a private selector. The bar's handlers reach the controller through a weak
 * pointer and either press the current top item's bar button or pop the stack. The item is looked
 * up at tap time, so a tap acts for whichever page is on top then.
 */
#include "platform/uikit/ui_navigation_bar.h"

#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/picker_selectors.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/touch_selectors.h"
#include "platform/uikit/ui_bar_button_item.h"
#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_navigation_controller.h"

namespace {

// Each side button is kButtonWidth wide and sits kSideMargin in from its edge; the title label
// takes the width between the two buttons.
constexpr double kSideMargin = 8;
constexpr double kButtonWidth = 100;

inline constexpr objc::Selector<void(objc::id)> sel__pressLeft{"_pressLeft:"};
inline constexpr objc::Selector<void(objc::id)> sel__pressRight{"_pressRight:"};
inline constexpr objc::Selector<void(objc::id)> sel__goBack{"_goBack:"};

// A non-empty navigation item title takes precedence; an empty one falls back to the view
// controller's own title.
std::string titleOf(const UIViewController* page) {
  if (!page->navigationItem->title.empty()) return page->navigationItem->title;
  return page->title;
}

// A button at one side of the bar, sending `action` to the bar.
objc::Ref<UIButton> sideButton(UINavigationBar* bar, const std::string& title, bool right,
                               objc::id tint, const objc::Selector<void(objc::id)>& action) {
  auto made = objc::send(UIButton::cls(), sel_buttonWithType, UIButtonTypeSystem);
  auto* button = static_cast<UIButton*>(made.get());
  // For example, with a bar 375 wide the right button starts at 375 - 8 - 100 = 267, and the left
  // button starts at 8.
  const double x = right ? bar->frame.size.width - kSideMargin - kButtonWidth : kSideMargin;
  objc::send(button, sel_setFrame, CGRect{x, 0, kButtonWidth, UINavigationBar::kHeight});
  objc::send(button, sel_setTitle_forState, title, UIControlStateNormal);
  // Without a tint from the item, the button uses a fixed blue.
  objc::send(button, sel_setTitleColor_forState,
             tint ? tint : UIColor::withRGBA(0, 0.478, 1, 1).get(), UIControlStateNormal);
  // The action goes by selector name, so a tap sends that message to the bar, where the handlers
  // registered in cls() receive it.
  objc::send(button, sel_addTarget_action_forControlEvents, static_cast<objc::id>(bar),
             std::string(action.name), UIControlEventTouchUpInside);
  objc::send(bar, sel_addSubview, made.get());
  return objc::Ref<UIButton>(button);
}

// A tap on a bar button presses the item the top page shows on that side.
void pressItem(objc::id self, bool right) {
  auto* bar = static_cast<UINavigationBar*>(self);
  objc::Ref<UINavigationController> nav = bar->navigationController.lock();
  // A bar whose controller is gone, or whose stack is empty, ignores the tap.
  if (!nav || nav->stack.empty()) return;
  const UINavigationItem* item = nav->stack.back()->navigationItem.get();
  // The item is read at tap time. If the top page has no item on that side, nothing is pressed.
  objc::Ref<UIBarButtonItem> pressed = right ? item->rightBarButtonItem : item->leftBarButtonItem;
  if (pressed) pressed->press();
}
void Bar_pressLeft(objc::id self, objc::SEL, objc::id) { pressItem(self, false); }
void Bar_pressRight(objc::id self, objc::SEL, objc::id) { pressItem(self, true); }

void Bar_goBack(objc::id self, objc::SEL, objc::id) {
  objc::Ref<UINavigationController> nav =
      static_cast<UINavigationBar*>(self)->navigationController.lock();
  objc::send(nav, sel_popViewControllerAnimated, true);
}

}  // namespace

void UINavigationBar::layoutSubviews() {
  // Iterates over a copy, because removeFromSuperview changes subviews during the loop.
  for (const auto& view : std::vector<objc::Ref<UIView>>(subviews))
    objc::send(view, sel_removeFromSuperview);
  objc::Ref<UINavigationController> nav = navigationController.lock();
  // Without a live controller or any page, the bar is left empty after the old subviews are
  // removed.
  if (!nav || nav->stack.empty()) return;
  const UIViewController* top = nav->stack.back().get();
  const UINavigationItem* item = top->navigationItem.get();
  accessibilityIdentifier = titleOf(top);

  auto title = objc::make<UILabel>();
  // For example, with a width of 375 the label starts at x = 108 and is 375 - 216 = 159 wide and
  // 44 high.
  objc::send(title, sel_initWithFrame,
             CGRect{kSideMargin + kButtonWidth, 0,
                    frame.size.width - 2 * (kSideMargin + kButtonWidth), kHeight});
  objc::send(title, sel_setText, titleOf(top));
  objc::send(title, sel_setFont, UIFont::systemFont(17, true).get());
  objc::send(title, sel_setTextAlignment, NSTextAlignmentCenter);
  objc::send(this, sel_addSubview, title.get());

  // The item's own left button replaces the back button entirely; the back button appears only
  // when there is no left item and at least two pages.
  if (const auto& left = item->leftBarButtonItem) {
    sideButton(this, left->title, false, objc::send(left, sel_tintColor).get(), sel__pressLeft);
  } else if (nav->stack.size() > 1) {
    // Titled with the page directly beneath the top one: in a stack of three, that is stack[1]. A
    // null tint selects the default blue.
    auto back = sideButton(this, titleOf(nav->stack[nav->stack.size() - 2].get()), false, nullptr,
                           sel__goBack);
    objc::send(back, sel_setAccessibilityIdentifier, std::string("Back"));
  }
  // The right button is decided independently of the left one.
  if (const auto& right = item->rightBarButtonItem)
    sideButton(this, right->title, true, objc::send(right, sel_tintColor).get(), sel__pressRight);
}

// Registers the three private actions that the side buttons target.
objc::Class* UINavigationBar::cls() {
  static objc::Class* c =
      objc::defineClass<UINavigationBar>("UINavigationBar", UIView::cls(), [](objc::Class* k) {
        k->addMethod(sel__pressLeft, &Bar_pressLeft);
        k->addMethod(sel__pressRight, &Bar_pressRight);
        k->addMethod(sel__goBack, &Bar_goBack);
      });
  return c;
}

// Defines the class at start-up so it can be found before first use.
[[maybe_unused]] static objc::Class* const kUINavigationBarRegistered = UINavigationBar::cls();
