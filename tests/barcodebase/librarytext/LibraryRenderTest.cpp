// The carried library text run by the real interpreter and read back by a
// real barcode reader.
#include "barcodebase/BarcodeLibraryText.h"
#include "barcodebase/BarcodeResourceCategory.h"
#include "tests/harness/Harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using harness::ProgramResult;
using harness::RunProgram;
using mossgate::BarcodeLibraryText;

// Follows an encoder's name in a job: "/ean13" and this text make findresource fetch the encoder's
// procedure, which exec then runs on the operands already on the stack.
const std::string kResourceCall = std::string(" /") + mossgate::kBarcodeResourceCategory + " findresource exec ";

const BarcodeLibraryText& Library() {
  static const BarcodeLibraryText library = [] {
    BarcodeLibraryText l;
    l.InitFullPostScriptCode();
    l.InitRenderersAndCommonBarcodes();
    l.initHeader(&l.m_Header, &l.m_PostScriptCode);
    return l;
  }();
  return library;
}

// The header with its placeholders filled as the core and the modifiers would.
std::string FilledHeader(int width, int height) {
  std::string header = Library().m_Header;
  // Replaces the first occurrence only. A placeholder that is missing makes replace throw
  // out_of_range, so a changed header cannot pass unnoticed.
  const auto fill = [&header](const std::string& placeholder, const std::string& value) {
    header.replace(header.find(placeholder), placeholder.size(), value);
  };
  fill("~!~w", std::to_string(width));
  fill("~!~h", std::to_string(height));
  fill("kBarcodeColorPlaceholder", "0 0 0 1 setcmykcolor");
  return header;
}

std::string Ean13Program(const std::string& call) {
  const BarcodeLibraryText& l = Library();
  // The order matters to the interpreter: the header's preamble defines the resource category, and
  // the renderer and encoders must be defined before the call uses them. showpage then puts out
  // the page.
  return FilledHeader(200, 120) + l.m_RenLinear + l.m_EAN2 + l.m_EAN5 + l.m_EAN13 + "\n" + call + "\nshowpage\n";
}

class LibraryRender : public ::testing::Test {
 protected:
  // Renders a PostScript program to a 300 dpi grey PNG of the given size in points.
  ProgramResult RunGhostscript(const std::string& program, const fs::path& png, int width_pt, int height_pt) {
    const fs::path source = dir_ / "job.ps";
    std::ofstream(source, std::ios::binary) << program;
    return RunProgram({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pnggray", "-r300",
                       "-g" + std::to_string(width_pt * 300 / 72) + "x" + std::to_string(height_pt * 300 / 72),
                       "-sOutputFile=" + png.string(), source.string()});
  }

  harness::FreshFolders dir_;
};

TEST_F(LibraryRender, Ean13FromTheCutSectionsReadsBack) {
  const fs::path png = dir_ / "ean13.png";
  const ProgramResult gs = RunGhostscript(
      Ean13Program("20 20 translate 0 0 moveto (5901234123457) () /ean13" + kResourceCall), png, 200, 120);
  ASSERT_EQ(gs.exitCode, 0) << (gs.output + gs.errors);
  const ProgramResult zbar = RunProgram({"zbarimg", "--raw", "-q", png.string()});
  EXPECT_EQ(zbar.exitCode, 0) << (zbar.output + zbar.errors);
  // With --raw the reader prints the data and a line break alone, so a second symbol or a wrong
  // digit fails the comparison.
  EXPECT_EQ(zbar.output, "5901234123457\n");
}

TEST_F(LibraryRender, RefusedSymbolIsAnOrdinaryErrorWithTheLibrarysName) {
  // The letter A among the digits is what the encoder refuses.
  const std::string call = "0 0 moveto (59012341234A7) () /ean13" + kResourceCall;

  // Caught by the job: raiseerror stops instead of ending the interpreter.
  ProgramResult gs = RunGhostscript(
      Ean13Program("{ " + call + " } stopped { (caught ) print $error /errorname get == } if (went on) ="),
      dir_ / "caught.png", 200, 120);
  EXPECT_EQ(gs.exitCode, 0) << (gs.output + gs.errors);
  // stopped leaves true after a stop, so the handler prints the error's name. "went on" is printed
  // after the if, which shows that the job continued.
  EXPECT_NE((gs.output + gs.errors).find("caught /bwipp.ean13badCharacter\nwent on\n"), std::string::npos) << (gs.output + gs.errors);

  // Not caught: the interpreter reports it by name and the run fails.
  gs = RunGhostscript(Ean13Program(call), dir_ / "uncaught.png", 200, 120);
  // The same call without stopped must end the run with an error status, so a caller that looks
  // only at the exit code still notices.
  EXPECT_NE(gs.exitCode, 0) << (gs.output + gs.errors);
  EXPECT_NE((gs.output + gs.errors).find("Error: /bwipp.ean13badCharacter"), std::string::npos) << (gs.output + gs.errors);
}

TEST_F(LibraryRender, AddOnTextOffsetDefaultsToHeightTimes72Plus2) {
  for (const char* encoder : {"ean5", "ean2"}) {
    const std::string data = encoder == std::string("ean5") ? "(90200)" : "(12)";
    // With dontdraw the encoder leaves its dictionary on the stack, and the chain of gets picks
    // the third value of the first text entry, the vertical offset. Multiplying by 10 and rounding
    // makes it a whole number, free of floating-point digits: at height 1, 72 + 2 = 74 prints as
    // 740.
    const std::string call = "0 0 moveto " + data + " (includetext dontdraw) /" + encoder + kResourceCall +
                             " /txt get 0 get 2 get 10 mul round cvi == (height 1: ) print " + data +
                             " (includetext dontdraw height=1) /" + encoder + kResourceCall + " /txt get 0 get 2 get 10 mul round cvi ==";
    const ProgramResult gs = RunGhostscript(Ean13Program(call), dir_ / "addon.png", 200, 120);
    EXPECT_EQ(gs.exitCode, 0) << (gs.output + gs.errors);
    // Tenths of a point; the default height is 0.7: 0.7 x 72 + 2 = 52.4.
    EXPECT_NE((gs.output + gs.errors).find("524\nheight 1: 740\n"), std::string::npos) << encoder << ": " << (gs.output + gs.errors);
  }
}

}  // namespace
