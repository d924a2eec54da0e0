/*
 * Tests the functions that treat EPS files as text: finding the bounding box, taking the
 * PostScript out of a DOS EPS file, and escaping a string. No interpreter job is run; each input
 * is built in memory.
 */
#include <gtest/gtest.h>

#include "host/interp/Interpreter.h"

namespace {

struct BoxCase {
  const char* what;
  std::string eps;
  bool found;
  double llx, lly, urx, ury;
};

TEST(ReadBoundingBox, ReadsTheBoxLines) {
  const BoxCase cases[] = {
      {"system header, reals", "%!PS-Adobe 2.0 EPSF-1.2 \n%%BoundingBox: 0 0 141.732 56.693\nx\n", true, 0, 0, 141.732,
       56.693},
      {"trailing blank, CR line ends", "%!PS-Adobe 2.0 EPSF-1.2 \r%%BoundingBox: 0 0 200 14 \r", true, 0, 0, 200, 14},
      {"hi-res box wins", "%!\n%%BoundingBox: 0 0 101 51\n%%HiResBoundingBox: 0.5 0.25 100.5 50.75\n", true, 0.5, 0.25,
       100.5, 50.75},
      {"atend defers to the trailer", "%!\n%%BoundingBox: (atend)\nshowpage\n%%Trailer\n%%BoundingBox: -5 -6 7 8\n",
       true, -5, -6, 7, 8},
      {"no box", "%!PS-Adobe-3.0 EPSF-3.0\n0 0 moveto\n", false, 0, 0, 0, 0},
      {"a box after the header is not the file's", "%!\n0 0 moveto\n%%BoundingBox: 0 0 10 10\n", false, 0, 0, 0, 0},
      {"the header ends at EndComments", "%!\n%%EndComments\n%%BoundingBox: 0 0 10 10\n", false, 0, 0, 0, 0},
      {"comments of any kind are header", "%!\n% made by hand\n%%BoundingBox: 0 0 10 12\n0 0 moveto\n", true, 0, 0,
       10, 12},
      {"empty box", "%!\n%%BoundingBox: 0 0 0 14\n", false, 0, 0, 0, 0},
      {"too few numbers", "%!\n%%BoundingBox: 0 0 10\n", false, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // No case expects -1, so a box that was reported as found but never filled in fails the checks
    // below.
    PMRect box(-1, -1, -1, -1);
    EXPECT_EQ(host::ReadBoundingBox(c.eps, &box), c.found) << c.what;
    if (!c.found) continue;
    EXPECT_DOUBLE_EQ(box.left, c.llx) << c.what;
    // The rectangle's top holds the lower y value and its bottom the upper one, as PostScript's y
    // axis points up.
    EXPECT_DOUBLE_EQ(box.top, c.lly) << c.what;
    EXPECT_DOUBLE_EQ(box.right, c.urx) << c.what;
    EXPECT_DOUBLE_EQ(box.bottom, c.ury) << c.what;
  }
}

TEST(ReadBoundingBox, ReadsThePostScriptOfADosEpsFile) {
  std::string ps = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 1 2 3 4\n";
  std::string header(30, '\0');
  const unsigned char magic[] = {0xC5, 0xD0, 0xD3, 0xC6};
  for (int i = 0; i < 4; ++i) header[size_t(i)] = char(magic[i]);
  // Both fields are little-endian, and setting their lowest byte is enough because 30 and the
  // text's 47 bytes fit in it. The bytes after the text must not be returned.
  header[4] = 30;                // offset of the PostScript
  header[8] = char(ps.size());   // its length
  std::string file = header + ps + "preview bytes";
  EXPECT_EQ(host::PostScriptOfEPS(file), ps);
  PMRect box;
  ASSERT_TRUE(host::ReadBoundingBox(file, &box));
  EXPECT_DOUBLE_EQ(box.right, 3);
}

TEST(EscapePostScriptString, KeepsTheValueOneString) {
  EXPECT_EQ(host::EscapePostScriptString("a(b)c\\d"), "a\\(b\\)c\\\\d");
  // Bytes outside printable ASCII become three octal digits: a line feed is 10, octal 012, and
  // 0xE9 is 233, octal 351.
  EXPECT_EQ(host::EscapePostScriptString("x\ny\xE9"), "x\\012y\\351");
}

}  // namespace
