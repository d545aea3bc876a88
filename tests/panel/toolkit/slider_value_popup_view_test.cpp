/*
 * Tests MNESliderValuePopupView's drawing. A new popup draws only a translucent rounded plate.
 * setTextToDraw adds centered bold white text over a plate whose height is eight tenths of the
 * view height, rounded down. setText changes the stored text without redrawing. The helpers build
 * a popup 35 points wide and force a display pass, so each test reads the recorded drawing
 * operations.
 */
#include "panel/toolkit/MNESliderValuePopupView.h"

#include <gtest/gtest.h>

#include "platform/uikit/ui_view_display.h"

namespace {

// Only the height varies between popups; x, y and the 35-point width are fixed, so the expected
// plate and text rects depend on the height alone.
objc::Ref<MNESliderValuePopupView> popup(double height) {
  auto view = objc::make<MNESliderValuePopupView>();
  objc::send(view, sel_initWithFrame, CGRect{300, 11, 35, height});
  return view;
}

const ui::Drawing& shown(MNESliderValuePopupView* view) {
  // Running any pending display first makes shownDrawing return the picture after the latest
  // redraw request rather than an earlier one.
  ui::displayIfNeeded(view);
  return *ui::shownDrawing(view);
}

TEST(SliderValuePopupView, StartsWithTheBoldSystemFontAndNoText) {
  auto view = popup(30);
  auto font = objc::send(view, sel_font);
  EXPECT_EQ(objc::send(font, sel_pointSize), 18);
  EXPECT_TRUE(static_cast<UIFont*>(font.get())->bold);
  EXPECT_EQ(objc::send(view, sel_text), "");
  // With no text set, only the plate is recorded; no text operation is drawn for the empty string.
  const ui::Drawing& plateOnly = shown(view);
  ASSERT_EQ(plateOnly.size(), 1u);
  EXPECT_EQ(plateOnly[0].kind, ui::DrawOp::Kind::FillRoundedRect);
}

TEST(SliderValuePopupView, ThePlateIsEightTenthsOfTheHeightRoundedDown) {
  struct Case {
    double viewHeight;
    double plateHeight;
    double textY;  // (plate - line height 22) / 2
  } cases[] = {{30, 24, 1}, {32, 25, 1.5}, {40, 32, 5}};
  for (const Case& c : cases) {
    auto view = popup(c.viewHeight);
    objc::send(view, sel_setTextToDraw, std::string("12"));
    const ui::Drawing& drawn = shown(view);
    ASSERT_EQ(drawn.size(), 2u);
    const ui::DrawOp& plate = drawn[0];
    EXPECT_EQ(plate.rect, (CGRect{0, 0, 35, c.plateHeight})) << c.viewHeight;
    EXPECT_EQ(plate.cornerRadius, 6);
    EXPECT_EQ(plate.color, gfx::Color::white(0.0, 0.3));
    const ui::DrawOp& text = drawn[1];
    EXPECT_EQ(text.text, "12");
    EXPECT_EQ(text.rect, (CGRect{0, c.textY, 35, 22})) << c.viewHeight;
    EXPECT_EQ(text.color, gfx::Color::white(0, 1));
    EXPECT_EQ(text.alignment, NSTextAlignmentCenter);
    EXPECT_EQ(text.lineBreakMode, NSLineBreakByWordWrapping);
    EXPECT_EQ(text.fontSize, 18);
    EXPECT_TRUE(text.boldFont);
  }
}

TEST(SliderValuePopupView, OnlySetTextToDrawRedraws) {
  auto view = popup(30);
  objc::send(view, sel_setTextToDraw, std::string("3"));
  EXPECT_EQ(shown(view)[1].text, "3");
  // setText only stores the value. The picture keeps "3" even after pending views are displayed,
  // until setTextToDraw asks for a redraw.
  objc::send(view, sel_setText, std::string("4"));
  EXPECT_EQ(objc::send(view, sel_text), "4");
  ui::displayPendingViews();
  EXPECT_EQ(shown(view)[1].text, "3");  // still the old picture
  objc::send(view, sel_setTextToDraw, std::string("5"));
  ui::displayPendingViews();
  EXPECT_EQ(shown(view)[1].text, "5");
}

}  // namespace
