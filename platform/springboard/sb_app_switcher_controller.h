// The app switcher. SBAppSwitcherController lists the running applications as
// cards, most recently used first; each card has a display layout, the
// snapshot view that _snapshotViewForDisplayItem: made for it (none: the card
// is empty) and an icon below it. Tapping a card sends
// switcherScroller:itemTapped: with the card's layout; tapping its icon sends
// SBAppSwitcherIconController's iconTapped: with the icon view. Either
// activates the application, then closes the switcher.
//
// While it shows, the switcher fills a window of its own over the front
// application with its scroller: a row of cards (SBAppSwitcherPageView,
// labelled with the application's name, holding the snapshot view), three to
// a screen, and the row of their icons under them.
//
//   auto ui = objc::send(objc::getClass("SBUIController"), sel_sharedInstance);
//   objc::send(ui, sel_handleMenuDoubleTap);          // opens the switcher
//   auto* switcher = SBAppSwitcherController::shared();
//   switcher->cardFor("com.apple.mobilemail")->snapshotView;
#pragma once

#include <string>
#include <vector>

#include "platform/springboard/forward.h"
#include "platform/springboard/sb_display_item.h"
#include "platform/springboard/sb_icon_view.h"
#include "platform/uikit/ui_scroll_view.h"
#include "platform/uikit/ui_view.h"
#include "platform/uikit/ui_window.h"

class SBAppSwitcherScrollView : public UIScrollView {
 public:
  static objc::Class* cls();
};

// A card of the switcher: a tap on it is a tap on its display layout.
class SBAppSwitcherPageView : public UIView {
 public:
  static objc::Class* cls();

  objc::Ref<SBDisplayLayout> layout;
};

class SBAppSwitcherIconController : public NSObject {
 public:
  static objc::Class* cls();
};

class SBAppSwitcherController : public NSObject {
 public:
  static objc::Class* cls();
  static SBAppSwitcherController* shared();

  struct Card {
    objc::Ref<SBDisplayLayout> layout;
    objc::Ref<objc::Object> snapshotView;  // null: the card shows nothing
    objc::Ref<SBIconView> iconView;        // null when the application has no icon
  };

  bool showing = false;
  objc::Ref<SBDisplayLayout> startingLayout;  // the front application's, or null on the home screen
  std::vector<Card> cards;
  std::vector<std::string> recents;  // running applications, most recent first
  objc::Ref<SBAppSwitcherScrollView> scroller = objc::make<SBAppSwitcherScrollView>();
  objc::Ref<SBAppSwitcherIconController> iconController = objc::make<SBAppSwitcherIconController>();

  // An application came to the front.
  void noteActivated(const std::string& bundleIdentifier);
  // Opens the switcher over `front` (null: over the home screen) and builds its cards.
  void present(SBApplication* front);
  void close();
  const Card* cardFor(const std::string& bundleIdentifier) const;

  static constexpr double kWindowLevel = 1;

 private:
  void layOutCards();
  objc::Ref<UIWindow> window_;
};
