/*
 * Tests the CATransform3D helpers: rotation, scale and concatenation, plus round trips with affine
 * transforms. It also checks that a view's layer mirrors the view's alpha and transform and
 * answers key paths. The remaining checks look up the Foundation version for each system version
 * and confirm that Activator's classes appear only after its library is loaded.
 */
#include "platform/uikit/ca_layer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/activator/la_activator.h"
#include "platform/foundation/foundation_version.h"
#include "platform/uikit/ui_view.h"

namespace {

constexpr double kPi = std::numbers::pi;

TEST(Transform, RotationAboutZReadsBackWhateverTheScale) {
  // 3π/2 reads back as an equivalent angle, so the checks compare cosine and sine rather than the
  // angle itself.
  for (double angle : {0.0, kPi / 2, kPi, -kPi / 2, 3 * kPi / 2}) {
    SCOPED_TRACE(angle);
    // The 0.6 scale is applied on top of the rotation, and the rotation and both scales must still
    // read back separately.
    const CATransform3D t =
        CATransform3DScale(CATransform3DMakeRotation(angle, 0, 0, 1), 0.6, 0.6, 1);
    EXPECT_NEAR(std::cos(CATransform3DGetRotationZ(t)), std::cos(angle), 1e-12);
    EXPECT_NEAR(std::sin(CATransform3DGetRotationZ(t)), std::sin(angle), 1e-12);
    EXPECT_NEAR(CATransform3DGetScaleX(t), 0.6, 1e-12);
    EXPECT_NEAR(CATransform3DGetScaleY(t), 0.6, 1e-12);
  }
}

TEST(Transform, AnAxisWithoutDirectionGivesTheIdentityNeverNaN) {
  // A zero-length axis, or one containing NaN, yields the identity rather than a matrix of NaN.
  EXPECT_EQ(CATransform3DMakeRotation(3 * kPi / 2, 0, 0, 0), CATransform3DIdentity);
  EXPECT_EQ(CATransform3DMakeRotation(1, NAN, 0, 1), CATransform3DIdentity);
  // An unnormalised axis is normalised.
  const CATransform3D t = CATransform3DMakeRotation(kPi / 2, 0, 0, 5);
  EXPECT_NEAR(CATransform3DGetRotationZ(t), kPi / 2, 1e-12);
}

TEST(Transform, ConcatAppliesTheFirstFirstAndAffineTransformsRoundTrip) {
  const CATransform3D scale = CATransform3DMakeScale(2, 3, 1);
  const CATransform3D turn = CATransform3DMakeRotation(kPi / 2, 0, 0, 1);
  // The point (1, 0): scaled to (2, 0), then turned to (0, 2).
  const CATransform3D both = CATransform3DConcat(scale, turn);
  EXPECT_NEAR(both.m11, 0, 1e-12);
  EXPECT_NEAR(both.m12, 2, 1e-12);
  const CGAffineTransform affine = CGAffineTransformMakeRotation(kPi / 3);
  // The affine part must survive conversion into 3D and back exactly.
  EXPECT_EQ(CATransform3DGetAffineTransform(CATransform3DMakeAffineTransform(affine)), affine);
}

TEST(Layer, AViewsOpacityIsItsAlphaAndItsTransformItsLayers) {
  auto view = objc::make<UIView>();
  objc::send(view, sel_initWithFrame, CGRect{0, 0, 10, 10});
  auto layer = objc::send(view, sel_layer);
  // Repeated calls return the same layer object.
  EXPECT_EQ(layer.get(), objc::send(view, sel_layer).get());  // one layer per view
  objc::send(layer, sel_setOpacity, 0.25);
  EXPECT_EQ(view->alpha, 0.25);
  objc::send(view, sel_setTransform, CGAffineTransformMakeRotation(kPi));
  EXPECT_NEAR(objc::send(view, sel_valueForKeyPath, std::string("layer.transform.rotation.z"))
                  .doubleValue(),
              kPi, 1e-12);
  // A key path the view does not answer gives a none value.
  EXPECT_TRUE(objc::send(view, sel_valueForKeyPath, std::string("layer.bounds")).isNone());
}

TEST(FoundationVersion, FollowsTheSystemVersion) {
  struct Case {
    const char* system;
    double foundation;
  };
  // 6.1.3 maps like 6.1, 9.0 like 8.4, and 5.1 and an unparsable version both give 992.0.
  const Case cases[] = {{"6.1", 993.0},   {"6.1.3", 993.0}, {"7.0", 1047.20}, {"8.0", 1140.11},
                        {"8.4", 1144.17}, {"5.1", 992.0},   {"9.0", 1144.17}, {"garbage", 992.0}};
  for (const Case& c : cases)
    EXPECT_EQ(ns::foundationVersionFor(c.system), c.foundation) << c.system;
}

TEST(Activator, ItsClassesExistOnlyOnceTheLibraryIsLoaded) {
  EXPECT_FALSE(objc::getClass("LAActivator"));
  // Before loading, the gesture is not carried out at all.
  EXPECT_FALSE(activator::performGesture("com.example.flash").done());
  activator::loadLibrary();
  EXPECT_TRUE(objc::getClass("LAActivator"));
  // Once loaded, the same gesture is refused because no listener with that name exists.
  EXPECT_EQ(activator::performGesture("com.example.flash").refusal,
            "no Activator listener com.example.flash");
}

}  // namespace
