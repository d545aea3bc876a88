// Transforms of views and layers: the 3-D transform of a layer and the 2-D
// affine transform of a view, with the platform's row-vector convention
// (a point p becomes p × M, so CATransform3DConcat(a, b) applies a first).
//
//   CATransform3D grown = CATransform3DMakeScale(1.3, 1.3, 1);
//   CATransform3D turned = CATransform3DMakeRotation(M_PI / 2, 0, 0, 1);
//   CATransform3DGetRotationZ(CATransform3DConcat(grown, turned));   // π/2
//   CGAffineTransform quarter = CGAffineTransformMakeRotation(M_PI / 2);
#pragma once

struct CATransform3D {
  double m11 = 1, m12 = 0, m13 = 0, m14 = 0;
  double m21 = 0, m22 = 1, m23 = 0, m24 = 0;
  double m31 = 0, m32 = 0, m33 = 1, m34 = 0;
  double m41 = 0, m42 = 0, m43 = 0, m44 = 1;
  bool operator==(const CATransform3D&) const = default;
};

inline constexpr CATransform3D CATransform3DIdentity{};

CATransform3D CATransform3DMakeScale(double sx, double sy, double sz);
// A rotation by `angle` radians about the axis (x, y, z). An axis of length
// zero has no direction: the result is the identity.
CATransform3D CATransform3DMakeRotation(double angle, double x, double y, double z);
// `a`, then `b`.
CATransform3D CATransform3DConcat(const CATransform3D& a, const CATransform3D& b);
// A scale, then `t`.
CATransform3D CATransform3DScale(const CATransform3D& t, double sx, double sy, double sz);
// The rotation about z, in (-π, π]: what the key path "transform.rotation.z" reads.
double CATransform3DGetRotationZ(const CATransform3D& t);
// The scale along x and y: "transform.scale.x", "transform.scale.y".
double CATransform3DGetScaleX(const CATransform3D& t);
double CATransform3DGetScaleY(const CATransform3D& t);

struct CGAffineTransform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  bool operator==(const CGAffineTransform&) const = default;
};

inline constexpr CGAffineTransform CGAffineTransformIdentity{};

CGAffineTransform CGAffineTransformMakeRotation(double angle);
CATransform3D CATransform3DMakeAffineTransform(const CGAffineTransform& t);
CGAffineTransform CATransform3DGetAffineTransform(const CATransform3D& t);
