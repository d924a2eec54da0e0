/*
 * Points, rectangles and affine transforms built on PMReal, so comparing points or rectangles
 * inherits its tolerance. Matrices act on points as row vectors, which is why Then composes in
 * reading order: the left operand applies first.
 */
#pragma once
#include "host/base/PMReal.h"

struct PMPoint {
  PMReal x, y;
  PMPoint() = default;
  PMPoint(PMReal x_, PMReal y_) : x(x_), y(y_) {}
  friend bool operator==(const PMPoint& a, const PMPoint& b) { return a.x == b.x && a.y == b.y; }
};

// A rectangle in page coordinates, y downwards.
struct PMRect {
  PMReal left, top, right, bottom;
  PMRect() = default;
  PMRect(PMReal l, PMReal t, PMReal r, PMReal b) : left(l), top(t), right(r), bottom(b) {}
  PMReal Left() const { return left; }
  PMReal Top() const { return top; }
  PMReal Right() const { return right; }
  PMReal Bottom() const { return bottom; }
  // Nothing orders the edges, so the width is negative when right lies left of left.
  PMReal Width() const { return right - left; }
  PMReal Height() const { return bottom - top; }
  friend bool operator==(const PMRect& a, const PMRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  }
  friend bool operator!=(const PMRect& a, const PMRect& b) { return !(a == b); }
};

// Affine transform [a b c d tx ty]: x' = a x + c y + tx, y' = b x + d y + ty.
struct PMMatrix {
  PMReal a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  PMMatrix() = default;
  PMMatrix(PMReal a_, PMReal b_, PMReal c_, PMReal d_, PMReal tx_, PMReal ty_)
      : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_) {}
  static PMMatrix Scale(PMReal sx, PMReal sy) { return PMMatrix(sx, 0, 0, sy, 0, 0); }
  static PMMatrix Translate(PMReal x, PMReal y) { return PMMatrix(1, 0, 0, 1, x, y); }
  PMPoint Transform(const PMPoint& p) const {
    return PMPoint(a * p.x + c * p.y + tx, b * p.x + d * p.y + ty);
  }
  // this, then m
  PMMatrix Then(const PMMatrix& m) const {
    // Order matters: Scale(2, 2).Then(Translate(10, 0)) takes (1, 1) to (12, 2), while the
    // translation followed by the scale gives (22, 2).
    return PMMatrix(a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c, c * m.b + d * m.d,
                    tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty);
  }
  PMReal GetXScale() const;
  PMReal GetYScale() const;
};

// The length of the transformed unit x vector (a, b), so rotation does not change it and a
// mirror's sign is lost: a = 0, b = -2 gives 2.
inline PMReal PMMatrix::GetXScale() const { return PMReal(std::sqrt(double(a * a + b * b))); }
inline PMReal PMMatrix::GetYScale() const { return PMReal(std::sqrt(double(c * c + d * d))); }
