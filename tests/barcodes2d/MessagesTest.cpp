// Refused values and failed regenerations of the two-dimensional patterns
// reach the user of `tessaly apply` as the plug-in's own messages; nothing is
// saved then.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "tests/barcodes2d/Barcodes2DTest.h"

namespace barcodes2d_test {
namespace {

struct MessageCase {
  char const* name;
  char const* pattern;  // as the user names it
  std::vector<std::string> sets;
  char const* message;  // the key of the message printed
};

void PrintTo(MessageCase const& c, std::ostream* os) { *os << c.name; }

std::vector<MessageCase> const kMessages = {
    // Refused by the parameter's rule.
    {"qr_version_refused", "Barcode QR Code", {"Version=41"}, "0x145A00kInvalidVersionErrorKey"},
    {"micropdf417_rows_columns_refused", "Barcode MicroPDF417", {"2=4;2"}, "0x145A00kInvalPDFRowsColsErrorKey"},
    {"maxicode_mode_refused", "Barcode MaxiCode", {"2=7"}, "0x145A00kInvalidModeErrorKey"},
    // Refused by the encoder: the message registered for the changed parameter.
    {"qr_data_too_long", "Barcode QR Code", {"1=" + std::string(3000, 'x')}, "0x145A00kQRCodeParamError"},
    {"qr_micro_too_small", "Barcode QR Code", {"2=micro"}, "0x145A00kQRCodeFormatOptionParamError"},
    {"datamatrix_too_small", "Barcode Data Matrix", {"3=10,10"}, "0x145A00kRowsColsError"},
    {"datamatrix_data_too_long", "Barcode Data Matrix", {"1=" + std::string(3200, 'x')}, "0x145A00kDataMatrixDataError"},
    // Refused before the encoder: it would draw other data, or nothing usable.
    {"aztec_rune_of_text", "Barcode Aztec Code", {"2=rune"}, "0x145A00kAztecRuneErrorKey"},
    {"aztec_rune_256", "Barcode Aztec Code", {"1=256", "2=rune"}, "0x145A00kAztecRuneErrorKey"},
    {"aztec_rune_negative", "Barcode Aztec Code", {"1=-1", "2=rune"}, "0x145A00kAztecRuneErrorKey"},
    {"aztec_rune_exponent", "Barcode Aztec Code", {"1=1e2", "2=rune"}, "0x145A00kAztecRuneErrorKey"},
    {"aztec_rune_trailing_line_break", "Barcode Aztec Code", {"1=255\n", "2=rune"}, "0x145A00kAztecRuneErrorKey"},
    {"maxicode_nine_digit_postal_code_in_mode_3", "Barcode MaxiCode",
     {"1=[)>^03001^02996152382802^029840^029001^0291Z00004951^029UPSN^029^004", "2=3"},
     "0x145A00kMaxiCodePostalCodeError"},
    {"maxicode_ten_digit_postal_code", "Barcode MaxiCode",
     {"1=[)>^03001^029961523828021^029840^029001^0291Z00004951^029UPSN^029^004"}, "0x145A00kMaxiCodePostalCodeError"},
    {"micro_qr_level_H", "Barcode QR Code", {"1=123", "2=micro", "5=H"}, "0x145A00kQRFormatVersionLevelError"},
    {"micro_qr_version_5", "Barcode QR Code", {"1=123", "2=micro", "3=5"}, "0x145A00kQRFormatVersionLevelError"},
    {"expanded_stacked_odd_segments", "Barcode GS1 DataBar Expanded Stacked", {"2=3"},
     "0x145A00kStackedSegmentsErrorKey"},
    {"caret_ordinal_above_255", "Barcode QR Code", {"1=A^300"}, "0xA9B00kCaretRequiresDigitsError"},
    {"aztec_above_the_library_ceiling", "Barcode Aztec Code", {"1=" + std::string(2495, '1')},
     "0x145A00kAztecCodeDefaultError"},
    {"pdf417_text_as_codewords", "Barcode PDF417", {"2=true"}, "0x145A00kUsingCodewordsError"},
    {"maxicode_data_too_long", "Barcode MaxiCode", {"1=" + std::string(300, 'x')}, "0x145A00kMaxiCodeDataError"},
    // A parameter without a message of its own: the general one.
    {"qr_version_too_small", "Barcode QR Code", {"3=1"}, "0xA9B00kTslMgrParamChangeErrorCodeStringKey"},
};

class Messages2D : public ::testing::TestWithParam<MessageCase> {
 protected:
  harness::TempDir dir_;
};

TEST_P(Messages2D, ReachTheUserOfTheApplication) {
  MessageCase const& c = GetParam();
  std::filesystem::path const doc = dir_ / "refused.tsldoc";
  std::vector<std::string> args{TESSALY_APP, "apply", c.pattern, "--doc", doc.string()};
  for (std::string const& set : c.sets) {
    args.push_back("--set");
    args.push_back(set);
  }
  harness::ProgramResult const run = harness::RunProgram(args);
  ASSERT_TRUE(run.started);
  EXPECT_EQ(run.exitCode, 1);
  PMString text(c.message);
  text.Translate();
  ASSERT_NE(text.GetUTF8String(), c.message);
  // The message, then the parameter and the value it was made with; a
  // refusal before drawing comes first as the plug-in's error alert.
  bool const first = run.errors.rfind("tessaly: " + text.GetUTF8String(), 0) == 0 ||
                     run.errors.rfind("Error: " + text.GetUTF8String(), 0) == 0;
  EXPECT_TRUE(first) << run.errors;
  EXPECT_FALSE(std::filesystem::exists(doc));
}

INSTANTIATE_TEST_SUITE_P(Apply, Messages2D, ::testing::ValuesIn(kMessages),
                         [](auto const& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace barcodes2d_test
