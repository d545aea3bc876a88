/*
 * Builds 4×4 layer transforms, combines them and reads rotation and scale back out. Points are row
 * vectors, so in a product the left factor applies first. The constructors start from the identity
 * that the struct's member defaults give and set only the entries they change. CATransform3DScale
 * is built on Concat. The affine conversions copy the six 2-D entries into and out of the
 * upper-left block and the translation row.
 */
#include "platform/uikit/ca_transform.h"

#include <cmath>

CATransform3D CATransform3DMakeScale(double sx, double sy, double sz) {
  CATransform3D t;
  t.m11 = sx;
  t.m22 = sy;
  t.m33 = sz;
  return t;
}

CATransform3D CATransform3DMakeRotation(double angle, double x, double y, double z) {
  const double length = std::sqrt(x * x + y * y + z * z);
  // A zero, infinite or NaN length gives the identity instead of a matrix full of NaN from the
  // division below.
  if (length == 0 || !std::isfinite(length)) return CATransform3DIdentity;
  x /= length;
  y /= length;
  z /= length;
  // This is Rodrigues' rotation laid out for row vectors. For π/2 about (0, 0, 1): c = 0, s = 1, k
  // = 1, so m12 = 1 and m21 = -1.
  const double c = std::cos(angle), s = std::sin(angle), k = 1 - c;
  CATransform3D t;
  t.m11 = c + k * x * x;
  t.m12 = k * x * y + s * z;
  t.m13 = k * x * z - s * y;
  t.m21 = k * x * y - s * z;
  t.m22 = c + k * y * y;
  t.m23 = k * y * z + s * x;
  t.m31 = k * x * z + s * y;
  t.m32 = k * y * z - s * x;
  t.m33 = c + k * z * z;
  return t;
}

CATransform3D CATransform3DConcat(const CATransform3D& a, const CATransform3D& b) {
  const double A[4][4] = {{a.m11, a.m12, a.m13, a.m14},
                          {a.m21, a.m22, a.m23, a.m24},
                          {a.m31, a.m32, a.m33, a.m34},
                          {a.m41, a.m42, a.m43, a.m44}};
  const double B[4][4] = {{b.m11, b.m12, b.m13, b.m14},
                          {b.m21, b.m22, b.m23, b.m24},
                          {b.m31, b.m32, b.m33, b.m34},
                          {b.m41, b.m42, b.m43, b.m44}};
  double R[4][4] = {};
  // R = A × B, row of A by column of B. With p × A × B, `a` acts on the point before `b`.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      for (int k = 0; k < 4; ++k) R[i][j] += A[i][k] * B[k][j];
  return {R[0][0], R[0][1], R[0][2], R[0][3], R[1][0], R[1][1], R[1][2], R[1][3],
          R[2][0], R[2][1], R[2][2], R[2][3], R[3][0], R[3][1], R[3][2], R[3][3]};
}

CATransform3D CATransform3DScale(const CATransform3D& t, double sx, double sy, double sz) {
  // The scale goes on the left, so it applies before `t`.
  return CATransform3DConcat(CATransform3DMakeScale(sx, sy, sz), t);
}

// atan2 of the first row gives a result in (-π, π] that the row's length does not change. A scale
// of 1.3 then a quarter turn leaves m11 = 0 and m12 = 1.3, which gives π/2.
double CATransform3DGetRotationZ(const CATransform3D& t) { return std::atan2(t.m12, t.m11); }
// The length of the first row's x, y and z entries. For that same matrix it is 1.3.
double CATransform3DGetScaleX(const CATransform3D& t) { return std::hypot(t.m11, t.m12, t.m13); }
double CATransform3DGetScaleY(const CATransform3D& t) { return std::hypot(t.m21, t.m22, t.m23); }

CGAffineTransform CGAffineTransformMakeRotation(double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  // Uses the same layout as a rotation about z in CATransform3DMakeRotation: b = s and c = -s.
  return {c, s, -s, c, 0, 0};
}

CATransform3D CATransform3DMakeAffineTransform(const CGAffineTransform& t) {
  CATransform3D r;
  r.m11 = t.a;
  r.m12 = t.b;
  r.m21 = t.c;
  r.m22 = t.d;
  // Translation sits in the fourth row because points are row vectors.
  r.m41 = t.tx;
  r.m42 = t.ty;
  return r;
}

CGAffineTransform CATransform3DGetAffineTransform(const CATransform3D& t) {
  // Reads only the 2-D entries; z and perspective entries are dropped.
  return {t.m11, t.m12, t.m21, t.m22, t.m41, t.m42};
}
