// Median time per EPS measurement with the interpreter kept alive.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "host/interp/Interpreter.h"

int main(int argc, char** argv) {
  // At least one job, since the median, minimum and maximum below read from the vector without
  // checking for an empty one.
  int jobs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  // The path fills a 100 by 50 rectangle from (395, 400) to (495, 450), with text below it. The
  // painted area is thus far smaller than the declared 1000 by 1000 box.
  const std::string eps =
      "%!PS-Adobe 2.0 EPSF-1.2 \n%%BoundingBox: 0 0 1000 1000\n400 400 translate\n"
      "-5 0 moveto 95 0 lineto 95 50 lineto -5 50 lineto closepath fill\n"
      "/Helvetica 10 selectfont 0 -12 moveto (5901234123457) show\n";
  auto& gs = host::Interpreter::Instance();
  PMRect bounds;
  bool empty = false;
  auto start = std::chrono::steady_clock::now();
  // Timed apart because this call also bears the interpreter's start-up, which would distort the
  // figures of the loop.
  host::InterpreterResult first = gs.MeasureEPS(eps, &bounds, &empty);
  double startup = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (!first.ok) {
    std::fprintf(stderr, "measuring failed: %s\n", first.errorMessage.c_str());
    return 1;
  }
  std::vector<double> ms;
  for (int i = 0; i < jobs; ++i) {
    auto t = std::chrono::steady_clock::now();
    host::InterpreterResult r = gs.MeasureEPS(eps, &bounds, &empty);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count());
    if (!r.ok) {
      std::fprintf(stderr, "measuring failed: %s\n", r.errorMessage.c_str());
      return 1;
    }
  }
  // Once sorted, the ends are the minimum and maximum. With an even count the upper middle value
  // is taken: index 100 of 200.
  std::sort(ms.begin(), ms.end());
  std::printf("first measurement (with start-up): %.2f ms\n", startup);
  std::printf("median per measurement over %d jobs: %.3f ms (min %.3f, max %.3f)\n", jobs, ms[ms.size() / 2], ms.front(),
              ms.back());
  std::printf("bounds: %.3f %.3f %.3f %.3f\n", double(bounds.left), double(bounds.top), double(bounds.right),
              double(bounds.bottom));
  return 0;
}
