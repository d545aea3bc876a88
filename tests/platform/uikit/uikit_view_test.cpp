/*
 * Checks UIView's subview tree and UIApplication's window list through message sends. makeView
 * gives each view the same frame and a distinct tag. tagsOf reads a parent's subviews back as tags
 * in order, so hierarchy checks compare short lists of numbers.
 */
#include "platform/uikit/ui_view.h"

#include <gtest/gtest.h>

#include "platform/uikit/ui_application.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_window.h"

namespace {

// Every view made here has the frame {1, 2, 3, 4}, which the last check of the subview test reads
// back.
objc::Ref<UIView> makeView(long tag) {
  auto view = objc::make<UIView>();
  objc::send(view, sel_initWithFrame, CGRect{1, 2, 3, 4});
  objc::send(view, sel_setTag, tag);
  return view;
}

// The subviews array holds values, so each entry's object is asked for its tag.
std::vector<long> tagsOf(objc::Object* parent) {
  std::vector<long> tags;
  for (const ns::Value& v : objc::send(parent, sel_subviews))
    tags.push_back(objc::send(v.object(), sel_tag));
  return tags;
}

TEST(UIView, SubviewsKeepTheirOrderAndAViewHasOneParent) {
  auto parent = makeView(0);
  auto other = makeView(9);
  auto a = makeView(1), b = makeView(2), c = makeView(3);
  objc::send(parent, sel_addSubview, a.get());
  objc::send(parent, sel_addSubview, b.get());
  objc::send(parent, sel_insertSubview_atIndex, c.get(), 0L);  // behind the others
  EXPECT_EQ(tagsOf(parent), (std::vector<long>{3, 1, 2}));
  EXPECT_EQ(objc::send(c, sel_superview).get(), parent.get());

  // Inserting a view that already has a parent takes it out of the old parent first. An index past
  // the end, 99 here, appends.
  objc::send(other, sel_insertSubview_atIndex, a.get(), 99L);  // moves, appended
  EXPECT_EQ(tagsOf(parent), (std::vector<long>{3, 2}));
  EXPECT_EQ(tagsOf(other), (std::vector<long>{1}));
  objc::send(b, sel_removeFromSuperview);
  EXPECT_EQ(tagsOf(parent), (std::vector<long>{3}));
  // After removeFromSuperview the view has no parent.
  EXPECT_FALSE(objc::send(b, sel_superview));
  // Lookup by tag finds c, the one remaining subview with tag 3.
  EXPECT_EQ(objc::send(parent, sel_viewWithTag, 3L).get(), c.get());
  EXPECT_EQ(objc::send(parent, sel_frame), (CGRect{1, 2, 3, 4}));
}

TEST(UIApplication, WindowsAreListedInOrderAndTheKeyWindowIsTheLastMadeKey) {
  auto app = objc::send(objc::getClass("UIApplication"), sel_sharedApplication);
  EXPECT_FALSE(objc::send(app, sel_keyWindow));
  auto first = objc::make<UIWindow>();
  objc::send(first, sel_initWithFrame, CGRect{0, 0, 768, 1024});
  {
    auto passing = objc::make<UIWindow>();
    objc::send(passing, sel_init);
    EXPECT_EQ(objc::send(app, sel_windows).size(), 2u);
  }
  auto second = objc::make<UIWindow>();
  objc::send(second, sel_init);
  // first is made key after second was created, so key status follows the last makeKeyAndVisible,
  // not creation order.
  objc::send(first, sel_makeKeyAndVisible);
  ns::Array windows = objc::send(app, sel_windows);
  ASSERT_EQ(windows.size(), 2u);  // the destroyed one is forgotten
  EXPECT_EQ(windows[0].object(), first.get());
  EXPECT_EQ(windows[1].object(), second.get());
  EXPECT_EQ(objc::send(app, sel_keyWindow).get(), first.get());
  EXPECT_TRUE(objc::send(first, sel_isKeyWindow));

  auto view = makeView(5);
  objc::send(first, sel_addSubview, view.get());
  // A view added to a window reports that window.
  EXPECT_EQ(objc::send(view, sel_window).get(), first.get());
  auto black = objc::send(objc::getClass("UIColor"), sel_blackColor);
  EXPECT_TRUE(static_cast<UIColor*>(black.get())->isBlack());
}

}  // namespace
