/*
 * Runs the app switcher. noteActivated keeps recents in order, most recent first, and present
 * turns each recent identifier into a card: a full-screen display layout, the snapshot view that
 * _snapshotViewForDisplayItem: returns, and an icon view if the model has one. layOutCards then
 * places the cards in a fresh window. A tap on a page view ends in switcherScroller:itemTapped:
 * with its layout, and a tap on a card's icon ends in iconTapped:; both go through switchTo. close
 * hides the window and clears the cards, so cardFor finds nothing until the next present.
 */
#include "platform/springboard/sb_app_switcher_controller.h"

#include <algorithm>
#include <utility>

#include "platform/springboard/sb_app_switcher_snapshot_view.h"
#include "platform/springboard/sb_application.h"
#include "platform/springboard/sb_application_controller.h"
#include "platform/springboard/sb_icon_controller.h"
#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/picker_selectors.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/touch_selectors.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_screen.h"

namespace {

SBAppSwitcherController* asSwitcher(objc::id self) {
  return static_cast<SBAppSwitcherController*>(self);
}

objc::Ref<objc::Object> uiController() {
  return objc::send(objc::getClass("SBUIController"), sel_sharedInstance);
}

// What a tap on a card or its icon does: bring the application up, then close.
void switchTo(const std::string& bundleIdentifier) {
  auto apps = objc::send(objc::getClass("SBApplicationController"), sel_sharedInstance);
  auto app = objc::send(apps, sel_applicationWithBundleIdentifier, bundleIdentifier);
  auto ui = uiController();
  // An identifier with no installed application activates nothing, but the switcher is still
  // dismissed.
  if (app) objc::send(ui, sel_activateApplicationAnimated, app.get());
  objc::send(ui, sel_dismissSwitcherAnimated, true);
}

objc::Ref<objc::Object> Switcher_startingDisplayLayout(objc::id self, objc::SEL) {
  return asSwitcher(self)->startingLayout;
}

// Only the layout's first display item counts. A layout with no items is ignored and the switcher
// stays open.
void Switcher_switcherScroller_itemTapped(objc::id, objc::SEL, objc::id, objc::id layout) {
  ns::Array items = objc::send(layout, sel_displayItems);
  if (items.empty()) return;
  switchTo(objc::send(items[0].object(), sel_displayIdentifier));
}

// Anything that is not an SBDisplayItem gets null, which leaves its card empty. Otherwise the
// view's image is loaded from the item's last snapshot before the view is returned.
objc::Ref<objc::Object> Switcher_snapshotViewForDisplayItem(objc::id, objc::SEL, objc::id item) {
  auto* displayItem = objc::cast<SBDisplayItem>(item);
  if (!displayItem) return nullptr;
  auto view = SBAppSwitcherSnapshotView::create(displayItem);
  auto info = SBSnapshotInfo::lastSnapshot(displayItem->displayIdentifier);
  objc::send(view, sel__loadImageAsyncFromSnapshotInfo, info.get());
  return view;
}

// Does nothing; a tap is acted on only when the touch ends.
void Page_touchesBegan(objc::id, objc::SEL, objc::id, objc::id) {}

void Page_touchesEnded(objc::id self, objc::SEL, objc::id touch, objc::id) {
  const CGPoint at = objc::send(touch, sel_locationInView, self);
  // A touch that ends outside the page's bounds does nothing, so sliding off a card cancels the
  // tap.
  if (!objc::send(self, sel_pointInside_withEvent, at, nullptr)) return;
  objc::Ref<SBDisplayLayout> layout = static_cast<SBAppSwitcherPageView*>(self)->layout;
  SBAppSwitcherController* switcher = SBAppSwitcherController::shared();
  // The tap is re-sent as the shared switcher's own message, so a card tap takes the same path as
  // a scroller tap.
  objc::send(switcher, sel_switcherScroller_itemTapped, switcher->scroller.get(), layout.get());
}

// Layout metrics in points: the gap between and around cards, the number of cards across one
// screen, the cards' top edge, and the space between a card and its icon.
constexpr double kCardGap = 20;
constexpr double kCardsOnScreen = 3;
constexpr double kCardTop = 80;
constexpr double kIconGap = 20;

// Falls back to the bundle identifier when no installed application matches, so every card still
// gets a label.
std::string displayName(const std::string& bundleIdentifier) {
  SBApplication* app = SBApplicationController::shared()->find(bundleIdentifier);
  return app ? app->displayName : bundleIdentifier;
}

// An icon view without an icon is ignored. Otherwise the icon's leaf identifier is switched to,
// just as for a card tap.
void SwitcherIcons_iconTapped(objc::id, objc::SEL, objc::id iconView) {
  auto icon = objc::send(iconView, sel_icon);
  if (!icon) return;
  switchTo(objc::send(icon, sel_leafIdentifier));
}

}  // namespace

// Made on the first call and kept for the rest of the process.
SBAppSwitcherController* SBAppSwitcherController::shared() {
  static objc::Ref<SBAppSwitcherController> controller = objc::make<SBAppSwitcherController>();
  return controller.get();
}

// Removes any earlier entry before inserting at the front, so each identifier appears once.
// Example: {Mail, Maps} becomes {Maps, Mail} after noting Maps.
void SBAppSwitcherController::noteActivated(const std::string& bundleIdentifier) {
  std::erase(recents, bundleIdentifier);
  recents.insert(recents.begin(), bundleIdentifier);
}

void SBAppSwitcherController::present(SBApplication* front) {
  showing = true;
  // Only kept so that startingDisplayLayout can answer it; it is null when there is no front
  // application.
  startingLayout =
      front ? SBDisplayLayout::fullScreen(SBDisplayItem::forApplication(front->bundleIdentifier))
            : nullptr;
  // Cards are rebuilt from recents on every present, so the first card is the most recently
  // activated application.
  cards.clear();
  auto model = SBIconController::shared()->model;
  for (const std::string& id : recents) {
    Card card;
    auto item = SBDisplayItem::forApplication(id);
    card.layout = SBDisplayLayout::fullScreen(item);
    // Sent as a message, so whatever method the class has for _snapshotViewForDisplayItem:
    // supplies the card's view.
    card.snapshotView = objc::send(this, sel__snapshotViewForDisplayItem, item.get());
    // An application with no icon in the model gets a card without an icon view; the card itself
    // can still be tapped.
    if (auto icon = objc::send(model, sel_applicationIconForBundleIdentifier, id)) {
      card.iconView = SBIconView::create(static_cast<SBIcon*>(icon.get()), kSBIconLocationSwitcher);
      // The shared icon controller becomes the delegate, so a tap on this icon reaches
      // SwitcherIcons_iconTapped.
      card.iconView->delegate = iconController.get();
    }
    cards.push_back(std::move(card));
  }
  layOutCards();
}

void SBAppSwitcherController::close() {
  showing = false;
  cards.clear();
  startingLayout = nullptr;
  // Takes the window out of window_ before hiding it; window_ stays null until the next layout.
  objc::send(std::exchange(window_, nullptr), sel_setHidden, true);
}

void SBAppSwitcherController::layOutCards() {
  const CGRect screen = objc::send(objc::send(UIScreen::cls(), sel_mainScreen), sel_bounds);
  // Swaps in a new window and hides the previous one, so presenting again never leaves an old
  // switcher window on screen.
  objc::send(std::exchange(window_, objc::make<UIWindow>()), sel_setHidden, true);
  objc::send(window_, sel_initWithFrame, screen);
  objc::send(window_, sel_setWindowLevel, kWindowLevel);
  objc::send(window_, sel_setBackgroundColor, UIColor::withRGBA(0.1, 0.1, 0.1, 1).get());
  // A fresh scroller each time: the cards start at the first.
  for (const auto& view : std::vector<objc::Ref<UIView>>(scroller->subviews))
    objc::send(view, sel_removeFromSuperview);
  // The same scroller object is reused: its old pages and icons are removed first, then it is
  // re-initialised with the screen frame.
  objc::send(scroller, sel_initWithFrame, screen);
  objc::send(scroller, sel_setContentOffset, CGPoint{});
  objc::send(window_, sel_addSubview, static_cast<objc::id>(scroller.get()));
  // For a 320-wide screen: (320 - 4 * 20) / 3 = 80 per card. The height keeps the screen's
  // proportions, so a 480-tall screen gives 80 * 480 / 320 = 120.
  const double width = (screen.size.width - (kCardsOnScreen + 1) * kCardGap) / kCardsOnScreen;
  const double height = width * screen.size.height / screen.size.width;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const Card& card = cards[i];
    // Card i starts one card and one gap further right; with width 80 the cards are at x = 20,
    // 120, 220.
    const double x = kCardGap + (width + kCardGap) * static_cast<double>(i);
    auto page = objc::make<SBAppSwitcherPageView>();
    objc::send(page, sel_initWithFrame, CGRect{x, kCardTop, width, height});
    page->layout = card.layout;
    objc::send(page, sel_setAccessibilityLabel,
               displayName(card.layout->displayItems[0]->displayIdentifier));
    // A snapshot view that is not a UIView is left out, and the page still takes taps.
    if (auto* snapshot = objc::cast<UIView>(card.snapshotView.get())) {
      objc::send(snapshot, sel_setFrame, CGRect{0, 0, width, height});
      objc::send(page, sel_addSubview, static_cast<objc::id>(snapshot));
    }
    objc::send(scroller, sel_addSubview, page.get());
    if (card.iconView) {
      const CGSize icon = SBIconView::kSize;
      // Centres the icon under its card. With the numbers above, its top is at 80 + 120 + 20 =
      // 220.
      objc::send(card.iconView, sel_setFrame,
                 CGRect{x + (width - icon.width) / 2, kCardTop + height + kIconGap, icon.width,
                        icon.height});
      objc::send(scroller, sel_addSubview, static_cast<objc::id>(card.iconView.get()));
    }
  }
  // Covers every card plus a trailing gap. Three 80-wide cards give 20 + 100 * 3 = 320, exactly
  // one screen; a fourth card makes the row scroll.
  objc::send(scroller, sel_setContentSize,
             CGSize{kCardGap + (width + kCardGap) * static_cast<double>(cards.size()),
                    screen.size.height});
  // The window is shown only after every card is in place.
  objc::send(window_, sel_setHidden, false);
}

// Searches linearly by the first display item's identifier. Returns null when no card matches, and
// always after close.
const SBAppSwitcherController::Card* SBAppSwitcherController::cardFor(
    const std::string& bundleIdentifier) const {
  for (const Card& card : cards)
    if (card.layout->displayItems[0]->displayIdentifier == bundleIdentifier) return &card;
  return nullptr;
}

// Each cls() defines its runtime class once, on the first call, and attaches the handlers above to
// their selectors.
objc::Class* SBAppSwitcherPageView::cls() {
  static objc::Class* c = objc::defineClass<SBAppSwitcherPageView>(
      "SBAppSwitcherPageView", UIView::cls(), [](objc::Class* k) {
        k->addMethod(sel_touchesBegan_withEvent, &Page_touchesBegan);
        k->addMethod(sel_touchesEnded_withEvent, &Page_touchesEnded);
      });
  return c;
}

objc::Class* SBAppSwitcherScrollView::cls() {
  static objc::Class* c =
      objc::defineClass<SBAppSwitcherScrollView>("SBAppSwitcherScrollView", UIScrollView::cls());
  return c;
}

objc::Class* SBAppSwitcherIconController::cls() {
  static objc::Class* c = objc::defineClass<SBAppSwitcherIconController>(
      "SBAppSwitcherIconController", NSObject::cls(),
      [](objc::Class* k) { k->addMethod(sel_iconTapped, &SwitcherIcons_iconTapped); });
  return c;
}

objc::Class* SBAppSwitcherController::cls() {
  static objc::Class* c = objc::defineClass<SBAppSwitcherController>(
      "SBAppSwitcherController", NSObject::cls(), [](objc::Class* k) {
        k->addMethod(sel_startingDisplayLayout, &Switcher_startingDisplayLayout);
        k->addMethod(sel_switcherScroller_itemTapped, &Switcher_switcherScroller_itemTapped);
        k->addMethod(sel__snapshotViewForDisplayItem, &Switcher_snapshotViewForDisplayItem);
      });
  return c;
}

// Calling each cls() during static initialization defines the four classes before other code uses
// them.
[[maybe_unused]] static objc::Class* const kSBAppSwitcherPageViewRegistered =
    SBAppSwitcherPageView::cls();
[[maybe_unused]] static objc::Class* const kSBAppSwitcherScrollViewRegistered =
    SBAppSwitcherScrollView::cls();
[[maybe_unused]] static objc::Class* const kSBAppSwitcherIconControllerRegistered =
    SBAppSwitcherIconController::cls();
[[maybe_unused]] static objc::Class* const kSBAppSwitcherControllerRegistered =
    SBAppSwitcherController::cls();
