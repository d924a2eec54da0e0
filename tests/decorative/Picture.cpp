/*
 * Turns an EPS into grey pixels by way of Ghostscript and answers questions about where ink lies.
 * Render writes the EPS to the caller's directory, has it drawn on a page widened by the margin,
 * and reads the raw PGM back. The margin and scale it stores are what the two queries use to find
 * the box again. Failures come back as a picture of width 0, so check that first.
 */
#include "tests/decorative/Picture.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "host/interp/Interpreter.h"

namespace decorative_test {

// Points count upwards but rows downwards: with height 280, margin 40 and scale 2, y = 0 lands on
// row 239.
bool Picture::DarkAt(double x, double y) const {
  int px = margin + int(std::lround(x * pixelsPerPoint)), py = height - 1 - margin - int(std::lround(y * pixelsPerPoint));
  if (px < 0 || py < 0 || px >= width || py >= height) return false;
  return At(px, py) < 128;
}

int Picture::InkedOutsideTheBox() const {
  int inked = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // With width 480 and margin 40 the box covers columns 40 to 439, and 39 and 440 are
      // tolerated.
      bool inside = x >= margin - 1 && x <= width - margin && y >= margin - 1 && y <= height - margin;
      if (!inside && At(x, y) < 255) ++inked;
    }
  return inked;
}

Picture Render(const std::string& eps, const harness::TempDir& dir, double pixelsPerPoint, double marginPoints) {
  Picture p;
  PMRect box;
  if (!host::ReadBoundingBox(eps, &box)) return p;
  std::ofstream(dir / "picture.eps", std::ios::binary) << eps;
  auto points = [](double v) { return std::to_string(v); };
  double w = double(box.Right() - box.Left()) + 2 * marginPoints, h = double(box.Bottom() - box.Top()) + 2 * marginPoints;
  auto r = harness::RunProgram(
      {"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pgmraw", "-r" + points(72 * pixelsPerPoint),
       "-dDEVICEWIDTHPOINTS=" + points(w), "-dDEVICEHEIGHTPOINTS=" + points(h), "-dFIXEDMEDIA",
       "-sOutputFile=" + (dir / "picture.pgm").string(), "-c",
       points(marginPoints - double(box.Left())) + " " + points(marginPoints - double(box.Top())) + " translate", "-f",
       (dir / "picture.eps").string(), "-c", "showpage"});
  if (!r.started || r.exitCode != 0) return p;
  std::ifstream in(dir / "picture.pgm", std::ios::binary);
  // The header's four fields, with comment lines between them.
  std::string fields[4];
  for (std::string& f : fields) {
    while (in >> std::ws && in.peek() == '#') in.ignore(1 << 20, '\n');
    in >> f;
  }
  // Exactly one byte separates header and pixels; skipping more whitespace could swallow dark
  // pixels.
  in.get();
  p.width = std::atoi(fields[1].c_str());
  p.height = std::atoi(fields[2].c_str());
  if (fields[0] != "P5" || p.width <= 0 || p.height <= 0) return Picture();
  p.margin = int(std::lround(marginPoints * pixelsPerPoint));
  p.pixelsPerPoint = pixelsPerPoint;
  p.grey.resize(size_t(p.width) * size_t(p.height));
  in.read(reinterpret_cast<char*>(p.grey.data()), std::streamsize(p.grey.size()));
  // p already has its size here, so a short read needs a fresh, empty Picture.
  if (!in) return Picture();
  return p;
}

}  // namespace decorative_test
