/*
 * Tests that UITableView gives a cell only to rows that fall inside its visible frame, and that
 * only one text field at a time holds the first responder role, which fields take and give up.
 */
#include "platform/uikit/ui_table_view.h"

#include <gtest/gtest.h>

#include "platform/uikit/ui_responder.h"
#include "platform/uikit/ui_text_field.h"

namespace {

// A default-style cell with an empty reuse identifier.
objc::Ref<UITableViewCell> cell() {
  auto c = objc::make<UITableViewCell>();
  objc::send(c, sel_initWithStyle_reuseIdentifier, UITableViewCellStyleDefault, std::string());
  return c;
}

objc::Ref<UITextField> field() {
  auto f = objc::make<UITextField>();
  objc::send(f, sel_initWithFrame, CGRect{});
  return f;
}

TEST(TableView, OnlyRowsInsideTheFrameHaveACell) {
  auto table = objc::make<UITableView>();
  objc::send(table, sel_initWithFrame_style, CGRect{0, 0, 375, 200}, UITableViewStyleGrouped);
  auto a = cell(), b = cell(), c = cell(), d = cell();
  // Section 0 rows at y 35 and 79; section 1 starts at 123 + 10 + 35 = 168.
  table->setSections({{{a, b}, ""}, {{c, d}, "footer"}});

  struct Case {
    NSIndexPath path;
    UITableViewCell* expected;
  } cases[] = {
      {{0, 0}, a},       {{0, 1}, b}, {{1, 0}, c}, {{1, 1}, nullptr},  // y 212: below the frame
      {{2, 0}, nullptr},                                               // no such section
      {{0, 5}, nullptr},                                               // no such row
  };
  for (const Case& k : cases)
    EXPECT_EQ(objc::send(table, sel_cellForRowAtIndexPath, k.path).get(), k.expected)
        << k.path.section << "," << k.path.row;

  // Scrolling 100 points down shows y 100 to 300: row a (35 to 79) now lies above the view and has
  // no cell, while d at 212 comes into view.
  objc::send(table, sel_setContentOffset, CGPoint{0, 100});
  EXPECT_EQ(objc::send(table, sel_cellForRowAtIndexPath, NSIndexPath{0, 0}), nullptr);
  EXPECT_EQ(objc::send(table, sel_cellForRowAtIndexPath, NSIndexPath{1, 1}).get(), d.get());
  // Cells are sized to the table's width.
  EXPECT_EQ(a->frame.size.width, 375);
  EXPECT_EQ(objc::send(table, sel_numberOfRowsInSection, 1L), 2);
}

TEST(Responder, OneTextFieldAtATimeTakesTheKeyboard) {
  auto page = objc::make<UIView>();
  auto inside = field(), outside = field();
  auto plain = objc::make<UIView>();
  objc::send(page, sel_addSubview, static_cast<objc::id>(inside.get()));

  // A plain view cannot take the keyboard, but each text field can. The current holder is read
  // back through ui::firstResponder, and a new field taking over clears the old one's flag.
  EXPECT_FALSE(objc::send(plain, sel_becomeFirstResponder));
  EXPECT_TRUE(objc::send(inside, sel_becomeFirstResponder));
  EXPECT_TRUE(objc::send(outside, sel_becomeFirstResponder));  // takes it over
  EXPECT_FALSE(objc::send(inside, sel_isFirstResponder));
  EXPECT_EQ(ui::firstResponder(), outside.get());

  // endEditing on page only resigns a first responder inside page, and its result reports whether
  // it did.
  EXPECT_FALSE(objc::send(page, sel_endEditing, true));  // the editing field is elsewhere
  objc::send(inside, sel_becomeFirstResponder);
  EXPECT_TRUE(objc::send(page, sel_endEditing, true));
  EXPECT_EQ(ui::firstResponder(), nullptr);
}

}  // namespace
