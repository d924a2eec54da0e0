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

#include "tests/barcodes2d/Barcodes2DTest.h"
#include "tests/barcodes2d/Catalogue2D.h"
#include "barcodes2d/Stvx2DModifier.h"
#include "host/interp/Interpreter.h"
#include "host/ui/CAlert.h"

namespace barcodes2d_test {
namespace {

// One row of the table: a pattern, the parameters to change and what a reader must find in the
// drawn symbol.
struct RenderCase {
  char const* name;  // also the picture's file name
  char const* pattern;
  // The numbers are counted per pattern, so the same number can mean different things in two rows.
  // An empty map leaves the store's defaults alone.
  std::map<int, std::string> values;  // parameter number -> value; the defaults otherwise
  harness::Reader reader;
  // Without a format the case ends after the drawing checks, and reader and decoded go unused.
  char const* format;  // ZXing's format name, or nullptr for a symbol no reader here reads
  // May differ from the data given. "590123412345 12" reads back as 5901234123457: the add-on is
  // not part of the result, and the check digit is new. The sum 17 + 3 x 22 = 83 needs 7 to reach
  // 90.
  std::string decoded;
};

// GoogleTest finds this overload by the type's namespace and prints the short name in place of the
// structure's bytes.
void PrintTo(RenderCase const& c, std::ostream* os) { *os << c.name; }

// The finished EPS of a pattern that failed to link, run by itself: the
// interpreter's complaint says why.
std::string WhyItFailed(TslMgrPatternData data) {
  // Works on its own copy of the pattern, so the steps of linking can be repeated here one at a
  // time without touching the caller's data.
  Stvx2DModifier modifier;
  if (modifier.ModifyPattern(data, TestFrame()) != kSuccess) return "the modifier refused it";
  // A failed measurement does not end the diagnosis. The EPS is still written and run, so the
  // answer can read "not measured" followed by the interpreter's own message.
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
  // Covers codes 0x20 to 0x7e, 95 characters. As data the caret becomes the four characters ^094,
  // 94 being its decimal code, so that form has 98 characters, while the plain form is what the
  // reader must return.
  for (char c = 0x20; c < 0x7f; ++c) text += asData && c == '^' ? std::string("^094") : std::string(1, c);
  return text;
}

std::string Long(size_t n) {
  // Each word carries the offset at which it starts, "Tessaly 0 Tessaly 10 Tessaly 21 ", so a lost
  // or swapped stretch shows in the decoded text. The last word is cut to give exactly n
  // characters.
  std::string text;
  while (text.size() < n) text += "Tessaly " + std::to_string(text.size()) + " ";
  return text.substr(0, n);
}

using namespace stvx2d;
// Short names that keep the rows of the table below readable.
constexpr char const* kAztec = kAztecCode;
constexpr char const* kStacked = kDataBarStacked;
constexpr char const* kExpanded = kDataBarExpanded;
constexpr char const* kOmni = kOmniComposite;
constexpr char const* kTruncated = kTruncatedComposite;
constexpr char const* kLimited = kLimitedComposite;
constexpr char const* kGS1128 = kGS1128Composite;

using harness::Reader;
// This string and the next must stay above the table, which copies them while the file's constants
// are initialized in order of definition.
std::string const kURL = "https://www.orvane.example/tessaly?frame=1&page=2#top";
// German, Japanese and Greek letters take two or three bytes each in UTF-8, so this row fails if
// data is treated as one byte per character or in a single-byte code page.
std::string const kUTF8 = "Grüße aus Köln, 東京 and Αθήνα";

// A name must be unique and made of letters, digits and underscores, as it becomes a test name.
// Expected texts with control characters are split into several literals because a hex escape
// takes in all the hex digits that follow: "\x1d" "840" must not be joined. The 60 characters for
// MaxiCode end before the caret, at offset 62, so data and expected text are the same there. The
// alternative text with ") showpage (" would close its string early and run an operator if it went
// into the program unescaped.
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
    // Data that the older library's EDIFACT end of data drew with a stray "{".
    {"datamatrix_edifact_address", kDataMatrix, {{1, "HTTP://EXAMPLE.COM/A"}}, Reader::Dmtx, "DataMatrix",
     "HTTP://EXAMPLE.COM/A"},
    {"datamatrix_edifact_unlatch", kDataMatrix, {{1, "NU6I2SH;]V7A"}}, Reader::Dmtx, "DataMatrix", "NU6I2SH;]V7A"},
    // A short last codeword that is not zero.
    {"qr_micro_M1_1235", kQRCode, {{1, "1235"}, {2, "micro"}, {3, "M1"}}, Reader::ZXing, "MicroQRCode", "1235"},
    {"qr_micro_M1_99999", kQRCode, {{1, "99999"}, {2, "micro"}, {3, "M1"}}, Reader::ZXing, "MicroQRCode", "99999"},
    {"qr_micro_M3_L_letters", kQRCode, {{1, "ABCDEFGHIJKLMN"}, {2, "micro"}, {3, "M3"}, {5, "L"}}, Reader::ZXing,
     "MicroQRCode", "ABCDEFGHIJKLMN"},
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
    // The GS1 symbols. ZXing 1.4 reads the DataBar of a composite without its
    // linkage flag (as another number), so zbar reads the DataBar symbols;
    // zbar prints the data without parentheses, ZXing with the group
    // separator after a value of varying length.
    {"databar_stacked_default", kStacked, {}, Reader::Zbar, "DataBar", "0101234567890128"},
    {"databar_stacked_omni_14_digits", kStacked, {{1, "(01)24012345678905"}, {2, "stackedomni"}}, Reader::Zbar,
     "DataBar", "0124012345678905"},
    {"databar_expanded_default", kExpanded, {}, Reader::Zbar, "DataBarExpanded", "01123456789012313103001750"},
    {"databar_expanded_half_height_linked", kExpanded,
     {{1, "(01)95012345678903(3103)000123(15)261231"}, {3, "true"}, {4, "50"}}, Reader::Zbar, nullptr, ""},
    {"databar_expanded_read_by_zxing", kExpanded, {{1, "(01)95012345678903(10)12345678"}}, Reader::ZXing,
     "DataBarExpanded", "(01)95012345678903(10)12345678"},
    {"databar_expanded_stacked_default", kExpandedStacked, {}, Reader::Zbar, "DataBarExpanded",
     "01950123456789033103000123"},
    {"databar_expanded_stacked_six_segments", kExpandedStacked, {{2, "6"}}, Reader::Zbar, "DataBarExpanded",
     "01950123456789033103000123"},
    {"omni_composite_default", kOmni, {}, Reader::Zbar, "DataBar", "0103612345678904"},
    {"omni_composite_version_b", kOmni, {{2, "(10)ABC123(21)XYZ-9/8"}, {3, "b"}}, Reader::Zbar, "DataBar",
     "0103612345678904"},
    {"stacked_composite_default", kStackedComposite, {}, Reader::Zbar, "DataBar", "0103612345678904"},
    {"truncated_composite_default", kTruncated, {}, Reader::Zbar, "DataBar", "0103612345678904"},
    // No reader here reads DataBar Limited.
    {"limited_composite_default", kLimited, {}, Reader::Zbar, nullptr, ""},
    // Composite data long enough for CC-B and CC-C, which stand out to the left.
    {"limited_composite_version_b", kLimited, {{2, "(21)" + std::string(40, 'A')}}, Reader::Zbar, nullptr, ""},
    {"limited_composite_version_c", kLimited, {{2, "(21)" + std::string(60, 'B')}, {3, "c"}}, Reader::Zbar, nullptr,
     ""},
    {"expanded_composite_version_c", kExpandedComposite, {{2, "(21)" + std::string(60, 'C')}, {3, "c"}}, Reader::Zbar,
     "DataBarExpanded", "01937123456789043103001234"},
    {"stacked_composite_version_b", kStackedComposite, {{2, "(21)" + std::string(40, 'D')}}, Reader::Zbar, "DataBar",
     "0103612345678904"},
    {"expanded_composite_default", kExpandedComposite, {}, Reader::Zbar, "DataBarExpanded",
     "01937123456789043103001234"},
    {"expanded_stacked_composite_default", kExpandedStackedComposite, {}, Reader::Zbar, "DataBarExpanded",
     "01937123456789043103001234"},
    {"expanded_stacked_composite_four_segments", kExpandedStackedComposite, {{3, "4"}}, Reader::Zbar,
     "DataBarExpanded", "01937123456789043103001234"},
    {"gs1128_composite_default", kGS1128, {}, Reader::Zbar, "Code128", "00030123456789012340"},
    {"gs1128_composite_version_c", kGS1128, {{2, "(21)" + std::string(120, '7')}, {3, "c"}}, Reader::Zbar, "Code128",
     "00030123456789012340"},
    {"gs1_datamatrix_default", kGS1DataMatrix, {}, Reader::ZXing, "DataMatrix",
     "0103453120000011171205081" "0ABCD1234\x1d" "4109501101020917"},
    {"gs1_datamatrix_repeated_identifier", kGS1DataMatrix, {{1, "(10)X1(10)Y2"}}, Reader::ZXing, "DataMatrix",
     "10X1\x1d" "10Y2"},
    {"gs1_datamatrix_punctuation", kGS1DataMatrix, {{1, "(91)%&'*+,-./:;<=>?_z"}}, Reader::ZXing, "DataMatrix",
     "91%&'*+,-./:;<=>?_z"},
    {"databar_expanded_repeated_weight", kExpanded, {{1, "(3103)000123(3103)000456"}}, Reader::ZXing,
     "DataBarExpanded", "(3103)000123(3103)000456"},
    {"gs1_datamatrix_rows_columns", kGS1DataMatrix, {{1, "(01)09501101020917(21)A1B2C3"}, {2, "16,36"}},
     Reader::ZXing, "DataMatrix", "0109501101020917" "21A1B2C3"},
    {"ean13_composite_default", kEAN13Composite, {}, Reader::ZXing, "EAN13", "1000000000009"},
    {"ean13_composite_add_on", kEAN13Composite, {{1, "590123412345 12"}}, Reader::ZXing, "EAN13", "5901234123457"},
    {"ean8_composite_default", kEAN8Composite, {}, Reader::ZXing, "EAN8", "12345670"},
    {"upca_composite_default", kUPCAComposite, {}, Reader::ZXing, "UPCA", "016000336100"},
    {"upce_composite_default", kUPCEComposite, {}, Reader::ZXing, "UPCE", "01212309"},
    {"upce_composite_without_text", kUPCEComposite, {{4, "false"}}, Reader::ZXing, "UPCE", "01212309"},
    {"upca_composite_alt_text", kUPCAComposite, {{3, "UPC) showpage ("}}, Reader::ZXing, "UPCA", "016000336100"},
};

// GoogleTest makes a new fixture for each row, so files and alerts of one case do not reach the
// next.
class MatrixRender : public ::testing::TestWithParam<RenderCase> {
 protected:
  harness::TempDir dir_;
  // Alerts raised during the test are gathered here and looked at after the link.
  host::ScriptedAlerts alerts_;
};

// Takes one row through the whole path: store pattern, changed parameters, link into a new frame,
// embedded EPS, drawing check and, where a reader exists, decoding. Each ASSERT guards a step that
// the following ones build on.
TEST_P(MatrixRender, DrawsInsideItsBoxAndReadsBack) {
  RenderCase const& c = GetParam();
  TslMgrPatternData data = StorePattern(c.pattern);
  // Confirms that the store returned the pattern asked for, before any parameter is set by number.
  ASSERT_EQ(*data.GetName(), PMString(c.pattern));
  ASSERT_TRUE(SetValues(data, c.values));
  // Linking works on data itself, so the state before it is kept for the diagnosis.
  TslMgrPatternData const before = data;
  UIDRef const frame = NewFrame();
  // The streamed message is evaluated only if the link fails, so a passing case does not run the
  // modifier and the interpreter a second time.
  ASSERT_EQ(data.LinkData(frame, 0), kSuccess) << WhyItFailed(before);
  // Checks and decoding use the EPS taken back from the frame, so writing, placing and embedding
  // are tested along with the symbol.
  std::string const eps = EmbeddedEPS(frame);
  ASSERT_FALSE(eps.empty());

  EXPECT_TRUE(DrawsInsideItsBox(eps, 0.01));
  // An alert is a failure even when the link reports success, and its message goes into the test's
  // output.
  for (auto const& alert : alerts_.Alerts()) ADD_FAILURE() << alert.message;
  // Symbols that no reader handles have passed the box and alert checks by now.
  if (!c.format) return;

  // The format is a character pointer, so it is turned into a string to compare contents and not
  // addresses. Only Micro QR codes are read with this flag off.
  bool const pure = std::string(c.format) != "MicroQRCode";
  harness::RenderDecodeResult const read =
      harness::RenderAndDecode(eps, dir_, c.reader, {false, c.format, pure}, {}, c.name);
  // A rendering error is reported as such here, and not as a symbol that could not be read.
  ASSERT_TRUE(read.render.ok) << read.render.errorMessage;
  // Exactly one text is expected, so a second result fails the case as a wrong one does. For the
  // composites this is the linear part's data.
  EXPECT_THAT(read.texts, ::testing::ElementsAre(c.decoded));
}

// The row's name becomes the test's name, so a single symbol can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Matrix, MatrixRender, ::testing::ValuesIn(kCases),
                         [](auto const& info) { return std::string(info.param.name); });

// Every pattern of the catalogue draws with its defaults, inside its box;
// its link runs the encoder once: the measured trial is also the check of
// the EPS placed.
class CatalogueDefaults : public ::testing::TestWithParam<std::string> {
 protected:
  host::ScriptedAlerts alerts_;
};

// Needs no reader, so it also covers catalogue patterns whose symbols cannot be decoded here.
TEST_P(CatalogueDefaults, DrawInsideTheirBox) {
  TslMgrPatternData data = StorePattern(GetParam().c_str());
  ASSERT_EQ(data.GetName()->GetUTF8String(), GetParam());
  // Kept for WhyItFailed, which needs the pattern as it was before the link.
  TslMgrPatternData const before = data;
  UIDRef const frame = NewFrame();
  // The interpreter is shared by the whole process and its counter keeps running, so only the
  // difference across the link says anything.
  long long const jobs = host::Interpreter::Instance().GetCounts().jobs;
  ASSERT_EQ(data.LinkData(frame, 0), kSuccess) << WhyItFailed(before);
  // Has to come before the box check, so that nothing the check may run is counted. A second job
  // would mean that the symbol was encoded again after it had been measured.
  EXPECT_EQ(host::Interpreter::Instance().GetCounts().jobs - jobs, 1);
  EXPECT_TRUE(DrawsInsideItsBox(EmbeddedEPS(frame), 0.01));
  // Defaults must link without telling the user anything, so each alert counts as a failure.
  for (auto const& alert : alerts_.Alerts()) ADD_FAILURE() << alert.message;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueDefaults, ::testing::ValuesIn(kCatalogueKeys), [](auto const& info) {
  std::string const& key = info.param;
  // Drops 10 characters in front and the 11 of "PatternName" behind, so a key of 27 characters
  // leaves a name of 6. A key shorter than 21 would make the length wrap around. What is left must
  // be distinct and hold only characters that GoogleTest accepts in a name.
  return key.substr(10, key.size() - 10 - 11);  // the word between the prefix and "PatternName"
});

}  // namespace
}  // namespace barcodes2d_test
