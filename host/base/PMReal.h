/*
 * Wraps a double that converts implicitly both ways, so arithmetic and ordering run on plain
 * doubles while == and != go through a tolerance.
 */
#pragma once
#include <cmath>

// A real number as the host keeps it; equality allows for rounding noise.
class PMReal {
 public:
  constexpr PMReal() = default;
  constexpr PMReal(double v) : v_(v) {}
  constexpr operator double() const { return v_; }
  constexpr double GetValue() const { return v_; }
  PMReal& operator+=(PMReal o) { v_ += o.v_; return *this; }
  PMReal& operator-=(PMReal o) { v_ -= o.v_; return *this; }
  PMReal& operator*=(PMReal o) { v_ *= o.v_; return *this; }
  PMReal& operator/=(PMReal o) { v_ /= o.v_; return *this; }
  // The tolerance is absolute, so equality does not chain: 0 equals 6e-9 and 6e-9 equals 1.2e-8,
  // but 0 differs from 1.2e-8.
  friend bool operator==(PMReal a, PMReal b) { return std::fabs(a.v_ - b.v_) < 1e-8; }
  friend bool operator!=(PMReal a, PMReal b) { return !(a == b); }
  // The double and int overloads keep mixed comparisons from being ambiguous between converting
  // either side.
  friend bool operator==(PMReal a, double b) { return a == PMReal(b); }
  friend bool operator!=(PMReal a, double b) { return !(a == PMReal(b)); }
  friend bool operator==(PMReal a, int b) { return a == PMReal(b); }
  friend bool operator!=(PMReal a, int b) { return !(a == PMReal(b)); }

 private:
  double v_ = 0.0;
};
