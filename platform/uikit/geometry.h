// Plain value types of the drawing and text systems.
//
//   CGRect cover{0, 0, 1140, 1280};
//   cover.size.width;                           // 1140
//   NSRange atEnd{text.size(), 0};              // an insertion point
#pragma once

struct CGPoint {
  double x = 0;
  double y = 0;
  bool operator==(const CGPoint&) const = default;
};

struct CGSize {
  double width = 0;
  double height = 0;
  bool operator==(const CGSize&) const = default;
};

struct CGRect {
  CGPoint origin;
  CGSize size;
  CGRect() = default;
  CGRect(double x, double y, double width, double height) : origin{x, y}, size{width, height} {}
  bool operator==(const CGRect&) const = default;
};

// A span of UTF-16 code units, as text ranges count on the platform.
struct NSRange {
  unsigned long location = 0;
  unsigned long length = 0;
  bool operator==(const NSRange&) const = default;
};
