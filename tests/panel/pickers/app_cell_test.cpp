#include "panel/pickers/AppCell.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/uikit/ui_graphics_context.h"
#include "platform/uikit/ui_image.h"
#include "platform/uikit/ui_view_display.h"
#include "tests/panel/pickers/picker_test_support.h"

namespace {

using namespace picker_test;

constexpr double kWidth = 320;
constexpr double kHeight = 50;

class AppCellTest : public testing::Test {
 protected:
  void SetUp() override {
    writePicture(picker::kLockMarkImage, 29);
    writePicture(picker::kPasswordMarkImage, 18);
    writePicture(picker::kWarningMarkImage, 30);
    writePicture("/icons/mail.png", 60);
    objc::send(cell, sel_initWithStyle_reuseIdentifier, UITableViewCellStyleDefault,
               std::string("LockedAppsCell"));
    objc::send(cell, sel_setFrame, CGRect{0, 100, kWidth, kHeight});
    objc::send(cell, sel_setAppName, std::string("Mail"));
    objc::send(
        cell, sel_setAppIcon,
        objc::send(UIImage::cls(), sel_imageWithContentsOfFile, std::string("/icons/mail.png"))
            .get());
  }
  ui::Drawing draw() {
    const CGRect bounds = objc::send(cell->contentView, sel_bounds);
    return ui::recordDrawing([&] { objc::send(cell->contentView, sel_drawRect, bounds); });
  }
  static const ui::DrawOp* find(const ui::Drawing& drawn, const std::string& image) {
    for (const auto& op : drawn)
      if (op.kind == ui::DrawOp::Kind::Image && op.imageName == image) return &op;
    return nullptr;
  }

  Device device;
  objc::Ref<AppCell> cell = objc::make<AppCell>();
};

TEST_F(AppCellTest, LayoutFollowsEditingAndTheWarningMark) {
  struct Case {
    bool editing, warning;
    CGRect name, icon;
    CGPoint lock, custom;
  } cases[] = {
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
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.editing) + std::to_string(c.warning));
    cell->editing = c.editing;
    objc::send(cell, sel_setIsWarning, c.warning);
    objc::send(cell, sel_setIsLocked, true);
    objc::send(cell, sel_setIsCustom, true);
    const ui::Drawing drawn = draw();
    ASSERT_EQ(drawn[1].kind, ui::DrawOp::Kind::Text);
    EXPECT_EQ(drawn[1].text, "Mail");
    EXPECT_EQ(drawn[1].fontSize, 20);
    EXPECT_TRUE(drawn[1].boldFont);
    EXPECT_EQ(drawn[1].rect.origin, c.name.origin);
    EXPECT_EQ(drawn[1].rect.size.width, c.name.size.width);
    ASSERT_EQ(drawn[2].imageName, "/icons/mail.png");
    EXPECT_EQ(drawn[2].rect, c.icon);
    // Marks in the order lock, custom, warning, each at its own size.
    EXPECT_EQ(drawn[3].imageName, picker::kLockMarkImage);
    EXPECT_EQ(drawn[3].rect, (CGRect{c.lock.x, c.lock.y, 29, 29}));
    EXPECT_EQ(drawn[4].imageName, picker::kPasswordMarkImage);
    EXPECT_EQ(drawn[4].rect, (CGRect{c.custom.x, c.custom.y, 18, 18}));
    const ui::DrawOp* warning = find(drawn, picker::kWarningMarkImage);
    EXPECT_EQ(warning != nullptr, c.warning);
    if (warning) {
      EXPECT_EQ(warning->rect, (CGRect{3.5, 4.0, 30, 30}));
    }
  }
}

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
  ui::displayPendingViews();
  EXPECT_FALSE(ui::needsDisplay(cell->contentView.get()));
  objc::send(cell, sel_setIsCustom, true);
  EXPECT_TRUE(ui::needsDisplay(cell->contentView.get()));
  ui::displayPendingViews();
  objc::send(cell, sel_setEditing_animated, true, false);  // willTransitionToState:
  EXPECT_TRUE(ui::needsDisplay(cell->contentView.get()));
  EXPECT_EQ(ui::shownDrawing(cell->contentView.get()) != nullptr, true);
}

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
  for (const Case& c : cases) {
    objc::send(cell, sel_setIsLocked, c.locked);
    objc::send(cell, sel_setIsCustom, c.custom);
    objc::send(cell, sel_setIsWarning, c.warning);
    EXPECT_EQ(cell->accessibilityLabel, c.label);
  }
  objc::send(cell, sel_setAppName, std::string("Maps"));
  EXPECT_EQ(cell->accessibilityLabel, "Maps, Locked, Warning");
}

}  // namespace
