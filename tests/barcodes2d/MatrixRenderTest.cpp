// The matrix symbols end to end: the store's pattern with its defaults or
// other data, linked into a frame of a real document (finished and measured
// by its modifier, written, placed and embedded), the embedded EPS run by the
// host's interpreter, checked to draw inside its box and read back by a real
// reader where one reads the symbology.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <vector>

#include "LinearEnvironment.h"
#include "Stvx2DModifier.h"
#include "host/interp/Interpreter.h"
#include "host/ui/CAlert.h"

namespace linear_test {
namespace {

struct RenderCase {
  char const* name;  // also the picture's file name
  char const* pattern;
  std::map<int, std::string> values;  // parameter number -> value; the defaults otherwise
  harness::Reader reader;
  char const* format;  // ZXing's format name, or nullptr for a symbol no reader here reads
  std::string decoded;
};

void PrintTo(RenderCase const& c, std::ostream* os) { *os << c.name; }

// The finished EPS of a pattern that failed to link, run by itself: the
// interpreter's complaint says why.
std::string WhyItFailed(TslMgrPatternData data) {
  Stvx2DModifier modifier;
  if (modifier.ModifyPattern(data, TestFrame()) != kSuccess) return "the modifier refused it";
  std::string const measured = modifier.PostModify(data) == kSuccess ? "measured" : "not measured";
  harness::TempDir dir;
  std::string const eps = WriteEPS(data, dir, "failed");
  host::InterpreterResult const run = host::Interpreter::Instance().RunEPS(eps);
  return measured + (run.ok ? ", runs by itself" : ", " + run.errorMessage);
}

// Every printable ASCII character; as data the caret is written in the
// library's caret notation.
std::string Printable(bool asData) {
  std::string text;
  for (char c = 0x20; c < 0x7f; ++c) text += asData && c == '^' ? std::string("^094") : std::string(1, c);
  return text;
}

std::string Long(size_t n) {
  std::string text;
  while (text.size() < n) text += "Tessaly " + std::to_string(text.size()) + " ";
  return text.substr(0, n);
}

constexpr char kPDF417[] = "0x145A001kPDF417PatternName";
constexpr char kMicroPDF417[] = "0x145A001kmicropdf417PatternName";
constexpr char kDataMatrix[] = "0x145A001kDataMatrixPatternName";
constexpr char kQRCode[] = "0x145A001kQRCodePatternName";
constexpr char kAztec[] = "0x145A001kAztecCodePatternName";
constexpr char kMaxiCode[] = "0x145A001kMaxiCodePatternName";
constexpr char kCodeOne[] = "0x145A001kcodeonePatternName";

using harness::Reader;
std::string const kURL = "https://www.orvane.example/tessaly?frame=1&page=2#top";
std::string const kUTF8 = "Grüße aus Köln, 東京 and Αθήνα";

std::vector<RenderCase> const kCases = {
    {"qr_default", kQRCode, {}, Reader::ZXing, "QRCode", "https://www.orvane.example/tessaly"},
    {"qr_printable", kQRCode, {{1, Printable(true)}}, Reader::ZXing, "QRCode", Printable(false)},
    {"qr_url", kQRCode, {{1, kURL}}, Reader::ZXing, "QRCode", kURL},
    {"qr_1000", kQRCode, {{1, Long(1000)}}, Reader::ZXing, "QRCode", Long(1000)},
    {"qr_utf8", kQRCode, {{1, kUTF8}}, Reader::ZXing, "QRCode", kUTF8},
    {"qr_level_L_version_10", kQRCode, {{5, "L"}, {3, "10"}}, Reader::ZXing, "QRCode", "https://www.orvane.example/tessaly"},
    {"qr_level_M", kQRCode, {{5, "M"}}, Reader::ZXing, "QRCode", "https://www.orvane.example/tessaly"},
    {"qr_level_Q_version_40", kQRCode, {{5, "Q"}, {3, "40"}}, Reader::ZXing, "QRCode", "https://www.orvane.example/tessaly"},
    {"qr_level_H", kQRCode, {{5, "H"}}, Reader::ZXing, "QRCode", "https://www.orvane.example/tessaly"},
    {"qr_micro_M4", kQRCode, {{1, "TESSALY 2026"}, {2, "micro"}, {3, "M4"}}, Reader::ZXing, "MicroQRCode", "TESSALY 2026"},
    {"datamatrix_default", kDataMatrix, {}, Reader::Dmtx, "DataMatrix", "Welcome to Data Matrix"},
    {"datamatrix_printable", kDataMatrix, {{1, Printable(true)}}, Reader::Dmtx, "DataMatrix", Printable(false)},
    {"datamatrix_url", kDataMatrix, {{1, kURL}}, Reader::Dmtx, "DataMatrix", kURL},
    {"datamatrix_1000", kDataMatrix, {{1, Long(1000)}}, Reader::Dmtx, "DataMatrix", Long(1000)},
    {"datamatrix_utf8", kDataMatrix, {{1, kUTF8}}, Reader::Dmtx, "DataMatrix", kUTF8},
    {"datamatrix_rows_columns", kDataMatrix, {{3, "16,48"}}, Reader::Dmtx, "DataMatrix", "Welcome to Data Matrix"},
    {"pdf417_default", kPDF417, {}, Reader::ZXing, "PDF417", "This is PDF417"},
    {"pdf417_printable", kPDF417, {{1, Printable(true)}, {4, "4"}}, Reader::ZXing, "PDF417", Printable(false)},
    {"pdf417_url", kPDF417, {{1, kURL}, {4, "3"}}, Reader::ZXing, "PDF417", kURL},
    {"pdf417_1000", kPDF417, {{1, Long(1000)}, {4, "12"}}, Reader::ZXing, "PDF417", Long(1000)},
    {"pdf417_utf8", kPDF417, {{1, kUTF8}, {4, "3"}}, Reader::ZXing, "PDF417", kUTF8},
    {"pdf417_level_8_rows_20", kPDF417, {{3, "8"}, {4, "6"}, {5, "20"}}, Reader::ZXing, "PDF417", "This is PDF417"},
    {"pdf417_level_0", kPDF417, {{3, "0"}, {4, "2"}}, Reader::ZXing, "PDF417", "This is PDF417"},
    {"pdf417_no_columns_compact", kPDF417, {{4, ""}, {7, "true"}}, Reader::ZXing, "PDF417", "This is PDF417"},
    {"aztec_default", kAztec, {}, Reader::ZXing, "Aztec", "Welcome to Aztec Code"},
    {"aztec_printable", kAztec, {{1, Printable(true)}}, Reader::ZXing, "Aztec", Printable(false)},
    {"aztec_url", kAztec, {{1, kURL}}, Reader::ZXing, "Aztec", kURL},
    {"aztec_1000", kAztec, {{1, Long(1000)}}, Reader::ZXing, "Aztec", Long(1000)},
    {"aztec_utf8", kAztec, {{1, kUTF8}}, Reader::ZXing, "Aztec", kUTF8},
    {"aztec_compact_level_50", kAztec, {{1, "Tessaly"}, {2, "compact"}, {5, "50"}}, Reader::ZXing, "Aztec", "Tessaly"},
    {"aztec_layers_12", kAztec, {{7, "12"}, {6, "5"}}, Reader::ZXing, "Aztec", "Welcome to Aztec Code"},
    {"maxicode_default", kMaxiCode, {}, Reader::ZXing, "MaxiCode", "This is Maxi Code"},
    {"maxicode_printable", kMaxiCode, {{1, Printable(true).substr(0, 60)}}, Reader::ZXing, "MaxiCode", Printable(false).substr(0, 60)},
    {"maxicode_url", kMaxiCode, {{1, kURL}}, Reader::ZXing, "MaxiCode", kURL},
    {"maxicode_mode_5", kMaxiCode, {{2, "5"}}, Reader::ZXing, "MaxiCode", "This is Maxi Code"},
    {"maxicode_mode_6", kMaxiCode, {{2, "6"}}, Reader::ZXing, "MaxiCode", "This is Maxi Code"},
    // No reader here reads Aztec runes.
    {"aztec_rune", kAztec, {{1, "123"}, {2, "rune"}}, Reader::ZXing, nullptr, ""},
    // Structured carrier messages: the whole nine-digit postal code comes
    // back (mode 2); an alphanumeric one is padded to six characters (mode 3).
    {"maxicode_structured_mode_2", kMaxiCode,
     {{1, "[)>^03001^02996152382802^029840^029001^0291Z00004951^029UPSN^029^004"}}, Reader::ZXing, "MaxiCode",
     "[)>\x1e" "01\x1d" "96152382802\x1d" "840\x1d" "001\x1d" "1Z00004951\x1dUPSN\x1d\x04"},
    {"maxicode_structured_mode_3", kMaxiCode,
     {{1, "[)>^03001^02996B1050^029056^029999^0291Z00004951^029UPSN^029^004"}}, Reader::ZXing, "MaxiCode",
     "[)>\x1e" "01\x1d" "96B1050 \x1d" "056\x1d" "999\x1d" "1Z00004951\x1dUPSN\x1d\x04"},
    {"aztec_level_10_full", kAztec, {{5, "10"}}, Reader::ZXing, "Aztec", "Welcome to Aztec Code"},
    {"micropdf417_default", kMicroPDF417, {}, Reader::ZXing, nullptr, ""},
    {"micropdf417_rows_columns", kMicroPDF417, {{2, "20,2"}, {3, "3"}}, Reader::ZXing, nullptr, ""},
    {"codeone_default", kCodeOne, {}, Reader::ZXing, nullptr, ""},
    {"codeone_version_C", kCodeOne, {{2, "0xA9B00kLetterCKey"}}, Reader::ZXing, nullptr, ""},
    {"codeone_version_T16", kCodeOne, {{1, "TESSALY"}, {2, "0x145A00kT16VersionKey"}}, Reader::ZXing, nullptr, ""},
};

class MatrixRender : public ::testing::TestWithParam<RenderCase> {
 protected:
  harness::TempDir dir_;
  host::ScriptedAlerts alerts_;
};

TEST_P(MatrixRender, DrawsInsideItsBoxAndReadsBack) {
  RenderCase const& c = GetParam();
  TslMgrPatternData data = StorePattern(c.pattern);
  ASSERT_EQ(*data.GetName(), PMString(c.pattern));
  ASSERT_TRUE(SetValues(data, c.values));
  TslMgrPatternData const before = data;
  UIDRef const frame = NewFrame();
  ASSERT_EQ(data.LinkData(frame, 0), kSuccess) << WhyItFailed(before);
  std::string const eps = EmbeddedEPS(frame);
  ASSERT_FALSE(eps.empty());

  EXPECT_TRUE(DrawsInsideItsBox(eps, 0.01));
  for (auto const& alert : alerts_.Alerts()) ADD_FAILURE() << alert.message;
  if (!c.format) return;

  bool const pure = std::string(c.format) != "MicroQRCode";
  harness::RenderDecodeResult const read =
      harness::RenderAndDecode(eps, dir_, c.reader, {false, c.format, pure}, {}, c.name);
  ASSERT_TRUE(read.render.ok) << read.render.errorMessage;
  EXPECT_THAT(read.texts, ::testing::ElementsAre(c.decoded));
}

INSTANTIATE_TEST_SUITE_P(Matrix, MatrixRender, ::testing::ValuesIn(kCases),
                         [](auto const& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace linear_test
