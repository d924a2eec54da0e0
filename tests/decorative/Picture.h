#pragma once
// An EPS rendered by Ghostscript into a grey picture of its box with a white
// margin around it, to read what it draws pixel by pixel.
#include <string>
#include <vector>

#include "tests/harness/Harness.h"

namespace decorative_test {

struct Picture {
  int width = 0, height = 0;  // pixels, margins included
  int margin = 0;             // pixels on every side of the box
  double pixelsPerPoint = 1;
  std::vector<unsigned char> grey;  // row 0 at the top, 255 white

  unsigned char At(int x, int y) const { return grey[size_t(y) * size_t(width) + size_t(x)]; }
  // At x, y points from the box's lower-left corner.
  bool DarkAt(double x, double y) const;
  // Pixels with ink farther than a pixel outside the box.
  int InkedOutsideTheBox() const;
};

// Empty (width 0) when the EPS has no box or cannot be rendered.
Picture Render(const std::string& eps, const harness::TempDir& dir, double pixelsPerPoint, double marginPoints);

}  // namespace decorative_test
