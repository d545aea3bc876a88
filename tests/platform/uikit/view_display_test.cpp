/*
 * Tests recorded drawing. A view's drawRect runs against a GraphicsContext whose calls become
 * DrawOps, and shownDrawing returns the last recorded list. A view is drawn the first time
 * displayIfNeeded sees it, and again only after setNeedsDisplay, once displayPendingViews runs.
 * The file also checks text measured with font metrics and how bounds and center follow the frame.
 */
#include "platform/uikit/ui_view_display.h"

#include <gtest/gtest.h>

#include "platform/uikit/ui_font.h"
#include "platform/uikit/ui_view.h"

namespace {

// A view that draws its label on a plate.
class LabelView : public UIView {
 public:
  static objc::Class* cls();
  std::string label;
};

// Records exactly two operations: a half-transparent black rounded plate, then the label in white.
// shownText depends on this order and count.
void Label_drawRect(objc::id self, objc::SEL, CGRect bounds) {
  // The current context is the one a display pass set up for this view. Drawing calls go into its
  // recording.
  ui::GraphicsContext* context = ui::currentContext();
  context->setFillColor(gfx::Color::white(0, 0.5));
  context->fillRoundedRect(bounds, 4);
  context->setFillColor(gfx::Color::white(1, 1));
  auto font = UIFont::systemFont(10, true);
  ui::drawInRect(static_cast<LabelView*>(self)->label, bounds, font.get(),
                 NSLineBreakByWordWrapping, NSTextAlignmentCenter);
}

objc::Class* LabelView::cls() {
  static objc::Class* c = objc::defineClass<LabelView>(
      "TestLabelView", UIView::cls(),
      [](objc::Class* k) { k->addMethod(sel_drawRect, &Label_drawRect); });
  return c;
}

// Returns the text of the second operation only when the drawing has exactly two. Otherwise,
// including before any drawing, it returns "(nothing)".
std::string shownText(UIView* view) {
  const ui::Drawing* drawing = ui::shownDrawing(view);
  return drawing && drawing->size() == 2 ? (*drawing)[1].text : "(nothing)";
}

TEST(ViewDisplay, AViewShowsItsLastDrawingUntilMarked) {
  auto view = objc::make<LabelView>();
  objc::send(view, sel_initWithFrame, CGRect{5, 5, 40, 20});
  view->label = "1";
  EXPECT_EQ(ui::shownDrawing(view), nullptr);
  ui::displayIfNeeded(view);  // first shown
  EXPECT_EQ(shownText(view), "1");

  view->label = "2";  // state changed, no redraw asked for
  ui::displayIfNeeded(view);
  // Neither call redraws, because the view was not marked. The shown text stays "1".
  ui::displayPendingViews();
  EXPECT_EQ(shownText(view), "1");

  objc::send(view, sel_setNeedsDisplay);
  EXPECT_TRUE(ui::needsDisplay(view));
  // A marked view is redrawn by the pending pass, which also clears its mark.
  ui::displayPendingViews();
  EXPECT_EQ(shownText(view), "2");
  EXPECT_FALSE(ui::needsDisplay(view));

  const ui::DrawOp& plate = (*ui::shownDrawing(view))[0];
  EXPECT_EQ(plate.kind, ui::DrawOp::Kind::FillRoundedRect);
  // The plate is drawn in the view's own coordinates, so the frame's origin of 5, 5 does not
  // appear.
  EXPECT_EQ(plate.rect, (CGRect{0, 0, 40, 20}));  // the bounds
  EXPECT_EQ(plate.color, gfx::Color::white(0, 0.5));
  EXPECT_EQ((*ui::shownDrawing(view))[1].color, gfx::Color::white(1, 1));
}

TEST(ViewDisplay, TextIsMeasuredByTheFontsMetrics) {
  auto bold = UIFont::systemFont(18, true);
  EXPECT_EQ(ui::sizeWithFont("12", bold.get()), (CGSize{22, 22}));  // ceil(21.6), ceil(21.48)
  EXPECT_EQ(ui::sizeWithFont("", bold.get()).height, 22);
  // Outside a drawing nothing is recorded, but the size is still given.
  EXPECT_EQ(ui::drawInRect("7", CGRect{}, bold.get(), 0, 1), (CGSize{11, 22}));
}

TEST(ViewGeometry, BoundsAndCenterFollowTheFrame) {
  auto view = objc::make<UIView>();
  objc::send(view, sel_initWithFrame, CGRect{10, 20, 100, 50});
  EXPECT_EQ(objc::send(view, sel_bounds), (CGRect{0, 0, 100, 50}));
  // The center is the origin plus half the size: 10 + 50 = 60 and 20 + 25 = 45.
  EXPECT_EQ(objc::send(view, sel_center), (CGPoint{60, 45}));
  objc::send(view, sel_setCenter, CGPoint{0, 0});
  // Setting the center keeps the size and moves the origin: 0 − 50 = −50 and 0 − 25 = −25.
  EXPECT_EQ(objc::send(view, sel_frame), (CGRect{-50, -25, 100, 50}));
}

}  // namespace
