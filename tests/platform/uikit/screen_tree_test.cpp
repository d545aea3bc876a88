/*
 * Tests the screen snapshot and everything built on it. The Screen fixture builds a live window
 * through objc::send, and snapshotScreen captures it as ViewNode trees. The encoder and decoder
 * carry those trees as text lines, and the printout renders a node as indented lines. The query
 * functions parse a target as a person would say it and find matching views in reading order among
 * the windows that touches can reach. Each test builds its own live Screen, and the query test
 * takes a fresh snapshot on every lookup so that later changes to the live windows show up.
 */
#include "platform/uikit/screen_tree.h"

#include <gtest/gtest.h>

#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/look_selectors.h"
#include "platform/uikit/picker_selectors.h"
#include "platform/uikit/screen_printout.h"
#include "platform/uikit/screen_query.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/touch_selectors.h"
#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_image.h"
#include "platform/uikit/ui_image_view.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_screen.h"
#include "platform/uikit/ui_scroll_view.h"
#include "platform/uikit/ui_text_field.h"
#include "platform/uikit/ui_window.h"

namespace {

CGRect screenBounds() {
  return objc::send(objc::send(UIScreen::cls(), sel_mainScreen), sel_bounds);  // 375x667
}

// Creates a view of type T, initialises it with the frame and adds it to parent. The returned
// reference lets the test keep changing the view after it is in the tree.
template <typename T>
objc::Ref<T> add(UIView* parent, CGRect frame) {
  auto view = objc::make<T>();
  objc::send(view, sel_initWithFrame, frame);
  objc::send(parent, sel_addSubview, view.get());
  return view;
}

objc::Ref<UILabel> label(UIView* parent, CGRect frame, const std::string& text) {
  auto made = add<UILabel>(parent, frame);
  objc::send(made, sel_setText, text);
  return made;
}

// A window with two folders named "Work", a secure field, a label scrolled
// out of sight, a hidden label and an empty one.
struct Screen {
  objc::Ref<UIWindow> window = objc::make<UIWindow>();
  objc::Ref<UIScrollView> scroll;

  Screen() {
    objc::send(window, sel_initWithFrame, screenBounds());
    objc::send(window, sel_setBackgroundColor, UIColor::withRGBA(0, 0, 0, 1).get());
    label(window.get(), CGRect{200, 10, 60, 20}, "Work");  // right of the first: second
    label(window.get(), CGRect{10, 10, 60, 20}, "Work");
    label(window.get(), CGRect{10, 300, 60, 20}, "Work");  // a row further down: third
    auto field = add<UITextField>(window.get(), CGRect{10, 40, 200, 30});
    objc::send(field, sel_setSecureTextEntry, true);
    // "1é3" is three characters but four UTF-8 bytes; the bullet count checked later tells the two
    // apart.
    objc::send(field, sel_setText, std::string("1é3"));
    objc::send(field, sel_setAccessibilityIdentifier, std::string("PasswordID"));
    // The scroll view is 100 points tall with 500 points of content, so the label at y 400 inside
    // it lies outside the visible part.
    scroll = add<UIScrollView>(window.get(), CGRect{0, 100, 320, 100});
    objc::send(scroll, sel_setContentSize, CGSize{320, 500});
    label(scroll.get(), CGRect{10, 400, 100, 20}, "Far down");
    objc::send(label(window.get(), CGRect{10, 250, 60, 20}, "Hidden"), sel_setHidden, true);
    label(window.get(), CGRect{10, 270, 60, 20}, "");
  }
};

TEST(ScreenTree, CrossesProcessesUnchanged) {
  Screen screen;
  // The round trip is judged by comparing printouts of the original and the decoded window, so it
  // covers everything printView shows.
  ui::ScreenTree tree = ui::snapshotScreen();
  std::optional<ui::ScreenTree> copy = ui::decodeScreen(ui::encodeScreen(tree));
  ASSERT_TRUE(copy);
  ASSERT_EQ(copy->windows.size(), 1u);
  std::vector<std::string> before, after;
  ui::printView(tree.windows[0], 0, before);
  ui::printView(copy->windows[0], 0, after);
  EXPECT_EQ(before, after);
  const ui::ViewNode& field = copy->windows[0].children[3];
  EXPECT_EQ(field.text, "\u2022\u2022\u2022");  // a dot a character, not a byte
  EXPECT_EQ(field.identifier, "PasswordID");
  EXPECT_EQ(field.keyboardType, UIKeyboardTypeDefault);
  // The second line places a view one level down with no top-level view before it, and decoding
  // then fails as a whole rather than dropping that line.
  EXPECT_FALSE(ui::decodeScreen({"screen", "1\tclass=UIView"}));  // a child without a parent
  EXPECT_FALSE(ui::decodeScreen({"nonsense"}));
}

TEST(ScreenTree, CarriesWhatPicturesNeed) {
  Screen screen;
  // Added last to the window, so after the snapshot it is the window's final child.
  auto tile = add<UIView>(screen.window.get(), CGRect{100, 300, 60, 60});
  auto layer = objc::send(tile, sel_layer);
  objc::send(layer, sel_setCornerRadius, 10.0);
  objc::send(layer, sel_setMasksToBounds, true);
  EXPECT_TRUE(objc::send(tile, sel_clipsToBounds));  // the layer's masking is the view's clipping
  auto name = label(tile.get(), CGRect{0, 40, 60, 20}, "Mail");
  objc::send(name, sel_setShadowColor, UIColor::withRGBA(0, 0, 0, 1).get());
  objc::send(name, sel_setShadowOffset, CGSize{1, 2});
  objc::send(name, sel_setAdjustsFontSizeToFitWidth, true);
  objc::send(name, sel_setTextAlignment, NSTextAlignmentCenter);
  objc::send(name, sel_setNumberOfLines, 2L);
  auto icon = add<UIImageView>(tile.get(), CGRect{0, 0, 60, 40});
  // A 120 x 80 pixel bitmap at scale 2 is 60 x 40 points, the icon view's own frame; the snapshot
  // keeps the scale beside the path.
  auto sharp = UIImage::named("/Library/icon@2x.png");
  sharp->picture = gfx::Image(gfx::Bitmap(120, 80), 2);
  objc::send(icon, sel_setImage, sharp.get());
  // The centre content mode arrives in the snapshot as imageCentred.
  objc::send(icon, sel_setContentMode, UIViewContentModeCenter);

  std::optional<ui::ScreenTree> copy = ui::decodeScreen(ui::encodeScreen(ui::snapshotScreen()));
  ASSERT_TRUE(copy);
  const ui::ViewNode& shape = copy->windows[0].children.back();
  EXPECT_EQ(shape.cornerRadius, 10);
  EXPECT_TRUE(shape.clipsToBounds);
  ASSERT_EQ(shape.children.size(), 2u);
  const ui::ViewNode& text = shape.children[0];
  EXPECT_EQ(text.shadowColor, gfx::Color::rgb(0, 0, 0));
  EXPECT_EQ(text.shadowOffset.width, 1);
  EXPECT_EQ(text.shadowOffset.height, 2);
  EXPECT_TRUE(text.shrinksToFit);
  EXPECT_EQ(text.textAlignment, NSTextAlignmentCenter);
  EXPECT_EQ(text.numberOfLines, 2);
  EXPECT_EQ(shape.children[1].imagePath, "/Library/icon@2x.png");
  EXPECT_EQ(shape.children[1].imageScale, 2);
  EXPECT_TRUE(shape.children[1].imageCentred);
  EXPECT_FALSE(screen.window->subviews[0]->layer);  // made only when asked for
}

// What a view drew itself crosses processes: where its text went and the
// images it drew (a path may hold commas; a malformed entry is left out).
TEST(ScreenTree, CarriesWhatAViewDrewItself) {
  // Built by hand rather than from live views, so the fields a self-drawing view fills, textRect
  // and drawnImages, can be set directly.
  ui::ScreenTree tree;
  tree.screenSize = CGSize{375, 667};
  ui::ViewNode window;
  window.className = "UIWindow";
  ui::ViewNode row;
  row.className = "ABTableViewCellView";
  row.text = "Mail";
  row.textRect = CGRect{44, 11, 225, 24};
  // The second path holds a comma, and the test checks that it comes back whole rather than split
  // at the comma.
  row.drawnImages = {{"/icons/mail.png", 2, CGRect{5, 7, 30, 30}},
                     {"/Library/a,b.png", 1, CGRect{330, 5, 29, 29}}};
  window.children.push_back(row);
  tree.windows.push_back(window);

  std::optional<ui::ScreenTree> copy = ui::decodeScreen(ui::encodeScreen(tree));
  ASSERT_TRUE(copy);
  const ui::ViewNode& seen = copy->windows.at(0).children.at(0);
  EXPECT_EQ(seen.textRect, (CGRect{44, 11, 225, 24}));
  ASSERT_EQ(seen.drawnImages.size(), 2u);
  EXPECT_EQ(seen.drawnImages[0].path, "/icons/mail.png");
  EXPECT_EQ(seen.drawnImages[0].scale, 2);
  EXPECT_EQ(seen.drawnImages[0].rect, (CGRect{5, 7, 30, 30}));
  EXPECT_EQ(seen.drawnImages[1].path, "/Library/a,b.png");

  // Too few numbers, and a scale of 0: both entries are left out.
  std::vector<std::string> lines = ui::encodeScreen(tree);
  // Cuts every line holding a drawnImages field at that field and appends two bad entries,
  // separated by an escaped newline (a backslash then n). The first has only two numbers and an x;
  // the second has a scale of 0. Decoding still succeeds, and only the entries are dropped.
  for (std::string& line : lines)
    if (const std::size_t at = line.find("drawnImages="); at != std::string::npos)
      line = line.substr(0, at) + "drawnImages=1,2,x\\n1,2,3,4,0,/zero";
  copy = ui::decodeScreen(lines);
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->windows.at(0).children.at(0).drawnImages.empty());
}

TEST(ScreenPrintout, ShowsWhatAPersonSeesNestedAndNothingElse) {
  Screen screen;
  std::vector<std::string> lines;
  ui::printView(ui::snapshotScreen().windows[0], 0, lines);
  // One line per visible view, indented two spaces per level, in subview order. Class, quoted
  // text, identifier and flags come before the frame, written as x,y widthxheight. The scroll view
  // has no child line because its only label is outside the visible area.
  const std::vector<std::string> expected = {
      "UIWindow (0,0 375x667) background #000000",
      "  UILabel \"Work\" (200,10 60x20)",
      "  UILabel \"Work\" (10,10 60x20)",
      "  UILabel \"Work\" (10,300 60x20)",
      "  UITextField \"\u2022\u2022\u2022\" id \"PasswordID\" secure keyboard default (10,40 "
      "200x30)",
      "  UIScrollView content 320x500 (0,100 320x100)",
  };
  EXPECT_EQ(lines, expected);  // the far label is clipped away, the hidden and empty ones left out
}

TEST(ScreenQuery, TargetsAreReadAsAPersonSaysThem) {
  struct Case {
    const char* text;
    ui::Target::Kind kind;
    std::size_t nth;
    const char* said;  // the description, or the error's start when it fails
  };
  // A trailing @n picks the nth match, counting from 1. "tag:" followed by digits is a tag, two
  // comma-separated numbers are a point, and three numbers fall back to a name. Entries with nth 0
  // are expected to fail, and said then holds the start of the error.
  const Case cases[] = {
      {"Work", ui::Target::Kind::Name, 1, "\"Work\""},
      {"Work @2", ui::Target::Kind::Name, 2, "\"Work\" @2"},
      {"Lock Apps", ui::Target::Kind::Name, 1, "\"Lock Apps\""},
      {"tag:424162", ui::Target::Kind::Tag, 1, "tag:424162"},
      {"120,300", ui::Target::Kind::Point, 1, "120,300"},
      {"1,2,3", ui::Target::Kind::Name, 1, "\"1,2,3\""},
      {"Work @0", ui::Target::Kind::Name, 0, "'@0' does not pick"},
      {"Work @x", ui::Target::Kind::Name, 0, "'@x' does not pick"},
      {"tag:seven", ui::Target::Kind::Name, 0, "'tag:seven' is not"},
      {"", ui::Target::Kind::Name, 0, "a target names"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    std::optional<ui::Target> target = ui::parseTarget(c.text, &error);
    if (c.nth == 0) {
      EXPECT_FALSE(target);
      // rfind from position 0 can only match at the start, so this checks that the error begins
      // with said.
      EXPECT_EQ(error.rfind(c.said, 0), 0u) << error;
      continue;
    }
    ASSERT_TRUE(target) << error;
    EXPECT_EQ(target->kind, c.kind);
    EXPECT_EQ(target->nth, c.nth);
    EXPECT_EQ(target->description(), c.said);
  }
}

TEST(ScreenQuery, FindsInReadingOrderWhatCanBeSeenAndReached) {
  Screen screen;
  auto alertWindow = objc::make<UIWindow>();
  objc::send(alertWindow, sel_initWithFrame, screenBounds());
  // The alert window sits at alert level, above the main window, and stays hidden until the second
  // half of the test.
  objc::send(alertWindow, sel_setWindowLevel, UIWindowLevelAlert);
  auto ok = objc::send(UIButton::cls(), sel_buttonWithType, UIButtonTypeSystem);
  objc::send(ok, sel_setFrame, CGRect{100, 200, 100, 44});
  objc::send(ok, sel_setTitle_forState, std::string("Work"), UIControlStateNormal);
  objc::send(alertWindow, sel_addSubview, ok.get());
  objc::send(alertWindow, sel_setHidden, true);

  // Searches from the first window that touches can reach and returns each found view's frame
  // origin.
  auto find = [](const std::string& text, bool touchable) {
    ui::ScreenTree tree = ui::snapshotScreen();
    std::vector<const ui::ViewNode*> windows;
    for (const ui::ViewNode& w : tree.windows) windows.push_back(&w);
    const std::size_t from = ui::firstReachableWindow(windows, tree.screenSize);
    std::vector<CGPoint> found;
    for (const ui::FoundView& v :
         ui::findViews(windows, from, *ui::parseTarget(text, nullptr), touchable))
      found.push_back(v.node->frame.origin);
    return found;
  };
  // Results come in reading order: the two labels at y 10 from left to right, then the one at y
  // 300, even though the right one was added first.
  EXPECT_EQ(find("Work", false), (std::vector<CGPoint>{{10, 10}, {200, 10}, {10, 300}}));
  // The field is found by its accessibility identifier.
  EXPECT_EQ(find("PasswordID", false), (std::vector<CGPoint>{{10, 40}}));
  EXPECT_TRUE(find("Hidden", false).empty());
  EXPECT_TRUE(find("Far down", false).empty());
  EXPECT_TRUE(find("Work", true).empty());  // labels take no touches

  // A full-screen window in front takes every touch: what is behind it cannot be reached.
  objc::send(alertWindow, sel_setHidden, false);
  // With the full-screen alert window shown, the main window's three labels are no longer found
  // even without touchable; only the alert's button is.
  EXPECT_EQ(find("Work", false), (std::vector<CGPoint>{{100, 200}}));
  EXPECT_EQ(find("Work", true), (std::vector<CGPoint>{{100, 200}}));
}

TEST(ScreenQuery, ScrolledAwayViewsAreFoundWithTheirScrollView) {
  Screen screen;
  ui::ScreenTree tree = ui::snapshotScreen();
  std::vector<const ui::ViewNode*> windows{&tree.windows[0]};
  // This finds the label that scrolling has hidden, which findViews did not, and returns it
  // together with the scroll view that holds it. A label hidden by its own flag is still not
  // found.
  auto away = ui::findScrolledAway(windows, 0, *ui::parseTarget("Far down", nullptr), false);
  ASSERT_TRUE(away);
  EXPECT_EQ(away->view.node->text, "Far down");
  EXPECT_EQ(away->scrollView.node->className, "UIScrollView");
  EXPECT_FALSE(ui::findScrolledAway(windows, 0, *ui::parseTarget("Hidden", nullptr), false));
}

TEST(ScreenQuery, ATouchReachesTheViewItsParentOrWhatIsBesideIt) {
  struct Case {
    std::vector<std::size_t> hit;
    std::vector<std::size_t> target;
    bool reaches;
  };
  // Paths are child indexes from the window down. A hit reaches the target when it is the target,
  // inside it, the target's parent, or a sibling under that parent. A sibling of the parent ({0,
  // 2}) or anything in another window does not reach it.
  const Case cases[] = {
      {{0, 1, 2}, {0, 1, 2}, true},     // the view
      {{0, 1, 2, 0}, {0, 1, 2}, true},  // inside it
      {{0, 1}, {0, 1, 2}, true},        // the icon around a name
      {{0, 1, 3}, {0, 1, 2}, true},     // the button beside an item's name
      {{0, 2}, {0, 1, 2}, false},       // a cover over the page
      {{1, 1, 2}, {0, 1, 2}, false},    // another window
  };
  for (const Case& c : cases) EXPECT_EQ(ui::touchReaches(c.hit, c.target), c.reaches);
}

}  // namespace
