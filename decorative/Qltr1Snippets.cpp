// PostScript pieces that several fills share.
#include "decorative/Qltr1Fill.h"

namespace quiltra {

std::string FrameRectangle(const char* name, const char* width, const char* height) {
  const std::string w = width, h = height;
  return std::string("/") + name + " { /" + h + " exch def /" + w + " exch def 0 0 moveto 0 " + h + " lineto " + w +
         " " + h + " lineto " + w + " 0 lineto closepath } bind def ";
}

std::string Jitter(const char* name) {
  return std::string("/") + name + " { dup rand 2147483647 div mul exch 2 div sub } bind def ";
}

std::string CoverRotation() {
  // Translate by (W sin^2 a, -(W cos a sin a + 2)), rotate by a, cover
  // W cos a + H sin a by H cos a + W sin a.
  return "tpo9 0 ne { /tpy9 tpu9 tpo9 cos mul tpo9 sin mul 2 add def /tpz9 tpu9 tpo9 sin dup mul mul def tpz9 tpy9 "
         "neg translate tpo9 rotate /tpaa9 tpu9 def /tpu9 tpu9 tpo9 cos mul tpv9 tpo9 sin mul add def /tpv9 tpv9 tpo9 "
         "cos mul tpaa9 tpo9 sin mul add def } if ";
}

}  // namespace quiltra
