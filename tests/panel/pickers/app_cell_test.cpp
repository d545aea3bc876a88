/*
 * Checks the phone-width locked-apps row (320 by 50) through the shared fixture. The tests cover
 * where the name, icon and marks are drawn for each editing and warning state, the background and
 * text colours for highlight and selection, tail truncation of long names, and when the content
 * view is marked for redrawing. They also check that a bare drawing view draws nothing and that
 * the accessibility label lists the marks that are set.
 */
#include "panel/pickers/AppCell.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/uikit/ui_view_display.h"
#include "tests/panel/pickers/app_cell_fixture.h"

namespace {

using namespace picker_test;

constexpr double kWidth = 320;
constexpr double kHeight = AppCellRowTest::kHeight;

class AppCellTest : public AppCellRowTest {
 protected:
  void SetUp() override { makeRow(kWidth); }
};

TEST_F(AppCellTest, LayoutFollowsEditingAndTheWarningMark) {
  // The custom mark's y grows with the row height: 0.11369 times 50 gives about 5.68. Editing
  // moves the name from 44 to 84 and narrows it, and the warning shifts it to 75.
  const LayoutCase cases[] = {
      {true, false, {84, 12.5, 157, 24}, {45, 8, 30, 30}, {277, 8}, {243, 0.11369 * kHeight}},
      {true, true, {84, 12.5, 157, 24}, {45, 8, 30, 30}, {277, 8}, {243, 0.11369 * kHeight}},
      {false,
       true,
       {75, 12.5, 155, 24},
       {41, 8, 30, 30},
       {257, 0.11369 * kHeight},
       {223, 0.11369 * kHeight}},
      {false,
       false,
       {44, 12.5, 179, 24},
       {5, 8, 30, 30},
       {257, 0.11369 * kHeight},
       {223, 0.11369 * kHeight}},
  };
  for (const LayoutCase& c : cases) expectLayout(c);
}

// The background fill covers the row except its last point. It is opaque white with black text
// normally and clear with white text when highlighted or selected.
TEST_F(AppCellTest, HighlightedOrSelectedRowsAreClearWithWhiteText) {
  struct Case {
    bool highlighted, selected;
    gfx::Color background, text;
  } cases[] = {
      {false, false, gfx::Color::white(1), gfx::Color::white(0)},
      {true, false, gfx::Color::white(0, 0), gfx::Color::white(1)},
      {false, true, gfx::Color::white(0, 0), gfx::Color::white(1)},
  };
  for (const Case& c : cases) {
    objc::send(cell, sel_setHighlighted_animated, c.highlighted, false);
    objc::send(cell, sel_setSelected_animated, c.selected, false);
    const ui::Drawing drawn = draw();
    EXPECT_EQ(drawn[0].kind, ui::DrawOp::Kind::FillRect);
    // For a 50-point row the fill ends at 49, matching the content view's height.
    EXPECT_EQ(drawn[0].rect, (CGRect{0, 0, kWidth, kHeight - 1}));
    EXPECT_EQ(drawn[0].color, c.background);
    EXPECT_EQ(drawn[1].color, c.text);
  }
}

TEST_F(AppCellTest, ALongNameIsCutAtItsTailWithinTheNameWidth) {
  objc::send(cell, sel_setAppName, std::string("A Very Long Application Name"));
  const ui::Drawing drawn = draw();
  EXPECT_EQ(drawn[1].text, "A Very Long A\xE2\x80\xA6");  // 14 characters of 12 points fit 179
  EXPECT_EQ(drawn[1].lineBreakMode, NSLineBreakByTruncatingTail);
}

TEST_F(AppCellTest, TheDrawingViewIsOnePointShorterAndRedrawsOnEveryChange) {
  EXPECT_EQ(cell->contentView->frame, (CGRect{0, 0, kWidth, kHeight - 1}));
  EXPECT_EQ(cell->contentView->superview.get(), cell.get());
  // Pending displays are flushed first so the later needsDisplay checks reflect only the change
  // that follows.
  ui::displayPendingViews();
  EXPECT_FALSE(ui::needsDisplay(cell->contentView.get()));
  objc::send(cell, sel_setIsCustom, true);
  // Setting a mark flag marks the content view for redrawing straight away.
  EXPECT_TRUE(ui::needsDisplay(cell->contentView.get()));
  ui::displayPendingViews();
  objc::send(cell, sel_setEditing_animated, true, false);  // willTransitionToState:
  EXPECT_TRUE(ui::needsDisplay(cell->contentView.get()));
  EXPECT_EQ(ui::shownDrawing(cell->contentView.get()) != nullptr, true);
}

// A drawing view that belongs to no cell records no operations when asked to draw.
TEST(ABTableViewCellView, DrawsNothingOutsideACell) {
  auto view = objc::make<ABTableViewCellView>();
  objc::send(view, sel_initWithFrame, CGRect{0, 0, 10, 10});
  EXPECT_TRUE(ui::recordDrawing([&] {
                objc::send(view, sel_drawRect, CGRect{0, 0, 10, 10});
              }).empty());
}

// The drawn marks are told in the row's accessibility label.
TEST_F(AppCellTest, TheRowIsNamedWithItsMarks) {
  struct Case {
    bool locked, custom, warning;
    const char* label;
  } cases[] = {{false, false, false, "Mail"},
               {true, false, false, "Mail, Locked"},
               {true, true, false, "Mail, Locked, Custom Password"},
               {true, false, true, "Mail, Locked, Warning"}};
  // The flags are set in turn on one cell. The label is rebuilt from the name plus "Locked",
  // "Custom Password" and "Warning" for each flag that is set, in that order.
  for (const Case& c : cases) {
    objc::send(cell, sel_setIsLocked, c.locked);
    objc::send(cell, sel_setIsCustom, c.custom);
    objc::send(cell, sel_setIsWarning, c.warning);
    EXPECT_EQ(cell->accessibilityLabel, c.label);
  }
  // Renaming keeps the marks from the last case, so only the name part of the label changes.
  objc::send(cell, sel_setAppName, std::string("Maps"));
  EXPECT_EQ(cell->accessibilityLabel, "Maps, Locked, Warning");
}

}  // namespace
