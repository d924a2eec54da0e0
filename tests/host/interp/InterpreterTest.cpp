#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/harness/Harness.h"
#include "host/interp/Interpreter.h"

namespace {

using host::Interpreter;
using host::InterpreterResult;

class InterpreterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new harness::TempDir;
    harness::UseFreshFolders(*dir_);
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  static Interpreter& gs() { return Interpreter::Instance(); }
  static harness::TempDir* dir_;

  // The interpreter still answers after whatever happened before.
  static void ExpectUsable() {
    InterpreterResult r = gs().Run("1 2 add =");
    EXPECT_TRUE(r.ok) << r.errorMessage;
    EXPECT_EQ(r.output, "3\n");
  }
};
harness::TempDir* InterpreterTest::dir_ = nullptr;

TEST_F(InterpreterTest, RunsAJobAndReturnsWhatItPrinted) {
  InterpreterResult r = gs().Run("(hello) print 6 7 mul ==");
  ASSERT_TRUE(r.ok) << r.errorMessage;
  EXPECT_EQ(r.output, "hello42\n");
  EXPECT_TRUE(r.errorName.empty());
}

TEST_F(InterpreterTest, ReportsPostScriptErrorsByNameAndStaysUsable) {
  struct Case {
    const char* ps;
    const char* name;
    const char* message;
  } cases[] = {
      {"[1 2] 5 get", "rangecheck", "/rangecheck in --get--"},
      {"1 0 div", "undefinedresult", "/undefinedresult in --div--"},
      {"nosuchname", "undefined", "/undefined in nosuchname"},
      {"} {", "syntaxerror", nullptr},
      // the barcode library's way: errorname and errorinfo in $error, then stop
      {"$error /errorinfo (EAN-13 must contain only digits) put $error /errorname /bwipp.ean13badCharacter put "
       "$error /command null put $error /newerror true put stop",
       "bwipp.ean13badCharacter", "bwipp.ean13badCharacter: EAN-13 must contain only digits"},
      {"stop", "stop", "the job stopped"},
  };
  int pid = 0;
  for (const auto& c : cases) {
    InterpreterResult r = gs().Run(std::string("(before) print ") + c.ps);
    EXPECT_FALSE(r.ok) << c.ps;
    EXPECT_EQ(r.errorName, c.name) << c.ps;
    if (c.message) {
      EXPECT_EQ(r.errorMessage, c.message) << c.ps;
    }
    EXPECT_EQ(r.output, "before") << c.ps;
    if (pid) {
      EXPECT_EQ(gs().ProcessId(), pid) << "an error must not restart the interpreter: " << c.ps;
    }
    pid = gs().ProcessId();
    ExpectUsable();
  }
}

TEST_F(InterpreterTest, JobsDoNotSeeEachOther) {
  int pid = gs().ProcessId();
  // Leaves definitions, stack entries, an open dictionary, a graphics state and
  // a global resource behind, then quits.
  InterpreterResult first = gs().Run(
      "/leftover 1 def userdict /leftover2 2 put 1 2 3 10 dict begin gsave 5 setlinewidth "
      "true setglobal /TslProbe 1 dict /ProcSet defineresource pop "
      "quit (not reached) print");
  EXPECT_FALSE(first.ok);
  EXPECT_EQ(first.output, "");
  if (pid) {
    EXPECT_EQ(gs().ProcessId(), pid) << "quit must only end the job";
  }
  InterpreterResult second = gs().Run(
      "/leftover where { pop (leftover ) print } if /leftover2 where { pop (leftover2 ) print } if "
      "count =only ( ) print currentlinewidth =only ( ) print /TslProbe /ProcSet resourcestatus =only");
  ASSERT_TRUE(second.ok) << second.errorMessage;
  EXPECT_EQ(second.output, "0 1.0 false");
}

TEST_F(InterpreterTest, EndlessJobIsKilledAtItsLimitAndTheNextJobRuns) {
  ExpectUsable();
  int before = gs().ProcessId();
  auto start = std::chrono::steady_clock::now();
  InterpreterResult r = gs().Run("{} loop", 0.5);
  double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.errorName, "timeout");
  EXPECT_GE(took, 0.5);
  EXPECT_LT(took, 3.0);
  EXPECT_EQ(gs().ProcessId(), 0) << "the runaway process is gone";
  ExpectUsable();
  EXPECT_NE(gs().ProcessId(), before);

  // The same for an EPS that never ends, under the default limit.
  gs().SetTimeLimit(0.5);
  PMRect bounds;
  bool empty = false;
  r = gs().MeasureEPS(harness::MakeEPS(10, 10, "{ 0 0 1 1 rectfill } loop"), &bounds, &empty);
  gs().SetTimeLimit(10);
  EXPECT_EQ(r.errorName, "timeout");
  ExpectUsable();
}

// A job that fails for the interpreter's sake is tried once more on a fresh
// process, and its message then names the interpreter; PostScript errors are
// the job's own and are neither tried again nor kept as trouble.
TEST_F(InterpreterTest, TroubleWithTheInterpreterIsTriedAgainAndNamed) {
  ExpectUsable();
  gs().TakeTrouble();
  EXPECT_FALSE(gs().Run("[1 2] 5 get").ok);
  EXPECT_EQ(gs().TakeTrouble(), "");

  auto start = std::chrono::steady_clock::now();
  InterpreterResult r = gs().Run("{} loop", 0.3);
  double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(r.errorName, "timeout");
  EXPECT_GE(took, 0.6) << "not tried twice";
  EXPECT_EQ(r.errorMessage,
            "the drawing took longer than 0.3 s, the interpreter's time limit (tried twice, the second time on a "
            "fresh interpreter)");
  EXPECT_EQ(gs().TakeTrouble(), r.errorMessage);
  EXPECT_EQ(gs().TakeTrouble(), "") << "taken once";

  // A job whose process is killed under it once still comes through.
  std::atomic<bool> done{false};
  std::thread killer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    // Read with plain calls: a file under /proc fails to read once its process is gone.
    auto read = [](const std::string& file) {
      char text[4096] = {};
      int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd >= 0 && ::read(fd, text, sizeof text - 1) < 0) text[0] = 0;
      if (fd >= 0) close(fd);
      return std::string(text);
    };
    for (auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
      std::istringstream in(read((task.path() / "children").string()));
      for (int child; in >> child;)
        if (read("/proc/" + std::to_string(child) + "/comm") == "gs\n") kill(child, SIGKILL);
    }
    done = true;
  });
  r = gs().Run("/t0 realtime def { realtime t0 sub 400 gt { exit } if } loop (survived) print", 5);
  killer.join();
  ASSERT_TRUE(done);
  EXPECT_TRUE(r.ok) << r.errorMessage;
  EXPECT_EQ(r.output, "survived");
  EXPECT_EQ(gs().TakeTrouble(), "");
  ExpectUsable();
}

TEST_F(InterpreterTest, InterpreterThatDiedIsStartedAgain) {
  ExpectUsable();
  int pid = gs().ProcessId();
  ASSERT_GT(pid, 0);
  kill(pid, SIGKILL);
  ExpectUsable();
}

TEST_F(InterpreterTest, FilesOutsideTheJobAreRefused) {
  std::filesystem::path outside = dir_->path() / "written-by-job.txt";
  std::ofstream(dir_->path() / "secret.txt") << "secret";
  const std::string secret = host::EscapePostScriptString((dir_->path() / "secret.txt").string());
  const std::string written = host::EscapePostScriptString(outside.string());
  // Ghostscript refuses renaming and deleting with ioerror, the rest with invalidfileaccess.
  const std::pair<std::string, const char*> jobs[] = {
      {"(" + written + ") (w) file dup (x) writestring closefile", "invalidfileaccess"},
      {"(" + secret + ") (r) file 10 string readstring", "invalidfileaccess"},
      {"(/etc/passwd) (r) file", "invalidfileaccess"},
      {"(" + secret + ") (moved.txt) renamefile", "ioerror"},
      {"(" + secret + ") deletefile", "ioerror"},
      {"<< /OutputFile (" + written + ") /OutputDevice /png16m >> setpagedevice showpage", "invalidfileaccess"},
  };
  for (const auto& [ps, name] : jobs) {
    InterpreterResult r = gs().Run(ps);
    EXPECT_FALSE(r.ok) << ps;
    EXPECT_EQ(r.errorName, name) << ps << ": " << r.errorMessage;
  }
  EXPECT_FALSE(std::filesystem::exists(outside));
  EXPECT_TRUE(std::filesystem::exists(dir_->path() / "secret.txt"));
  ExpectUsable();
}

// Bounds are in the placed box, y downwards; the box is 1000 x 1000 and the
// drawings start at 400,400 (PostScript coordinates), that is 400,600 in the box.
// A run taken as checked is that EPS's next run only: no job, and then
// gone; any other run or an empty EPS lets it go.
TEST_F(InterpreterTest, ARunTakenAsCheckedIsThatEPSsNextRunOnly) {
  const std::string bad = harness::MakeEPS(10, 10, "1 0 div");
  const std::string good = harness::MakeEPS(10, 10, "0 0 1 1 rectfill");
  gs().TakeRunAsChecked(bad);
  auto before = gs().GetCounts();
  EXPECT_TRUE(gs().RunEPS(bad).ok);
  EXPECT_EQ(gs().GetCounts().jobs, before.jobs);
  EXPECT_EQ(gs().RunEPS(bad).errorName, "undefinedresult");

  gs().TakeRunAsChecked(bad);
  EXPECT_TRUE(gs().RunEPS(good).ok);
  EXPECT_EQ(gs().RunEPS(bad).errorName, "undefinedresult");

  gs().TakeRunAsChecked(bad);
  gs().TakeRunAsChecked("");
  EXPECT_EQ(gs().RunEPS(bad).errorName, "undefinedresult");
}

// Definitions kept loaded: a job carrying them is sent without them, what
// they paint is still measured and rendered, no job can change them for the
// next, and a killed interpreter loads them again.
TEST_F(InterpreterTest, KeptDefinitionsAreLoadedOnceAndStillMeasured) {
  // A procedure that fills a 10 x 20 box at 3 5, padded past the length that is worth keeping.
  const std::string defs = " userdict /TslKeptBox { newpath 3 5 moveto 10 0 rlineto 0 20 rlineto -10 0 rlineto "
                           "closepath fill } bind put userdict /TslKeptPadding (" + std::string(120, 'x') + ") put ";
  gs().KeepLoaded(defs);
  const std::string eps = harness::MakeEPS(100, 100, defs + "TslKeptBox");
  for (int round = 0; round < 2; ++round) {
    auto before = gs().GetCounts();
    PMRect b;
    bool empty = true;
    InterpreterResult r = gs().MeasureEPS(eps, &b, &empty);
    ASSERT_TRUE(r.ok) << r.errorMessage;
    ASSERT_FALSE(empty) << round;
    EXPECT_NEAR(b.left, 3, 1e-3);
    EXPECT_NEAR(b.top, 75, 1e-3);
    EXPECT_NEAR(b.right, 13, 1e-3);
    EXPECT_NEAR(b.bottom, 95, 1e-3);
    auto after = gs().GetCounts();
    EXPECT_EQ(after.jobs - before.jobs, 1);
    if (round == 1) {
      EXPECT_LT(after.bytesSent - before.bytesSent, (long long)eps.size()) << "sent whole";
    }
  }
  // What a job does to them is undone with the job.
  ASSERT_TRUE(gs().RunEPS(harness::MakeEPS(100, 100, defs + "userdict /TslKeptBox {} put")).ok);
  PMRect b;
  bool empty = true;
  ASSERT_TRUE(gs().MeasureEPS(eps, &b, &empty).ok);
  EXPECT_FALSE(empty);
  kill(gs().ProcessId(), SIGKILL);
  ASSERT_TRUE(gs().MeasureEPS(eps, &b, &empty).ok);
  EXPECT_FALSE(empty);
  InterpreterResult png = gs().RenderEPS(eps, dir_->path() / "kept.png", 72);
  EXPECT_TRUE(png.ok) << png.errorMessage;

  // Definitions that fail to load are run in the job, which reports their error.
  const std::string bad = " userdict /TslKeptBad (" + std::string(120, 'y') + ") put tslNoSuchName ";
  gs().KeepLoaded(bad);
  InterpreterResult r = gs().RunEPS(harness::MakeEPS(10, 10, bad));
  EXPECT_EQ(r.errorName, "undefined");
  ExpectUsable();
}

TEST_F(InterpreterTest, MeasuresWhatAnEpsDraws) {
  struct Case {
    const char* what;
    const char* body;
    double left, top, right, bottom;
    double within = 1e-3;  // far out, the page is coarser
  } cases[] = {
      {"filled rectangle from 5 left of the origin to 95 right", "-5 0 moveto 95 0 lineto 95 50.3 lineto -5 50.3 lineto "
       "closepath fill", 395, 549.7, 495, 600},
      {"stroke: line width counts", "0 0 moveto 100 0 lineto 4 setlinewidth stroke", 400, 598, 500, 602},
      {"rectfill with numbers and with an array", "0 0 10 10 rectfill [20 -30 5 5] rectfill", 400, 590, 425, 630},
      {"rectstroke with a matrix", "2 setlinewidth 0 0 10 20 [2 0 0 1 0 0] rectstroke", 398, 579, 412, 601},
      {"scaled image is its unit square", "10 20 translate 30 40 scale 1 1 8 [1 0 0 1 0 0] {<00>} image", 410, 540,
       440, 580},
      {"rotated user space", "45 rotate 0 0 10 10 rectfill", 400 - 7.0710678, 600 - 14.1421356, 400 + 7.0710678, 600},
      {"only what the clip lets through", "0 0 10 10 rectclip -100 -100 300 300 rectfill", 400, 590, 410, 600},
      {"drawing outside the box is seen", "-450 0 10 10 rectfill", -50, 590, -40, 600},
      {"the EPS's showpage is harmless", "0 0 1 1 rectfill showpage 2 2 1 1 rectfill", 400, 597, 403, 600},
      // Measured again on larger pages.
      {"drawing far beyond the box is seen", "0 0 40010.3 10 rectfill", 400, 590, 40410.3, 600, 0.01},
      {"drawing far below and left is seen", "-70000.6 -9000 10 10 rectfill", -69600.6, 9590, -69590.6, 9600,
       0.01},
  };
  for (const auto& c : cases) {
    PMRect b(-1, -1, -1, -1);
    bool empty = true;
    InterpreterResult r =
        gs().MeasureEPS(harness::MakeEPS(1000, 1000, std::string("400 400 translate ") + c.body), &b, &empty);
    ASSERT_TRUE(r.ok) << c.what << ": " << r.errorMessage;
    EXPECT_FALSE(empty) << c.what;
    EXPECT_NEAR(b.left, c.left, c.within) << c.what;
    EXPECT_NEAR(b.top, c.top, c.within) << c.what;
    EXPECT_NEAR(b.right, c.right, c.within) << c.what;
    EXPECT_NEAR(b.bottom, c.bottom, c.within) << c.what;
  }
}

TEST_F(InterpreterTest, MeasuresTextByItsGlyphOutlines) {
  PMRect h, hg;
  bool empty = true;
  const char* setup = "/Helvetica 100 selectfont 400 400 moveto ";
  ASSERT_TRUE(gs().MeasureEPS(harness::MakeEPS(1000, 1000, std::string(setup) + "(H) show"), &h, &empty).ok);
  ASSERT_FALSE(empty);
  // Helvetica's H stands on the base line, about 72 units high, with side bearings.
  EXPECT_NEAR(h.bottom, 600, 0.5);
  EXPECT_NEAR(h.top, 600 - 71.8, 1.5);
  EXPECT_GT(h.left, 400);
  EXPECT_LT(h.right, 400 + 72.2);
  ASSERT_TRUE(gs().MeasureEPS(harness::MakeEPS(1000, 1000, std::string(setup) + "(Hg) 10 0 3 -1 roll ashow"), &hg,
                              &empty).ok);
  EXPECT_GT(hg.bottom, 610) << "g descends below the base line";
  EXPECT_GT(hg.right, h.right + 40) << "the second glyph and the extra spacing widen the text";
}

// Checking and measuring jobs do not draw glyphs; text still moves the
// current point where the operators leave it, and fails as they fail.
TEST_F(InterpreterTest, TextLeavesTheCurrentPointWhereTheOperatorsDoInEveryJob) {
  const std::string font = "/Helvetica 10 selectfont ";
  // A Type 3 font whose glyph is a square a little narrower than its width.
  const std::string type3 =
      "8 dict begin /FontType 3 def /FontMatrix [0.01 0 0 0.01 0 0] def /FontBBox [0 0 100 100] def "
      "/Encoding 256 array def 0 1 255 { Encoding exch /sq put } for "
      "/BuildChar { pop pop 120 0 0 0 100 100 setcachedevice 0 0 100 100 rectfill } def "
      "currentdict end /TslSquares exch definefont 12 scalefont setfont ";
  const std::string cases[] = {
      font + "10 20 moveto (Hello, World) show",
      font + "10 20 moveto 30 rotate 1.5 -0.25 (Hg) ashow",
      font + "10 20 moveto 2 0 32 (a b c) widthshow",
      font + "10 20 moveto 2 1 32 0.5 0 (a b c) awidthshow",
      font + "newpath 0 0 moveto 5 5 lineto 2 1 scale (x) show (yz) show",
      type3 + "0 0 moveto (abc) show 1 0 (de) ashow",
      // copies of Helvetica at 10 points: with "a" drawn as W, with widths of its own
      "/Helvetica findfont dup length dict copy dup /FontMatrix [0.01 0 0 0.01 0 0] put "
      "dup /Encoding 2 copy get dup length array copy dup 97 /W put put "
      "/TslW exch definefont setfont 0 0 moveto (aab) show 1 0 (ab) ashow",
      "/Helvetica findfont dup length dict copy dup /FontMatrix [0.01 0 0 0.01 0 0] put "
      "dup /Metrics << /a 100 /b [0 0 300 50] >> put /TslM exch definefont setfont 0 0 moveto (aab) show 1 0 (ab) ashow",
  };
  auto point = [](const InterpreterResult& r, const std::string& what) {
    double x = 0, y = 0;
    EXPECT_TRUE(r.ok) << what << ": " << r.errorMessage;
    EXPECT_EQ(std::sscanf(r.output.c_str(), "%lf %lf", &x, &y), 2) << what << ": " << r.output;
    return std::pair(x, y);
  };
  for (const std::string& body : cases) {
    const std::string print = " currentpoint exch =only ( ) print =";
    auto drawn = point(gs().Run(body + print), body);
    auto checked = point(gs().RunEPS(harness::MakeEPS(100, 100, body + print)), body);
    PMRect b;
    bool empty = true;
    auto measured = point(gs().MeasureEPS(harness::MakeEPS(100, 100, body + print), &b, &empty), body);
    EXPECT_FALSE(empty) << body;
    // Drawing rounds each advance to its device a little (a few thousandths
    // of a point on a slant); a lost spacing or width would be whole points.
    for (auto p : {checked, measured}) {
      EXPECT_NEAR(p.first, drawn.first, 5e-3) << body;
      EXPECT_NEAR(p.second, drawn.second, 5e-3) << body;
    }
  }

  // Text drawn in pieces measures as the same text drawn at once.
  PMRect whole, pieces;
  bool empty = true;
  ASSERT_TRUE(gs().MeasureEPS(harness::MakeEPS(100, 100, font + "10 20 moveto (Hg, Hg) show"), &whole, &empty).ok);
  ASSERT_TRUE(
      gs().MeasureEPS(harness::MakeEPS(100, 100, font + "10 20 moveto (Hg) show (, ) show (Hg) show"), &pieces, &empty)
          .ok);
  EXPECT_NEAR(pieces.left, whole.left, 1e-3);
  EXPECT_NEAR(pieces.top, whole.top, 1e-3);
  EXPECT_NEAR(pieces.right, whole.right, 1e-3);
  EXPECT_NEAR(pieces.bottom, whole.bottom, 1e-3);

  struct Failing {
    std::string body;
    const char* message;
  } failing[] = {
      {font + "(x) show", "/nocurrentpoint in --show--"},
      {font + "0 0 moveto 5 show", "/typecheck in --show--"},
      {font + "0 0 moveto show", "/stackunderflow in --show--"},
      {font + "0 0 moveto 1 (x) ashow", "/stackunderflow in --ashow--"},
      {font + "0 0 moveto (x) 1 2 ashow", "/typecheck in --ashow--"},
  };
  for (const auto& f : failing) {
    PMRect b;
    for (const InterpreterResult& r : {gs().RunEPS(harness::MakeEPS(100, 100, f.body)),
                                       gs().MeasureEPS(harness::MakeEPS(100, 100, f.body), &b, &empty)}) {
      EXPECT_FALSE(r.ok) << f.body;
      EXPECT_EQ(r.errorMessage, f.message) << f.body;
    }
  }
  ExpectUsable();
}

TEST_F(InterpreterTest, MeasuresNothingForAnEmptyDrawing) {
  for (const char* body : {"", "0 0 moveto 10 10 lineto newpath", "/Helvetica 10 selectfont 0 0 moveto (x) stringwidth pop pop"}) {
    PMRect b(1, 2, 3, 4);
    bool empty = false;
    InterpreterResult r = gs().MeasureEPS(harness::MakeEPS(100, 100, body), &b, &empty);
    ASSERT_TRUE(r.ok) << body << ": " << r.errorMessage;
    EXPECT_TRUE(empty) << body;
    EXPECT_EQ(b, PMRect(1, 2, 3, 4)) << body;
  }
}

TEST_F(InterpreterTest, MeasuringAFailingEpsGivesItsErrorAndNoBounds) {
  PMRect b(1, 2, 3, 4);
  bool empty = false;
  InterpreterResult r = gs().MeasureEPS(harness::MakeEPS(100, 100, "0 0 10 10 rectfill 1 0 div"), &b, &empty);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.errorName, "undefinedresult");
  EXPECT_EQ(b, PMRect(1, 2, 3, 4));
  r = gs().MeasureEPS("%!PS\n0 0 10 10 rectfill\n", &b, &empty);
  EXPECT_EQ(r.errorName, "boundingbox");
}

TEST_F(InterpreterTest, RendersAHandWrittenEpsWithTheSystemsHeader) {
  // Box 0 0 72 36 with a black square in its left half; 1 inch of margin... at 100 dpi.
  std::string eps = harness::MakeEPS(72, 36, "0 0 0 1 setcmykcolor 0 0 36 36 rectfill");
  ASSERT_EQ(eps.rfind("%!PS-Adobe 2.0 EPSF-1.2 \n%%BoundingBox: 0 0 72 36\n", 0), 0u);
  std::filesystem::path png = dir_->path() / "hand.png";
  InterpreterResult r = gs().RenderEPS(eps, png, 100, 18);
  ASSERT_TRUE(r.ok) << r.errorMessage;
  ASSERT_TRUE(std::filesystem::exists(png));
  // PNG header: width and height of (72 + 36) x (36 + 36) points at 100 dpi.
  std::ifstream in(png, std::ios::binary);
  unsigned char head[24];
  in.read(reinterpret_cast<char*>(head), 24);
  auto be32 = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
  EXPECT_EQ(be32(16), 150);
  EXPECT_EQ(be32(20), 100);

  // A second rendering to another file works too (each page has a file of its own),
  // and a failing EPS leaves no picture behind.
  ASSERT_TRUE(gs().RenderEPS(eps, dir_->path() / "hand2.png", 72, 0, true).ok);
  EXPECT_TRUE(std::filesystem::exists(dir_->path() / "hand2.png"));
  r = gs().RenderEPS(harness::MakeEPS(72, 36, "0 0 10 10 rectfill showpage nosuchname"), dir_->path() / "bad.png", 72, 0);
  EXPECT_EQ(r.errorName, "undefined");
  EXPECT_FALSE(std::filesystem::exists(dir_->path() / "bad.png"));
}

}  // namespace
