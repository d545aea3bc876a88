// A locked-apps row of a given width, drawn into a recording, and the check
// of where its name, icon and marks land. The phone and tablet tests share it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "panel/pickers/AppCell.h"
#include "platform/uikit/ui_graphics_context.h"
#include "platform/uikit/ui_image.h"
#include "tests/panel/pickers/picker_test_support.h"

namespace picker_test {

// makeRow must run first, as each subclass's SetUp does, because draw and expectLayout work on the
// row it sets up.
class AppCellRowTest : public testing::Test {
 public:
  static constexpr double kHeight = 50;

 protected:
  // Writes the three mark pictures at 29, 18 and 30 points (the sizes expectLayout checks) and a
  // 60-point icon, then builds the row at the given width with the name "Mail" and that icon.
  void makeRow(double width) {
    writePicture(picker::kLockMarkImage, 29);
    writePicture(picker::kPasswordMarkImage, 18);
    writePicture(picker::kWarningMarkImage, 30);
    writePicture("/icons/mail.png", 60);
    objc::send(cell, sel_initWithStyle_reuseIdentifier, UITableViewCellStyleDefault,
               std::string("LockedAppsCell"));
    // The row sits at y 100, but drawing uses the content view's bounds, so every expected
    // position is relative to the row.
    objc::send(cell, sel_setFrame, CGRect{0, 100, width, kHeight});
    objc::send(cell, sel_setAppName, std::string("Mail"));
    objc::send(
        cell, sel_setAppIcon,
        objc::send(UIImage::cls(), sel_imageWithContentsOfFile, std::string("/icons/mail.png"))
            .get());
  }
  // Records the operations the content view performs when it draws its whole bounds.
  ui::Drawing draw() {
    const CGRect bounds = objc::send(cell->contentView, sel_bounds);
    return ui::recordDrawing([&] { objc::send(cell->contentView, sel_drawRect, bounds); });
  }
  // Returns the first image operation with that name, or nullptr when the image was not drawn.
  static const ui::DrawOp* find(const ui::Drawing& drawn, const std::string& image) {
    for (const auto& op : drawn)
      if (op.kind == ui::DrawOp::Kind::Image && op.imageName == image) return &op;
    return nullptr;
  }

  // Where a locked, custom-password row draws in one editing/warning state.
  struct LayoutCase {
    bool editing, warning;
    CGRect name, icon;
    CGPoint lock, custom;
  };
  // The recorded order is: the background fill at 0, the name at 1, the icon at 2, the lock mark
  // at 3 and the custom mark at 4. The warning mark is found by name, and its position is fixed in
  // every state.
  void expectLayout(const LayoutCase& c) {
    SCOPED_TRACE(std::to_string(c.editing) + std::to_string(c.warning));
    cell->editing = c.editing;
    objc::send(cell, sel_setIsWarning, c.warning);
    objc::send(cell, sel_setIsLocked, true);
    objc::send(cell, sel_setIsCustom, true);
    const ui::Drawing drawn = draw();
    // The assertion stops the case before the text fields of a wrong operation are read.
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

  // Members initialise in declaration order, so device exists before the cell is made.
  Device device;
  objc::Ref<AppCell> cell = objc::make<AppCell>();
};

}  // namespace picker_test
