// The UIKit stand-in pieces the pickers brought: action sheets, images read
// from files and bar button tints.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>

#include "platform/foundation/file_manager.h"
#include "platform/graphics/png.h"
#include "platform/uikit/picker_selectors.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/ui_action_sheet.h"
#include "platform/uikit/ui_bar_button_item.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_image.h"
#include "platform/uikit/ui_window.h"

namespace {

// Every delegate callback appends to this list. It is shared by every test in the file and never
// cleared; only the dismissal test checks it.
std::vector<long> clicks;

// A runtime class defined the first time cls() is called, whose one method is the clicked-button
// callback.
class SheetDelegate : public NSObject {
 public:
  static objc::Class* cls();
};
// Records just the clicked index; the sheet argument is ignored.
void Delegate_clicked(objc::id, objc::SEL, objc::id, long index) { clicks.push_back(index); }
objc::Class* SheetDelegate::cls() {
  // The function-local static means the class is defined on the first call only; later calls
  // return the same class.
  static objc::Class* c =
      objc::defineClass<SheetDelegate>("TestSheetDelegate", NSObject::cls(), [](objc::Class* k) {
        k->addMethod(sel_actionSheet_clickedButtonAtIndex, &Delegate_clicked);
      });
  return c;
}

// Every sheet has the title Title and the other buttons One and Two. An empty cancel or
// destructive title leaves that button out, as the first case below shows.
objc::Ref<UIActionSheet> sheetWith(objc::id delegate, std::string cancel, std::string destructive) {
  auto sheet = objc::make<UIActionSheet>();
  objc::send(sheet,
             sel_initWithTitle_delegate_cancelButtonTitle_destructiveButtonTitle_otherButtonTitles,
             std::string("Title"), delegate, std::move(cancel), std::move(destructive),
             std::vector<std::string>{"One", "Two"});
  return sheet;
}

TEST(UIActionSheet, ButtonsAreNumberedCancelThenDestructiveThenOthers) {
  struct Case {
    const char* cancel;
    const char* destructive;
    std::vector<std::string> titles;
    long cancelIndex, destructiveIndex;
  };
  // With both present, the list is Cancel, Delete, One, Two, so cancel is 0 and destructive is 1;
  // an absent button reports -1.
  const Case cases[] = {{"", "", {"One", "Two"}, -1, -1},
                        {"Cancel", "", {"Cancel", "One", "Two"}, 0, -1},
                        {"Cancel", "Delete", {"Cancel", "Delete", "One", "Two"}, 0, 1}};
  for (const Case& c : cases) {
    auto sheet = sheetWith(nullptr, c.cancel, c.destructive);
    EXPECT_EQ(sheet->buttonTitles, c.titles);
    EXPECT_EQ(sheet->cancelButtonIndex, c.cancelIndex);
    EXPECT_EQ(objc::send(sheet, sel_destructiveButtonIndex), c.destructiveIndex);
  }
}

// Only a tap on a shown sheet reaches the delegate. A tap before showing fails, and a sheet
// replaced by another is hidden without a callback. Dismissing from code with index 5 sends
// nothing either, so the log ends holding only the tap on index 1.
TEST(UIActionSheet, TapsTellTheDelegateAndCodeDismissalsDoNot) {
  auto delegate = objc::make<SheetDelegate>();
  auto view = objc::make<UIView>();
  auto first = sheetWith(delegate.get(), "", "");
  EXPECT_FALSE(first->tapButton(0));  // not shown yet
  objc::send(first, sel_showInView, view.get());
  EXPECT_EQ(UIActionSheet::visibleSheet(), first.get());
  // On screen in a window of its own over everything (not inside `view`).
  ASSERT_NE(first->rootWindow(), nullptr);
  EXPECT_EQ(static_cast<UIWindow*>(first->rootWindow())->windowLevel, UIWindowLevelAlert);

  auto second = sheetWith(delegate.get(), "", "");
  objc::send(second, sel_showInView, view.get());  // replaces the first, silently
  EXPECT_FALSE(first->visible);
  EXPECT_EQ(UIActionSheet::visibleSheet(), second.get());
  // The tap also takes the sheet off the screen and out of its superview.
  EXPECT_TRUE(second->tapButton(1));
  EXPECT_EQ(UIActionSheet::visibleSheet(), nullptr);
  EXPECT_EQ(second->superview.get(), nullptr);

  auto third = sheetWith(delegate.get(), "", "");
  objc::send(third, sel_showInView, view.get());
  objc::send(third, sel_dismissWithClickedButtonIndex_animated, 5L, false);
  EXPECT_EQ(UIActionSheet::visibleSheet(), nullptr);
  EXPECT_EQ(clicks, std::vector<long>{1});
}

// The @2x suffix halves the reported size, so the same 4 by 6 bitmap reads as 4 by 6 without the
// suffix and as 2 by 3 with it. A missing file and a file of bytes that are not a PNG both give
// nil.
TEST(UIImageFile, ReadsPicturesAndTheirScale) {
  char folder[] = "/tmp/vgp-image-XXXXXX";
  const std::filesystem::path root = ::mkdtemp(folder);
  ns::fs::setDeviceRoot(root);
  gfx::Bitmap pixels(4, 6);
  // The PNGs are written to host paths under root, while the reads below use device paths, which
  // setDeviceRoot maps onto root.
  ASSERT_TRUE(gfx::writePNG(gfx::Image(pixels), root / "icon.png"));
  ASSERT_TRUE(gfx::writePNG(gfx::Image(pixels), root / "icon@2x.png"));
  ASSERT_TRUE(ns::fs::writeAtomically("/broken.png", ns::Data{1, 2, 3}));
  struct Case {
    const char* path;
    bool read;
    gfx::Size size;
  };
  const Case cases[] = {{"/icon.png", true, {4, 6}},
                        {"/icon@2x.png", true, {2, 3}},
                        {"/missing.png", false, {}},
                        {"/broken.png", false, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto image = objc::send(UIImage::cls(), sel_imageWithContentsOfFile, std::string(c.path));
    ASSERT_EQ(image != nullptr, c.read);
    if (!c.read) continue;
    auto* picture = objc::cast<UIImage>(image.get());
    ASSERT_TRUE(picture->picture.has_value());
    EXPECT_EQ(picture->picture->size(), c.size);
  }
  std::filesystem::remove_all(root);
}

// The tint starts nil. Setting it on one item leaves the other nil, and setting nil clears it
// again.
TEST(UIBarButtonItemTint, NilUntilSetAndPerItem) {
  auto first = objc::make<UIBarButtonItem>();
  auto second = objc::make<UIBarButtonItem>();
  EXPECT_EQ(objc::send(first, sel_tintColor), nullptr);
  auto red = UIColor::withRGBA(1, 0, 0, 1);
  objc::send(first, sel_setTintColor, red.get());
  EXPECT_EQ(objc::send(first, sel_tintColor).get(), red.get());
  EXPECT_EQ(objc::send(second, sel_tintColor), nullptr);
  objc::send(first, sel_setTintColor, nullptr);
  EXPECT_EQ(objc::send(first, sel_tintColor), nullptr);
}

}  // namespace
