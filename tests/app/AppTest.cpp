// The application as a user runs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "tests/harness/Harness.h"
#include "host/interp/Interpreter.h"
#include "tests/harness/TestSupport.h"

namespace {

// Starts the built program as a separate process and judges it by what a user would see: exit
// code, printed text and the files it leaves. The fixture is made anew for each test, so every
// test works in its own folders_, while several runs within one test share them. Most tests apply
// a pattern with Run and then read the document back through the "show" command or search the EPS.
// The tests of refused input also check that no output file appears.
class App : public ::testing::Test {
 protected:
  harness::ProgramResult Run(std::vector<std::string> args) {
    args.insert(args.begin(), TESSALY_APP);
    return harness::RunProgram(args);
  }
  std::string File(const char* name) { return (folders_ / name).string(); }
  harness::FreshFolders folders_;
};

TEST_F(App, ListsEveryPlugIn) {
  auto r = Run({"plugins"});
  EXPECT_EQ(r.exitCode, 0);
  for (const char* name : {"OrvaneTessalyModel", "OrvaneTessalyGUI", "OrvaneStavix", "OrvaneStavix2DModel", "OrvaneQuiltra"})
    EXPECT_NE(r.output.find(name), std::string::npos) << name;
  // Pins the column layout of the listing as well, so a change of the spacing fails here.
  EXPECT_NE(r.output.find("OrvaneQuiltra            0xF8900    2.0"), std::string::npos) << r.output;
}

// Listing the catalogue from an empty cache folder starts no interpreter: it
// would leave its answer about the fonts there.
TEST_F(App, ListsTheCatalogueFromAnEmptyCacheWithoutTheInterpreter) {
  auto r = Run({"patterns"});
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_NE(r.output.find("0xA9B001kEAN13PatternName\tBarcode EAN-13\tOrvaneStavix\n"), std::string::npos);
  // With the error code, a cache folder that was not created gives an empty range instead of an
  // exception, and that passes too. Any entry found, even an empty folder, is a failure.
  std::error_code ec;
  for (auto& e : std::filesystem::recursive_directory_iterator(folders_.path() / "cache", ec))
    ADD_FAILURE() << e.path() << " was written";
}

TEST_F(App, AppliesAPatternSavesItAndShowsIt) {
  // One parameter is given by number and one by name, so both ways are covered. At 72 dpi one
  // point is one pixel, which keeps the picture small.
  auto r = Run({"apply", "Crosses", "--set", "1=20", "--set", "Stroke Weight=2", "--size", "200x100", "--doc",
                File("a.tsldoc"), "--eps", File("a.eps"), "--png", File("a.png"), "--dpi", "72"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(std::filesystem::file_size(File("a.png")) > 0);
  std::ifstream written(File("a.eps"), std::ios::binary);
  std::string eps((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  // Finding the file is not enough: the EPS has to run in the interpreter, here inside the test's
  // own process, without an error.
  auto ran = host::Interpreter::Instance().RunEPS(eps);
  EXPECT_TRUE(ran.ok) << ran.errorMessage;
  auto shown = Run({"show", File("a.tsldoc")});
  EXPECT_EQ(shown.exitCode, 0);
  // The pattern was applied by its display name; the document must show that name, its key and the
  // size asked for.
  EXPECT_NE(shown.output.find("Crosses (0xA9B00kTslMgrCrossesStringKey), 200x100 pt, linked"), std::string::npos)
      << shown.output;
  EXPECT_NE(shown.output.find("  1 Cross Size = 20\n"), std::string::npos) << shown.output;
  EXPECT_NE(shown.output.find("  5 Stroke Weight = 2\n"), std::string::npos) << shown.output;
  // A second run adds a frame to the same document.
  ASSERT_EQ(Run({"apply", "0xA9B00kTslMgrLinesStringKey", "--doc", File("a.tsldoc")}).exitCode, 0);
  // This time the pattern is given by its key, which must be accepted like the name.
  EXPECT_NE(Run({"show", File("a.tsldoc")}).output.find("Lines (0xA9B00kTslMgrLinesStringKey)"), std::string::npos);
}

// A choice stored as a string key is given and shown by the name it shows;
// the key passes too.
TEST_F(App, TakesAndShowsAChoiceByTheNameItShows) {
  for (const char* given : {"A", "0xA9B00kLetterAKey"}) {
    SCOPED_TRACE(given);
    // Applying to an existing document adds a frame. Without the removal, the second round could
    // pass on the frame left by the first.
    std::filesystem::remove(File("g.tsldoc"));
    auto r = Run({"apply", "Barcode GS1-128", "--set", std::string("4=") + given, "--doc", File("g.tsldoc"), "--eps",
                  File("g.eps")});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    std::ifstream written(File("g.eps"), std::ios::binary);
    std::string eps((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    // Either spelling must lead to the same PostScript and, below, to the same displayed name.
    EXPECT_NE(eps.find("/linkagea true"), std::string::npos);
    EXPECT_NE(Run({"show", File("g.tsldoc")}).output.find("  4 Linkage = A\n"), std::string::npos);
  }
  // The refusal lists the names a user sees, not the keys. The document still exists from the loop
  // above, so its absence is not tested here.
  auto refused = Run({"apply", "Barcode GS1-128", "--set", "4=B", "--doc", File("g.tsldoc")});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.errors.find("takes one of: None, A, C"), std::string::npos) << refused.errors;
}

TEST_F(App, TakesAColourAsASwatchOfTheDocumentOrAsColourText) {
  struct Case {
    const char* value;
    const char* drawn;  // in the EPS
  };
  // A swatch name is drawn as its colour values. The last case has two spaces before the operator
  // and must come out with one.
  const Case cases[] = {
      {"Black", "0 0 0 1 setcmykcolor"},
      {"1 0 0 0 setcmykcolor", "1 0 0 0 setcmykcolor"},
      {"0 1 1 0  setcmykcolor", "0 1 1 0 setcmykcolor"},
  };
  for (const auto& c : cases) {
    auto r = Run({"apply", "Crosses", "--set", std::string("Stroke Color=") + c.value, "--doc", File("c.tsldoc"),
                  "--eps", File("c.eps")});
    ASSERT_EQ(r.exitCode, 0) << c.value << ": " << r.errors;
    // The document gains a frame with each round, so the check reads the EPS, which belongs to the
    // latest run.
    std::ifstream in(File("c.eps"));
    std::string eps((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(eps.find(c.drawn), std::string::npos) << c.value;
  }
  // Number 6 is the stroke colour, and the message must name it although the user gave only the
  // number.
  auto r = Run({"apply", "Crosses", "--set", "6=No Such Swatch", "--doc", File("refused.tsldoc")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.errors.find("\"Stroke Color\" takes a swatch of the document"), std::string::npos) << r.errors;
  EXPECT_FALSE(std::filesystem::exists(File("refused.tsldoc")));
}

TEST_F(App, APictureTooLargeToRenderWritesNothing) {
  // The limit is 30000 pixels a side. The first case gives 10000 / 72 * 300, about 41667 pixels,
  // from its options alone. The second gives no size, so the program only learns from the
  // pattern's own artwork that the picture is too large.
  const std::vector<std::string> cases[] = {
      {"Crosses", "--size", "10000x10000", "--dpi", "300"},  // refused with the options
      {"Barcode EAN-13", "--set", "Barcode Height=5000", "--dpi", "2400"},  // its artwork is the larger
  };
  for (const auto& c : cases) {
    std::filesystem::path dir = folders_ / (("run" + c[0]).c_str());
    std::filesystem::create_directories(dir);
    std::vector<std::string> args = {"apply"};
    args.insert(args.end(), c.begin(), c.end());
    for (const char* f : {"--doc", "a.tsldoc", "--eps", "a.eps", "--png", "a.png"}) {
      args.push_back(f);
      // Entries that start with a dash are options and stay as they are; the others are file names
      // and get the folder of this case in front.
      if (f[0] != '-') args.back() = (dir / f).string();
    }
    auto r = Run(args);
    EXPECT_EQ(r.exitCode, 1) << c[0];
    EXPECT_NE(r.errors.find("the picture would be too large: at most 30000 pixels a side"), std::string::npos)
        << r.errors;
    // The document and the EPS would have been possible without the picture, yet they must be
    // missing too: a run writes all its files or none.
    EXPECT_TRUE(std::filesystem::is_empty(dir)) << c[0] << ": something was written";
  }
}

TEST_F(App, AFileSizeLimitIsAWriteErrorThatLeavesNothingBehind) {
  std::filesystem::path dir = folders_ / "limited";
  std::filesystem::create_directories(dir);
  // prlimit caps every file the program writes at 4000 bytes, so this test needs that tool on the
  // machine.
  auto r = harness::RunProgram({"prlimit", "--fsize=4000", TESSALY_APP, "apply", "Crosses", "--doc",
                                (dir / "a.tsldoc").string(), "--eps", (dir / "a.eps").string(), "--png",
                                (dir / "a.png").string()});
  ASSERT_TRUE(r.started);
  // On Linux, writing past the limit raises SIGXFSZ, which ends a process by default. The program
  // has to survive it and report an ordinary write error with exit code 1.
  EXPECT_EQ(r.signal, 0) << "killed by a signal";
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_FALSE(r.errors.empty());
  EXPECT_TRUE(std::filesystem::is_empty(dir)) << "something was left behind";
}

TEST_F(App, ParallelRunsShareOneCacheAndConfigFolder) {
  constexpr int kRuns = 8;
  // Sized in advance, so each thread writes its own element and no lock is needed. The index is
  // captured by value because the loop goes on changing it.
  std::vector<harness::ProgramResult> results(kRuns);
  std::vector<std::thread> runs;
  for (int i = 0; i < kRuns; ++i)
    runs.emplace_back([&, i] {
      // The same pattern and data: the same file names, but for the run's own folder.
      results[size_t(i)] = Run({"apply", "Barcode EAN-13", "--set", "1=590123412345", "--doc",
                                File(("p" + std::to_string(i) + ".tsldoc").c_str()), "--eps",
                                File(("p" + std::to_string(i) + ".eps").c_str())});
    });
  // The results may only be read once all threads have ended.
  for (auto& t : runs) t.join();
  for (int i = 0; i < kRuns; ++i) {
    ASSERT_EQ(results[size_t(i)].exitCode, 0) << i << ": " << results[size_t(i)].errors;
    auto shown = Run({"show", File(("p" + std::to_string(i) + ".tsldoc").c_str())});
    // The 12 digits come without the check digit and are shown just as they were given, which also
    // tells that no run picked up another's data.
    EXPECT_NE(shown.output.find("1 EAN-13 = 590123412345\n"), std::string::npos) << shown.output;
  }
  // Each run took its own folder of the cache with it.
  for (auto& e : std::filesystem::directory_iterator(folders_ / "cache"))
    EXPECT_FALSE(e.is_directory()) << e.path() << " was left behind";
}

TEST_F(App, RefusedInputSavesNothing) {
  struct Case {
    std::vector<std::string> args;
    const char* message = "";  // what standard error says, in part
  };
  // Some values put PostScript behind a valid number, as in "12 quit"; they must be refused whole,
  // not cut down to the number. Others lie far outside the range, such as 2147483647 for an angle
  // of 0 to 90 or -2147483649, one below the smallest int32.
  const Case cases[] = {
      {{"apply", "Crosses", "--set", "1=12\n) quit ("}, "\"Cross Size\" takes a number from 0 to 1000"},
      {{"apply", "Lines", "--set", "9=1 0 0 0 setcmykcolor quit"}},
      {{"apply", "Lines", "--set", "Iterations=12 quit"}, "\"Iterations\" takes a whole number from 0 to 90"},
      {{"apply", "Scallops", "--set", "Scallop Type=1 /PWNED = flush"}, "\"Scallop Type\" takes one of: 1, 2, 3"},
      {{"apply", "Scallops", "--set", "Scallop Type=% 1"}, "takes one of"},
      {{"apply", "Lines", "--set", "Angle=2147483647"}, "\"Angle\" takes a number from 0 to 90"},
      {{"apply", "Lines", "--set", "Line Distance=-1e308"}, "from 0.1 to 1000000"},
      {{"apply", "Crosses", "--set", "Element Gap=-2147483649"}, "from 0.5 to 1000000"},
      {{"apply", "Barcode EAN-13", "--set", "Font size=2147483647"}, "\"Font size\" takes a number from 6 to 18"},
      // The message names the parameter and the value; a symbol the provider cannot make gives its own message.
      {{"apply", "Crosses", "--set", "Cross Size=abc"}, "(Cross Size = \"abc\")"},
      {{"apply", "Barcode EAN-13", "--set", "Whitespace=maybe"}, "\"Whitespace\" takes one of: true, false. (Whitespace"},
      {{"apply", "Barcode Data Matrix", "--set", "1=" + std::string(4000, 'A')}, "The Data Matrix cannot be made"},
      // An empty value is no boolean; values the drawing could not finish say which they are.
      {{"apply", "Barcode EAN-13", "--set", "Include Text="}, "\"Include Text\" takes one of: true, false"},
      {{"apply", "Dots", "--set", "Element Gap=0.5"}, "Element Gap 0.5, Dot Size 15 and Stroke Weight 1 make about"},
      {{"apply", "Crosses", "--set", "99=1"}},
      {{"apply", "No Such Pattern"}},
      {{"apply", "Crosses", "--size", "0x10"}},
      {{"apply", "Crosses", "--bogus"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.push_back("--doc");
    // All cases use the same path, which is free because no case may create the file. One that did
    // would make the following cases fail as well.
    args.push_back(File("refused.tsldoc"));
    auto r = Run(args);
    EXPECT_NE(r.exitCode, 0) << c.args.back();
    EXPECT_NE(r.errors.find(c.message), std::string::npos) << r.errors;
    EXPECT_FALSE(std::filesystem::exists(File("refused.tsldoc"))) << c.args.back();
  }
}

}  // namespace

namespace {

// The panel as it stands for a frame of a saved document, as text and as a picture.
TEST_F(App, PrintsAndDrawsThePanelForASelectedFrame) {
  ASSERT_EQ(Run({"apply", "Crosses", "--doc", File("p.tsldoc")}).exitCode, 0);
  auto shown = Run({"show", File("p.tsldoc")});
  auto at = shown.output.find("frame ");
  ASSERT_NE(at, std::string::npos) << shown.output;
  // Takes the text between "frame " and the next colon. In "frame 123:" found at 0, the colon is
  // at 9, so 9 - 0 - 6 gives the three characters "123".
  std::string uid = shown.output.substr(at + 6, shown.output.find(':', at) - at - 6);
  auto r = Run({"panel", "--doc", File("p.tsldoc"), "--select", uid, "--png", File("p.png")});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // The rectangles are part of the expected text, so moving or resizing a widget fails the test.
  EXPECT_NE(r.output.find("0xE8D00 palette (0, 0, 207, 267) shown enabled\n"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("button (130, 215, 202, 230) shown enabled \"Refresh\""), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("\"Cross Size\""), std::string::npos) << r.output;
  EXPECT_GT(std::filesystem::file_size(File("p.png")), 0u);
  // A frame the document does not have is an error, not an empty panel.
  EXPECT_NE(Run({"panel", "--doc", File("p.tsldoc"), "--select", "99999"}).exitCode, 0);
  // Without a document the panel still opens, and its button then reads "Add" and sits further up.
  auto empty = Run({"panel"});
  EXPECT_EQ(empty.exitCode, 0);
  EXPECT_NE(empty.output.find("button (130, 28, 202, 43) shown enabled \"Add\""), std::string::npos) << empty.output;
}

}  // namespace
