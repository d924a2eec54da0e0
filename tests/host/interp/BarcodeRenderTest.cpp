// Symbols drawn by the barcode library text, rendered by the interpreter and
// read back by real readers.
#include <gtest/gtest.h>

#include "tests/harness/Harness.h"

namespace {

using harness::Reader;

class BarcodeRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp also keeps the test body from running, so a checkout without the library
    // reports skipped tests instead of failures.
    if (harness::BarcodeLibraryText().empty()) GTEST_SKIP() << "node_modules/bwip-js/barcode.ps is missing (npm ci)";
    harness::UseFreshFolders(dir_);
  }
  // The whole library, then one encoder call at x, y.
  static std::string SymbolEPS(double w, double h, const std::string& data, const std::string& options,
                               const std::string& encoder) {
    // Data and options are put between parentheses as they are, with no escaping. A caller must
    // not pass backslashes or unbalanced parentheses, which would change the PostScript string or
    // the program after it.
    return harness::MakeEPS(w, h,
                            harness::BarcodeLibraryText() + "\n10 10 moveto (" + data + ") (" + options + ") /" +
                                encoder + " /uk.co.terryburton.bwipp findresource exec\n");
  }
  harness::TempDir dir_;
};

TEST_F(BarcodeRenderTest, Ean13DecodesWithZbar) {
  auto r = harness::RenderAndDecode(SymbolEPS(120, 90, "5901234123457", "includetext", "ean13"), dir_, Reader::Zbar);
  ASSERT_TRUE(r.render.ok) << r.render.errorMessage;
  ASSERT_EQ(r.texts.size(), 1u);
  EXPECT_EQ(r.texts[0], "5901234123457");
}

TEST_F(BarcodeRenderTest, DataMatrixDecodesWithDmtxAndZXing) {
  std::string eps = SymbolEPS(60, 60, "Tessaly 42", "", "datamatrix");
  auto dmtx = harness::RenderAndDecode(eps, dir_, Reader::Dmtx, {}, {200, 10, true}, "dm");
  ASSERT_TRUE(dmtx.render.ok) << dmtx.render.errorMessage;
  EXPECT_EQ(dmtx.texts, std::vector<std::string>{"Tessaly 42"});
  // The second reader gets the picture already rendered for the first, so both judge the same
  // pixels.
  EXPECT_EQ(harness::Decode(dmtx.png, Reader::ZXing, {false, "DataMatrix"}), std::vector<std::string>{"Tessaly 42"});
}

TEST_F(BarcodeRenderTest, RefusedDataIsTheLibrarysErrorAndNoPicture) {
  // The x stands where the last digit belongs. The error must carry the library's own name, and
  // the message must begin with that name and a colon.
  auto r = harness::RenderAndDecode(SymbolEPS(120, 90, "590123412345x", "", "ean13"), dir_, Reader::Zbar);
  EXPECT_FALSE(r.render.ok);
  EXPECT_EQ(r.render.errorName, "bwipp.ean13badCharacter");
  EXPECT_EQ(r.render.errorMessage.rfind("bwipp.ean13badCharacter: ", 0), 0u) << r.render.errorMessage;
  EXPECT_TRUE(r.texts.empty());
  EXPECT_FALSE(std::filesystem::exists(r.png));
}

TEST_F(BarcodeRenderTest, MeasuredWidthOfASymbolFollowsItsModules) {
  // EAN-13 without text: 95 modules of one point from the origin; the library's
  // default ink spread of 0.15 narrows every bar by 0.075 on each side.
  PMRect b;
  bool empty = true;
  auto r = host::Interpreter::Instance().MeasureEPS(SymbolEPS(1000, 1000, "5901234123457", "", "ean13"), &b, &empty);
  ASSERT_TRUE(r.ok) << r.errorMessage;
  ASSERT_FALSE(empty);
  // The symbol starts at x = 10, so its ink runs from 10.075 to 104.925. The page of 1000 by 1000
  // leaves plenty of room around it.
  EXPECT_NEAR(b.left, 10 + 0.075, 1e-3);
  EXPECT_NEAR(b.right, 10 + 95 - 0.075, 1e-3);
}

TEST(HarnessTest, FindsAnInterpreterErrorInPrintedOutput) {
  // An error counts only at the start of a line, and just that line is returned, without the stack
  // listing after it. "Error:" in the middle of a line is ordinary output.
  EXPECT_EQ(harness::FindInterpreterError("ok\nError: /undefined in foo\nOperand stack:\n"),
            "Error: /undefined in foo");
  EXPECT_EQ(harness::FindInterpreterError("Error: /rangecheck in --get--"), "Error: /rangecheck in --get--");
  EXPECT_EQ(harness::FindInterpreterError("no Error: here\n"), "");
}

}  // namespace
