// UIEdgeInsets: distances inward from the edges of a rectangle.
//
//   UIEdgeInsets margins{18, 10, 15, 10};             // top, left, bottom, right
//   double inner = width - margins.left - margins.right;
#pragma once

struct UIEdgeInsets {
  double top = 0;
  double left = 0;
  double bottom = 0;
  double right = 0;
  bool operator==(const UIEdgeInsets&) const = default;
};
