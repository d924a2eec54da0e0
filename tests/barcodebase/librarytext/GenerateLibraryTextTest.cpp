// The build step refuses a library text on which one of its edits does not
// apply exactly once, instead of embedding a text it was not written for.
#include "tests/harness/Harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using harness::ProgramResult;
using harness::RunProgram;

// Joined from adjacent literals at compile time, so the source directory macro has to expand to a
// string literal.
constexpr char kLaterRelease[] = TESSALY_SOURCE_DIR "/node_modules/bwip-js-2018/barcode.ps";

// Reads in binary so that line breaks arrive unchanged. A file that cannot be opened gives an
// empty string, which SetUp turns into a failure.
std::string ReadText(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class GenerateLibraryText : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the six X's in place, so it needs a writable string, and
    // dir_ is set only after it has succeeded.
    std::string pattern = (fs::temp_directory_path() / "barcodelib-gen-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    release_ = ReadText(TESSALY_SOURCE_DIR "/node_modules/bwip-js/barcode.ps");
    later_ = ReadText(kLaterRelease);
    ASSERT_FALSE(release_.empty());
    ASSERT_FALSE(later_.empty());
  }
  void TearDown() override {
    std::error_code ignored;
    // The overload with an error code does not throw, so a folder that cannot be removed does not
    // fail the test.
    fs::remove_all(dir_, ignored);
  }

  ProgramResult Generate(const std::string& text, const std::string& later) {
    // Both streams are temporaries, destroyed at the end of their statements. The files are
    // therefore flushed and closed before the generator starts.
    std::ofstream(dir_ / "barcode.ps", std::ios::binary) << text;
    std::ofstream(dir_ / "later.ps", std::ios::binary) << later;
    return RunProgram({GENERATE_LIBRARY_TEXT, (dir_ / "barcode.ps").string(), (dir_ / "later.ps").string(),
                       (dir_ / "out.cpp").string()});
  }

  fs::path dir_;
  std::string release_;
  std::string later_;
};

TEST_F(GenerateLibraryText, AcceptsThePinnedRelease) {
  const ProgramResult run = Generate(release_, later_);
  EXPECT_EQ(run.exitCode, 0) << (run.output + run.errors);
  EXPECT_GT(fs::file_size(dir_ / "out.cpp"), release_.size());
}

TEST_F(GenerateLibraryText, RefusesATextOnWhichAnEditDoesNotApplyExactlyOnce) {
  // Each row makes one replacement in an otherwise accepted text and names part of the expected
  // complaint. Changing the add-on line leaves the edit 0 matches, doubling the onecode remark
  // gives it 2, and both must be refused.
  const struct {
    const char* what;
    std::string from;
    std::string to;
    std::string message;
    bool inLater = false;  // the edit is made to the later release's text
  } cases[] = {
      {"add-on offset already changed", "/textyoffset height 72 mul 1 add def",
       "/textyoffset height 72 mul 2 add def", "occurs 0 times in section ENCODER ean5"},
      {"onecode comment twice", "{ %loop - extend input as necessary",
       "{ %loop - extend input as necessary\n{ %loop - extend input as necessary",
       "occurs 2 times in section ENCODER onecode"},
      {"resource section without its end of data", "%%EndData\n", "", "has 0 lines %%EndData"},
      {"category named outside a resource call", "/raiseerror {", "(uk.co.terryburton.bwipp) pop /raiseerror {",
       "outside defineresource/findresource"},
      {"raiseerror already changed", "handleerror quit", "stop", "\"handleerror quit\" does not occur exactly once"},
      {"section never closed", "% --END ENCODER hibccodablockf--\n", "", "does not close the open section"},
      {"later release with two Data Matrix encoders", "% --BEGIN ENCODER datamatrix--\n",
       "% --BEGIN ENCODER datamatrix--\n% --END ENCODER datamatrix--\n% --BEGIN ENCODER datamatrix--\n",
       "section ENCODER datamatrix is not in the library text exactly once", true},
      {"later release's DataBar Expanded already mended", "vals 2 cvi 999999", "vals 2 get cvi 999999",
       "occurs 0 times in section ENCODER databarexpanded", true},
  };
  for (const auto& c : cases) {
    std::string text = c.inLater ? later_ : release_;
    const std::size_t at = text.find(c.from);
    // Without this check a row whose text no longer occurs would run the unchanged release and
    // test nothing. Only the first occurrence is replaced.
    ASSERT_NE(at, std::string::npos) << c.what;
    text.replace(at, c.from.size(), c.to);
    // Only one of the two inputs is altered, so the refusal can come from no other change.
    const ProgramResult run = c.inLater ? Generate(release_, text) : Generate(text, later_);
    EXPECT_EQ(run.exitCode, 1) << c.what;
    EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.what << ": " << run.errors;
  }
}

}  // namespace
