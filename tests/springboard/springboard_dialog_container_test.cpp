/*
 * Tests the alert dialog container on a simulated 768×1024 iPad. Each test shows a dialog through
 * show, which builds a content view, hands it and the button titles to the dialog, and calls show.
 * The test then reads the backdrop, panel, buttons, layer and rotation through the fixture's small
 * accessors. Orientation is set with ui::orientation::rotate and time is stepped with advance, so
 * the 0.2 second close can be checked at its exact end. Loops close each dialog and advance past
 * that animation, so the next case starts with no dialog left in the window.
 */
#include "springboard/custom_ios7_alert_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/device/device_identity.h"
#include "platform/foundation/log.h"
#include "platform/uikit/ca_layer.h"
#include "platform/uikit/ui_application.h"
#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_keyboard.h"
#include "platform/uikit/ui_motion_effect.h"
#include "platform/uikit/orientation.h"
#include "platform/uikit/ui_window.h"
#include "tests/springboard/module_world.h"

namespace {

using namespace sb_test;
constexpr double kPi = std::numbers::pi;

class DialogContainer : public ModuleWorld {
 protected:
  // The identity is set before start, so the module sees the 768 by 1024 screen that every
  // expected frame below is computed from.
  void SetUp() override {
    ModuleWorld::SetUp();
    device::setIdentity({.model = "iPad", .screenWidth = 768, .screenHeight = 1024});
    start({});
  }
  // A dialog with content of `size`, shown in the topmost window.
  static objc::Ref<CustomIOS7AlertView> show(CGSize size, std::vector<std::string> titles,
                                             objc::id parent = nullptr) {
    auto content = objc::make<UIView>();
    objc::send(content, sel_initWithFrame, CGRect{0, 0, size.width, size.height});
    auto dialog = objc::make<CustomIOS7AlertView>();
    objc::send(dialog, sel_initWithParentView, parent);
    objc::send(dialog, sel_setContainerView, content.get());
    objc::send(dialog, sel_setButtonTitles, std::move(titles));
    objc::send(dialog, sel_show);
    return dialog;
  }
  static UIView* panel(const CustomIOS7AlertView* dialog) {
    // dialogView holds the centred panel. The dialog itself is the full-screen backdrop that
    // contains it, as the separate frame checks below show.
    return static_cast<UIView*>(dialog->dialogView.get());
  }
  static CALayer* layer(UIView* view) { return CALayer::of(view); }
  static double turn(UIView* view) {
    // Reads the z rotation by key path rather than from the matrix, so the result is an angle in
    // radians that can be compared with the cases' multiples of kPi.
    return objc::send(view, sel_valueForKeyPath, std::string("layer.transform.rotation.z"))
        .doubleValue();
  }
  static std::vector<UIButton*> buttons(UIView* panel) {
    std::vector<UIButton*> result;
    for (const auto& view : panel->subviews)
      if (auto* b = objc::cast<UIButton>(view.get())) result.push_back(b);
    return result;
  }
  // The last live window is taken as the topmost one. A dialog shown without a parent view is
  // expected to be attached there.
  static UIWindow* topWindow() { return UIApplication::shared()->liveWindows().back(); }
  static double backdropAlpha(const CustomIOS7AlertView* dialog) {
    auto* color = objc::cast<UIColor>(dialog->backgroundColor.get());
    // -1 marks a backdrop whose background is not a UIColor, so it can never match a real alpha
    // between 0 and 1.
    return color ? color->alpha : -1;
  }
};

TEST_F(DialogContainer, LaysOutThePanelAndItsButtonsForTheTitlesAndTheOrientation) {
  struct Case {
    const char* name;
    CGSize content;
    std::vector<std::string> titles;
    long orientation;  // the device's
    CGRect backdrop, panel;
    double buttonWidth;
    bool spacerLine;
    double rotation;
  };
  // The panel centres the content plus a 50 point button row and a 1 point spacer. With one button
  // the height is 240+50+1=291, x=(768-240)/2=264 and y=(1024-291)/2=366.5. With no buttons,
  // neither row nor spacer is added, giving y=(1024-240)/2=392. In landscape the screen is
  // 1024×768, so a 300×201 panel sits at (362, 283.5).
  const Case cases[] = {
      {"one button",
       {240, 240},
       {"Cancel"},
       UIDeviceOrientationPortrait,
       {0, 0, 768, 1024},
       {264, 366.5, 240, 291},
       240,
       true,
       0},
      {"three buttons share the width",
       {240, 240},
       {"A", "B", "C"},
       UIDeviceOrientationPortrait,
       {0, 0, 768, 1024},
       {264, 366.5, 240, 291},
       80,
       true,
       0},
      {"no buttons: the content's size",
       {240, 240},
       {},
       UIDeviceOrientationPortrait,
       {0, 0, 768, 1024},
       {264, 392, 240, 240},
       0,
       false,
       0},
      {"landscape swaps the screen",
       {300, 150},
       {"Close"},
       UIDeviceOrientationLandscapeRight,
       {0, 0, 1024, 768},
       {362, 283.5, 300, 201},
       300,
       true,
       -kPi / 2},
      {"upside down",
       {300, 150},
       {"Close"},
       UIDeviceOrientationPortraitUpsideDown,
       {0, 0, 768, 1024},
       {234, 411.5, 300, 201},
       300,
       true,
       kPi},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The orientation is set before show, so the expected backdrop and rotation are those in force
    // when the dialog appears.
    ui::orientation::rotate(c.orientation);
    auto dialog = show(c.content, c.titles);
    UIView* p = panel(dialog.get());
    EXPECT_EQ(dialog->frame, c.backdrop);
    EXPECT_EQ(p->frame, c.panel);
    EXPECT_NEAR(turn(dialog.get()), c.rotation, 1e-9);
    std::vector<UIButton*> row = buttons(p);
    ASSERT_EQ(row.size(), c.titles.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
      EXPECT_EQ(row[i]->tag, static_cast<long>(i));
      EXPECT_EQ(row[i]->currentTitle(), c.titles[i]);
      // Buttons split the panel width evenly (240/3=80 each), are placed left to right by index
      // and fill the bottom 50 points.
      EXPECT_EQ(row[i]->frame,
                (CGRect{i * c.buttonWidth, c.panel.size.height - 50, c.buttonWidth, 50}));
    }
    // The spacer line sits right above the buttons; the content at the top.
    EXPECT_EQ(p->subviews.size(), row.size() + 1 + (c.spacerLine ? 1 : 0));
    if (c.spacerLine) {
      // subviews[0] is the spacer, 1 point tall, directly above the buttons at height-51 and as
      // wide as the panel.
      EXPECT_EQ(p->subviews[0]->frame,
                (CGRect{0, c.panel.size.height - 51, c.panel.size.width, 1}));
    }
    EXPECT_EQ(dialog->superview.get(), topWindow());
    objc::send(dialog, sel_close);
    // Stepping past the 0.2 second close removes this dialog before the next case shows another.
    advance(0.2);
  }
}

TEST_F(DialogContainer, GrowsInAndShrinksAwayOnceWithoutTurningThePanel) {
  ui::orientation::rotate(UIDeviceOrientationLandscapeLeft);
  auto dialog = show({240, 240}, {"Cancel"});
  UIView* p = panel(dialog.get());
  EXPECT_EQ(layer(p)->opacity(), 1);
  EXPECT_EQ(layer(p)->transform, CATransform3DMakeScale(1, 1, 1));
  EXPECT_NEAR(backdropAlpha(dialog.get()), 0.4, 1e-12);
  EXPECT_TRUE(layer(p)->shouldRasterize);
  EXPECT_EQ(layer(p)->cornerRadius, 7);

  // close sets the end values at once: the transform and opacity are already final right after the
  // call, before any time passes.
  objc::send(dialog, sel_close);
  // The panel shrinks from no rotation, whatever the container's turn, and no
  // value of its transform is undefined.
  const CATransform3D closing = layer(p)->transform;
  EXPECT_EQ(closing, CATransform3DMakeScale(0.6, 0.6, 1));
  EXPECT_EQ(layer(p)->opacity(), 0);
  EXPECT_EQ(backdropAlpha(dialog.get()), 0);
  // At 0.19 seconds the dialog is still attached. The remaining 0.01 completes the 0.2 second
  // close, after which it has no superview and no subviews.
  advance(0.19);
  EXPECT_EQ(dialog->superview.get(), topWindow());
  objc::send(dialog, sel_close);  // a second close changes nothing
  EXPECT_EQ(layer(p)->transform, closing);
  advance(0.01);
  EXPECT_FALSE(dialog->superview);
  EXPECT_TRUE(dialog->subviews.empty());
}

TEST_F(DialogContainer, TellsTheDelegateThenTheCallbackAndClosesItselfByDefault) {
  class Recorder : public NSObject {
   public:
    static objc::Class* cls() {
      // The class is defined once, on the first call. It registers only the button delegate
      // method, which appends the tapped index to heard.
      static objc::Class* c =
          objc::defineClass<Recorder>("TestDialogDelegate", NSObject::cls(), [](objc::Class* k) {
            k->addMethod(
                sel_customIOS7dialogButtonTouchUpInside_clickedButtonAtIndex,
                +[](objc::id self, objc::SEL, objc::id, long index) {
                  static_cast<Recorder*>(self)->heard.push_back("delegate " +
                                                                std::to_string(index));
                });
          });
      return c;
    }
    std::vector<std::string> heard;
  };
  auto recorder = objc::make<Recorder>();
  auto dialog = show({240, 240}, {"A", "B", "C"});
  objc::send(dialog, sel_setDelegate, recorder.get());
  // The handler is expected to run after the delegate, so heard must read delegate then callback
  // for the same index.
  objc::send(dialog, sel_setOnButtonTouchUpInside,
             CustomIOS7AlertViewButtonHandler([&](objc::id alert, long index) {
               EXPECT_EQ(alert, dialog.get());
               recorder->heard.push_back("callback " + std::to_string(index));
             }));
  ASSERT_TRUE(buttons(panel(dialog.get()))[2]->tap());
  EXPECT_EQ(recorder->heard, (std::vector<std::string>{"delegate 2", "callback 2"}));
  EXPECT_EQ(dialog->superview.get(), topWindow());  // that delegate does not close it

  // This dialog has neither delegate nor handler, so the default handling logs the click and then
  // closes it.
  auto own = show({240, 240}, {"A", "B"});
  ASSERT_TRUE(buttons(panel(own.get()))[1]->tap());
  // The index, then the tapped button's tag, which is its index.
  EXPECT_EQ(ns::loggedLines().back(), "Button Clicked! 1, 1");
  advance(0.2);
  EXPECT_FALSE(own->superview);
}

TEST_F(DialogContainer, RisesAboveTheKeyboardByItsBeginFrame) {
  struct Case {
    long orientation;  // the device's
    CGRect keyboardBegin;
    double panelY;
  };
  // The panel is centred in the space above the keyboard: in portrait, (1024-264-291)/2=234.5. In
  // landscape the begin frame is in portrait screen coordinates, so its width of 352 is subtracted
  // from the 768-point height: (768-352-291)/2=62.5.
  const Case cases[] = {
      {UIDeviceOrientationPortrait, {0, 1024, 768, 264}, (1024 - 264 - 291) / 2.0},
      {UIDeviceOrientationLandscapeRight, {0, 0, 352, 1024}, (768 - 352 - 291) / 2.0},
  };
  for (const Case& c : cases) {
    ui::orientation::rotate(c.orientation);
    auto dialog = show({240, 240}, {"Cancel"});
    const double centredY = panel(dialog.get())->frame.origin.y;
    auto& center = ns::NotificationCenter::defaultCenter();
    center.post(UIKeyboardWillShowNotification, {},
                {{UIKeyboardFrameBeginUserInfoKey, NSStringFromCGRect(c.keyboardBegin)}});
    EXPECT_EQ(panel(dialog.get())->frame.origin.y, c.panelY);
    // Hiding the keyboard puts the panel back at the centred position recorded before the keyboard
    // appeared.
    center.post(UIKeyboardWillHideNotification);
    EXPECT_EQ(panel(dialog.get())->frame.origin.y, centredY);
    objc::send(dialog, sel_close);
    advance(0.2);
  }
}

TEST_F(DialogContainer, TurnsThePanelWithTheStatusBarOnlyWithoutAParentView) {
  auto onTop = show({240, 240}, {"Cancel"});
  auto host = objc::make<UIView>();
  objc::send(host, sel_initWithFrame, CGRect{0, 0, 500, 500});
  auto inHost = show({240, 240}, {"Cancel"}, host.get());
  EXPECT_EQ(inHost->superview.get(), host.get());
  // Even inside a 500×500 host, the backdrop takes the screen's size rather than the host's.
  EXPECT_EQ(inHost->frame, (CGRect{0, 0, 768, 1024}));

  // Only the dialog shown without a parent follows the status bar. Its panel turns by pi/2, while
  // the hosted one keeps an identity scale transform.
  ui::orientation::rotate(UIDeviceOrientationLandscapeLeft);
  EXPECT_NEAR(turn(panel(onTop.get())), kPi / 2, 1e-9);
  EXPECT_EQ(layer(panel(inHost.get()))->transform, CATransform3DMakeScale(1, 1, 1));
  ui::orientation::rotate(UIDeviceOrientationPortrait);
  EXPECT_NEAR(turn(panel(onTop.get())), 0, 1e-9);
}

TEST_F(DialogContainer, TiltsThePanelOnlyWhereFoundationIsNewerThanIOS61) {
  struct Case {
    const char* systemVersion;
    bool tilts;
  };
  // 8.4 and 7.0 count as newer than 6.1 and get one group of two tilt effects. 6.1 gets none.
  for (const Case c : {Case{"8.4", true}, Case{"7.0", true}, Case{"6.1", false}}) {
    SCOPED_TRACE(c.systemVersion);
    device::setIdentity({.model = "iPad", .systemVersion = c.systemVersion});
    auto dialog = objc::make<CustomIOS7AlertView>();
    // This uses plain init with no content or titles rather than the fixture's show, since only
    // the panel's motion effects are inspected.
    objc::send(dialog, sel_init);
    objc::send(dialog, sel_setUseMotionEffects, true);
    objc::send(dialog, sel_show);
    const auto& effects = panel(dialog.get())->motionEffects;
    ASSERT_EQ(effects.size(), c.tilts ? 1u : 0u);
    if (!c.tilts) continue;
    auto* group = objc::cast<UIMotionEffectGroup>(effects[0].get());
    ASSERT_TRUE(group);
    ASSERT_EQ(group->motionEffects.size(), 2u);
    auto* x = objc::cast<UIInterpolatingMotionEffect>(group->motionEffects[0].get());
    auto* y = objc::cast<UIInterpolatingMotionEffect>(group->motionEffects[1].get());
    EXPECT_EQ(x->keyPath, "center.x");
    EXPECT_EQ(x->type, UIInterpolatingMotionEffectTypeTiltAlongHorizontalAxis);
    EXPECT_EQ(y->keyPath, "center.y");
    EXPECT_EQ(y->type, UIInterpolatingMotionEffectTypeTiltAlongVerticalAxis);
    EXPECT_EQ(x->minimumRelativeValue.doubleValue(), -10);
    EXPECT_EQ(y->maximumRelativeValue.doubleValue(), 10);
  }
}

}  // namespace
