// What the two-dimensional modifier writes for each option and what box it
// gives each symbol. Measured bounds are fixed here, so the tables show the
// rules, not the encoder; "stored" values go into the record unchecked, as a
// document or script of another release could hold them.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>

#include "contracts/ITslMgrData.h"
#include "tests/barcodes2d/Barcodes2DTest.h"
#include "barcodes2d/Stvx2DCatalogue.h"
#include "barcodes2d/Stvx2DModifier.h"
#include "host/ui/CAlert.h"

namespace barcodes2d_test {
namespace {

// Checks the modifier with its measuring step replaced by a fixed answer, so that boxes and option
// text depend on the modifier's own rules. Table rows supply a pattern key and parameter values; a
// test builds the pattern, runs ModifyPattern to fill in the options, then PostModify to write the
// data, the translation and the box. The order matters: the option checks read the text between
// the two calls. The patterns come either from the store or from Composite, which builds a small
// one by hand. Only the last test links a real frame with real measuring.
class FixedMeasurementModifier : public Stvx2DModifier {
 public:
  // No bounds means that measuring is to fail; a zero rectangle would instead be a successful
  // measure of an empty symbol.
  explicit FixedMeasurementModifier(std::optional<PMRect> bounds) : bounds_(bounds) {}

 protected:
  // The pattern is ignored, so the same bounds come back whatever text the modifier has produced.
  ErrorCode MeasurePatternBounds(TslMgrPatternData&, PMRect* bounds) override {
    // The caller's rectangle is left as it was on failure, so the box seen afterwards comes from
    // the value the modifier started with.
    if (!bounds_) return kFailure;
    *bounds = *bounds_;
    return kSuccess;
  }

 private:
  std::optional<PMRect> bounds_;
};

// A composite pattern cut down to the placeholders and parameters the
// composite rules read, without the font parameters.
TslMgrPatternData Composite(char const* key) {
  // The text is the same for all keys apart from the segments placeholder, and even the procedure
  // called stays /ean13composite. Differences between composite symbologies in the box table
  // therefore come from the key given to SetName, not from this text.
  TslMgrPatternData p(
      "%!PS-Adobe 2.0 EPSF-1.2 \n%%BoundingBox: 0 0 ~!~w ~!~h\nkBarcodeColorPlaceholder\n"
      "barcodeDocumentNeededResources1Placeholder\ntranslateXplaceholder translateYplaceholder moveto <~!~1> /opts "
      "<< kWhitespaceBarcodePlaceholder textincludeoption alttextoption barcodeFontYPosPlaceholder " +
      std::string(key == std::string(stvx2d::kExpandedStackedComposite) ? "segmentsplaceholder " : "") +
      ">> def opts /ean13composite");
  // Numbers the parameters from 1 in the order of the calls: the size is read before AddParam, so
  // the first call gets 1 and the sixth gets 6. Reordering the calls below renumbers them.
  auto add = [&p](char const* name, ITslMgrData::ParamType type, char const* value) {
    TslMgrParamInfo param;
    PMString text(value, PMString::kNotTranslatable);
    param.Set(PMString(name), type, int(p.m_Params.size() + 1), &text, nullptr, nullptr, nullptr, nullptr, -40,
              nullptr, nullptr);
    p.AddParam(param);
  };
  // The linear data must stay first and the composite data second: the hexadecimal test replaces
  // m_Params[1] and expects this first value unchanged before it.
  add("0xA9B00kTestData", ITslMgrData::kTextParam, "(01)03612345678904");
  add("0xA9B00kTestCompositeData", ITslMgrData::kTextParam, "(11)990102");
  add("0xA9B00kAlttextOptionName", ITslMgrData::kTextParam, "");
  add("0xA9B00kIncludeTextOption", ITslMgrData::kBooleanParam, "false");
  add("0xA9B00kWhitespaceOption", ITslMgrData::kBooleanParam, "true");
  add("0xA9B00kBarcodeColor", ITslMgrData::kColorParam, "0 0 0 1 setcmykcolor");
  p.SetName(PMString(key));
  return p;
}

TslMgrPatternData Store(char const* key) { return StorePattern(key); }

// The map keys are parameter numbers counted from 1. Where a number stands in both maps the stored
// value wins, as it is applied later: a row can pass the checks with "stackedomni" and then run
// with a value they never saw.
struct TextCase {
  char const* name;
  char const* pattern;
  std::map<int, std::string> values;  // set through the record's checks
  std::map<int, std::string> stored;  // put into the record unchecked
  // After a failure the expected and absent texts are still checked, but the pattern is not
  // finished.
  ErrorCode result;                   // of ModifyPattern
  std::vector<std::string> written = {};
  std::vector<std::string> absent = {};
  // Shows values that the modifier itself changes: a MaxiCode carrier message with the mode left
  // empty ends with "2" or "3" in parameter 2.
  std::map<int, std::string> kept = {};  // parameter values afterwards
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of a dump
// of its bytes.
void PrintTo(TextCase const& c, std::ostream* os) { *os << c.name; }

using namespace stvx2d;
// Rows append two digits and then the postal code, so the 96 does not count towards its length:
// "96152382802" carries the nine digits 152382802, and "961523828021" carries ten.
constexpr char kHeader[] = "[)>^03001^029";

// Runs of spaces in the expected texts are significant: an empty option leaves the blanks around
// its placeholder, so "<<    /encoding" means that rows, columns and format all wrote nothing.
// Units differ too: PDF417 turns a row multiplier of 250 into 2.5, while MicroPDF417 writes 5 as
// 5. Malformed values also part ways: bad rows, columns or segments are left out and the call
// succeeds, whereas an unknown encoding, format, version or level makes ModifyPattern fail.
std::vector<TextCase> const kTexts = {
    {"datamatrix_rows_columns", kDataMatrix, {{3, "12,20"}}, {}, kSuccess, {"<< /rows 12 /columns 20 /format (rectangle)  /encoding (text) /parse true "}},
    {"datamatrix_columns_only", kDataMatrix, {}, {{3, ",20"}}, kSuccess, {"<<    /encoding"}, {"/rows", "/columns"}},
    {"datamatrix_no_comma", kDataMatrix, {}, {{3, "12"}}, kSuccess, {"<<    /encoding"}, {"/rows", "/columns"}},
    {"datamatrix_rows_only", kDataMatrix, {}, {{3, "12,"}}, kSuccess, {"<< /rows 12   /encoding"}, {"/columns"}},
    {"datamatrix_numbers_rewritten", kDataMatrix, {{3, "012,0020"}}, {}, kSuccess, {"/rows 12 /columns 20 "}},
    {"datamatrix_hostile_columns", kDataMatrix, {}, {{3, "12,20 ) quit ("}}, kSuccess, {"/rows 12 "}, {"quit", "/columns"}},
    {"datamatrix_raw", kDataMatrix, {{2, "raw"}}, {}, kSuccess, {"/encoding (raw) /parse false "}},
    {"datamatrix_unknown_encoding", kDataMatrix, {}, {{2, "text) quit ("}}, kFailure, {}, {"quit"}},
    {"microPDF417_rows_columns_multiplier", kMicroPDF417, {{2, "4,2"}, {3, "5"}}, {}, kSuccess,
     {"<< /rows 4 /columns 2 /rowmult 5 /raw false"}},
    {"microPDF417_empty", kMicroPDF417, {}, {}, kSuccess, {"<<    /raw false"}},
    {"pdf417_defaults", kPDF417, {}, {}, kSuccess,
     {" /compact false  /columns 1  /rowmult  1 /raw false /parse true  >>"}},
    {"pdf417_codewords_level_rows", kPDF417, {{2, "true"}, {3, "5"}, {5, "12"}, {6, "250"}}, {}, kSuccess,
     {"/eclevel 5 /columns 1 /rows 12 /rowmult  2.5 /raw true /parse false "}},
    // No columns value: no "/columns" without a value.
    {"pdf417_no_columns", kPDF417, {{4, ""}}, {}, kSuccess, {"/compact false    /rowmult"}, {"/columns"}},
    {"pdf417_hostile_rows", kPDF417, {}, {{5, "5 quit"}}, kSuccess, {}, {"quit", "/rows"}},
    {"qr_version_and_level", kQRCode, {{3, "25"}, {5, "Q"}}, {}, kSuccess,
     {"/format (full)  /eclevel (Q) /version (25) /raw false /parse true"}},
    {"qr_micro", kQRCode, {{2, "micro"}, {3, "M3"}}, {}, kSuccess, {"/format (micro)  /version (M3) /raw"}},
    {"qr_defaults", kQRCode, {}, {}, kSuccess, {"/format (full)  /raw false "}, {"/version", "/eclevel"}},
    {"qr_hostile_version", kQRCode, {}, {{3, "1) /eclevel (H"}}, kFailure},
    {"qr_hostile_level", kQRCode, {}, {{5, "H) quit ("}}, kFailure},
    {"qr_hostile_format", kQRCode, {}, {{2, "full) quit ("}}, kFailure},
    {"aztec_options", kAztecCode, {{2, "compact"}, {4, "true"}, {5, "40"}, {6, "5"}, {7, "3"}}, {}, kSuccess,
     {"<<  /eclevel 40 /raw false /readerinit true /layers 3 /ecaddchars 5 /parse true  /format (compact) "}},
    {"aztec_defaults", kAztecCode, {}, {}, kSuccess, {"<<  /raw false /readerinit false /parse true  /format (full) "},
     {"/eclevel", "/layers", "/ecaddchars"}},
    {"maxicode_mode", kMaxiCode, {{2, "4"}}, {}, kSuccess, {"<<  /mode 4 /parse true"}, {}, {{2, "4"}}},
    {"maxicode_no_mode", kMaxiCode, {}, {}, kSuccess, {"<<  /parse true"}, {"/mode"}},
    // A structured carrier message: mode 2 for a numeric postal code (all
    // nine digits kept), mode 3 for an alphanumeric one; the mode is stored.
    {"maxicode_header_numeric_postcode", kMaxiCode, {{1, std::string(kHeader) + "96152382802^029840^029001^0291Z"}},
     {}, kSuccess, {"<<  /mode 2 /parse"}, {}, {{2, "2"}}},
    {"maxicode_header_alphanumeric_postcode", kMaxiCode,
     {{1, std::string(kHeader) + "96B1050^029056^029999^029Brussels"}}, {}, kSuccess, {"<<  /mode 3 /parse"}, {},
     {{2, "3"}}},
    {"maxicode_header_mode_4", kMaxiCode, {{1, std::string(kHeader) + "96152382802^029840^029001^029"}, {2, "4"}}, {},
     kSuccess, {"/mode 2 "}, {}, {{2, "2"}}},
    {"maxicode_header_mode_3_kept", kMaxiCode, {{1, std::string(kHeader) + "96B1050^029056^029999^029"}, {2, "3"}},
     {}, kSuccess, {"/mode 3 "}, {}, {{2, "3"}}},
    {"maxicode_header_mode_2_kept", kMaxiCode, {{1, std::string(kHeader) + "96152382802^029840^029001^029"}, {2, "2"}},
     {}, kSuccess, {"/mode 2 "}, {}, {{2, "2"}}},
    // Mode 3 holds six characters of a postal code, mode 2 nine digits: the
    // library would cut a longer one short.
    {"maxicode_header_nine_digits_in_mode_3", kMaxiCode,
     {{1, std::string(kHeader) + "96152382802^029840^029001^029"}, {2, "3"}}, {}, kFailure},
    {"maxicode_header_letters_in_mode_2", kMaxiCode, {{1, std::string(kHeader) + "96B1050^029056^029999^029"}, {2, "2"}},
     {}, kFailure},
    {"maxicode_header_ten_digits", kMaxiCode, {{1, std::string(kHeader) + "961523828021^029840^029001^029"}}, {},
     kFailure},
    {"maxicode_header_bad_mode", kMaxiCode, {{1, std::string(kHeader) + "96152382802^029840^029001^029"}},
     {{2, "x"}}, kFailure, {}, {"/mode"}},
    {"codeone_version", kCodeOne, {{2, "0xA9B00kLetterCKey"}}, {}, kSuccess, {"<<  /version (C)  /raw false"}},
    {"codeone_version_t16", kCodeOne, {{2, "0x145A00kT16VersionKey"}}, {}, kSuccess, {" /version (T-16) "}},
    {"codeone_no_version", kCodeOne, {}, {}, kSuccess, {"<<   /raw false"}, {"/version"}},
    {"codeone_unknown_version", kCodeOne, {}, {{2, "A) quit ("}}, kFailure, {}, {"quit"}},
    // Texts are string data; the GS1 options are written from their values.
    {"upca_composite_alt_text", kUPCAComposite, {{3, "UPC) showpage ("}, {5, "true"}}, {}, kSuccess,
     {"/guardwhitespace true /includetext true /alttext (UPC\\) showpage \\()"}},
    {"expanded_stacked_composite_options", kExpandedStackedComposite, {{3, "6"}, {4, "b"}}, {}, kSuccess,
     {"<<   /segments 6 /ccversion (b) >> def opts  /databarexpandedstackedcomposite"}},
    {"expanded_stored_segments", kDataBarExpanded, {{3, "true"}, {4, "50"}}, {{2, "4 quit"}}, kSuccess,
     {" /height 0.5  /linkage true >>"}, {"/segments"}},
    {"stacked_format_and_ink_spread", kDataBarStacked, {{2, "stackedomni"}}, {{2, "stacked) quit ("}}, kFailure},
    {"gs1_datamatrix_rows_columns", kGS1DataMatrix, {{2, "24,24"}}, {}, kSuccess, {"/rows 24 /columns 24  >>"}},
    // Without a font the resources line goes all the same.
    {"composite_without_font", kEAN13Composite, {}, {}, kSuccess, {"<< /guardwhitespace true   /textyoffset -3 >>"},
     {"barcodeDocumentNeededResources1Placeholder", "kWhitespaceBarcodePlaceholder", "alttextoption"}},
};

class ModifierText : public ::testing::TestWithParam<TextCase> {
 protected:
  host::ScriptedAlerts alerts_;
};

TEST_P(ModifierText, WritesTheOptionsOfItsValues) {
  TextCase const& c = GetParam();
  // This compares addresses, not letters. It holds because the table uses the constant itself; a
  // row with the same text as a literal need not match. The other composite keys in this table
  // take the stored pattern.
  TslMgrPatternData data = c.pattern == kEAN13Composite ? Composite(c.pattern) : Store(c.pattern);
  // Stops here if the pattern was not found, before parameters are indexed below.
  ASSERT_FALSE(data.m_Params.empty());
  ASSERT_TRUE(SetValues(data, c.values));
  // Writes straight into the record, past the checks that SetValues goes through; parameter 3 is
  // at index 2, so a row may only name numbers the pattern has.
  for (auto const& [n, value] : c.stored) data.m_Params[size_t(n - 1)].m_CurrentValue = PMString(value);
  FixedMeasurementModifier modifier(PMRect(0, -20, 20, 0));
  ASSERT_EQ(modifier.ModifyPattern(data, TestFrame()), c.result);
  // The call and its options, after the library sections.
  std::string const call = data.m_WorkingText.substr(data.m_WorkingText.rfind("moveto <"));
  // The search starts at the last "moveto <" and runs to the end, so option names inside the
  // library sections cannot satisfy or spoil a row.
  for (std::string const& text : c.written) EXPECT_NE(call.find(text), std::string::npos) << text << "\n" << call;
  for (std::string const& text : c.absent) EXPECT_EQ(call.find(text), std::string::npos) << text;
  // Covers the whole text and applies to all rows, so a stray word outside the call is caught as
  // well.
  EXPECT_EQ(data.m_WorkingText.find("quit"), std::string::npos);
  // FindParam takes the parameter's number as it is, unlike the index into m_Params above.
  for (auto const& [n, value] : c.kept) EXPECT_EQ(data.FindParam(n)->GetCurrentValue()->GetUTF8String(), value);
  if (c.result != kSuccess) return;
  // Finished, the pattern has no placeholder left but the frame's size.
  ASSERT_EQ(modifier.PostModify(data), kSuccess);
  // The search is case-sensitive, hence both spellings: translateXplaceholder needs the first,
  // kWhitespaceBarcodePlaceholder the second. "~!~1" is the slot of the data; the size slots ~!~w
  // and ~!~h do not match it.
  for (char const* word : {"placeholder", "Placeholder", "~!~1"})
    EXPECT_EQ(data.m_WorkingText.find(word), std::string::npos) << word;
}

// Row names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Rules, ModifierText, ::testing::ValuesIn(kTexts),
                         [](auto const& info) { return std::string(info.param.name); });

// The data reaches the library only as a hexadecimal string, written when
// the pattern is finished.
TEST(Modifier2D, WritesTheDataAsAHexadecimalString) {
  struct Case {
    char const* pattern;
    std::string data;
    std::string written;
  };
  // Text is written as its UTF-8 bytes, so é gives c3a9, and empty data still gives a valid empty
  // string <>. A composite joins its two parts with 7c, the vertical bar: the default
  // (01)03612345678904, then the X set below as 58.
  for (Case const& c : {Case{kQRCode, "AB", "moveto <4142> /opts"}, Case{kQRCode, "\n", "moveto <0a> /opts"},
                        Case{kQRCode, "", "moveto <> /opts"}, Case{kAztecCode, "(é)", "moveto <28c3a929> /opts"},
                        Case{kEAN13Composite, "", "moveto <283031293033363132333435363738393034" "7c" "58> /opts"}}) {
    TslMgrPatternData data = c.pattern == kEAN13Composite ? Composite(c.pattern) : Store(c.pattern);
    // The Data member of the composite case is not used: its linear part keeps the default and
    // only the second parameter is replaced.
    if (c.pattern != kEAN13Composite) data.m_Params[0].m_CurrentValue = PMString(c.data);
    else data.m_Params[1].m_CurrentValue = PMString("X");
    FixedMeasurementModifier modifier(PMRect(0, -20, 20, 0));
    // PostModify runs without ModifyPattern before it, which shows that the data and the colour
    // are written in this step alone.
    ASSERT_EQ(modifier.PostModify(data), kSuccess);
    EXPECT_NE(data.m_WorkingText.find(c.written), std::string::npos) << c.written;
    EXPECT_NE(data.m_WorkingText.find("\n0 0 0 1 setcmykcolor\n"), std::string::npos);
  }
}

struct BoxCase {
  char const* name;
  char const* pattern;
  std::optional<PMRect> measured;  // none: measuring fails
  // The final box, not the measured one: MaxiCode keeps its 30 by 28.5, while the EAN-13
  // composite, measured from -2 to 110 and from -90 to 4, grows from 112 by 94 to 115 by 101.
  double width, height;
  char const* origin;  // the translation as written: "x y moveto"
};

void PrintTo(BoxCase const& c, std::ostream* os) { *os << c.name; }

// Bounds are left, top, right, bottom from the symbol's origin, y downward.
std::vector<BoxCase> const kBoxes = {
    {"qrcode", kQRCode, PMRect(0, -21.4, 21.4, 0), 22, 23, "0 0 moveto"},
    {"datamatrix", kDataMatrix, PMRect(0, -14, 14, 0), 15, 16, "0 0 moveto"},
    {"aztec", kAztecCode, PMRect(0, -15.5, 15.5, 0), 16, 17, "0 0 moveto"},
    {"pdf417", kPDF417, PMRect(0, -30.5, 100.25, 0), 110.25, 32, "0 0 moveto"},
    {"micropdf417", kMicroPDF417, PMRect(0, -20.2, 40.5, 0), 40.5, 22, "0 0 moveto"},
    {"codeone", kCodeOne, PMRect(0, -16, 18, 0), 24, 19, "0 0 moveto"},
    {"maxicode", kMaxiCode, PMRect(0, -28.5, 30, 0), 30, 28.5, "0 0 moveto"},
    // Drawing 4 points below the origin and 2 to the left.
    {"ean13_composite", kEAN13Composite, PMRect(-2, -90, 110, 4), 115, 101, "3.8 9 moveto"},
    {"upca_composite", kUPCAComposite, PMRect(-2, -90, 110, 4), 114, 101, "2.8 9 moveto"},
    {"ean8_composite", kEAN8Composite, PMRect(-1, -60, 70, 4), 76, 70, "4 9 moveto"},
    {"upce_composite", kUPCEComposite, PMRect(-0.05, -60, 50, 0.05), 52.05, 66.05, "0 2 moveto"},
    {"gs1128_composite", kGS1128Composite, PMRect(-3, -50, 100, 0), 106, 50, "3.8 0 moveto"},
    {"gs1128_composite_at_origin", kGS1128Composite, PMRect(-1, -50, 100, 0), 101, 50, "0 0 moveto"},
    {"stacked_composite", kStackedComposite, PMRect(-2, -40, 60, 0), 63, 41, "2.8 0 moveto"},
    {"truncated_composite", kTruncatedComposite, PMRect(0, -40, 60, 0), 61, 40, "5 0 moveto"},
    // Shifted 0.8 points past its left edge, and as much wider.
    {"limited_composite", kLimitedComposite, PMRect(-2, -40, 80, -3), 82.8, 37, "2.8 3 moveto"},
    {"expanded_stacked_composite", kExpandedStackedComposite, PMRect(0, -40, 60, 0), 70, 41, "0 0 moveto"},
    // A failed measure starts from a zero box and fails the link.
    {"qrcode_not_measured", kQRCode, std::nullopt, 1, 2, "0 0 moveto"},
};

class ModifierBox : public ::testing::TestWithParam<BoxCase> {
 protected:
  host::ScriptedAlerts alerts_;
};

// A failed measure shows only in PostModify: ModifyPattern must succeed even for the row without
// bounds. The size and the translation are checked after a failure too, so that row expects the 1
// by 2 that the QR correction makes of a zero box.
TEST_P(ModifierBox, FollowsTheSymbologysCorrection) {
  BoxCase const& c = GetParam();
  // Looks at the pattern's key, not the row's name, so here all keys containing "composite" get
  // the hand-built pattern.
  bool const synthetic = std::string(c.pattern).find("composite") != std::string::npos;
  TslMgrPatternData data = synthetic ? Composite(c.pattern) : Store(c.pattern);
  FixedMeasurementModifier modifier(c.measured);
  ASSERT_EQ(modifier.ModifyPattern(data, TestFrame()), kSuccess);
  EXPECT_EQ(modifier.PostModify(data), c.measured ? kSuccess : kFailure);
  // Sizes such as 82.8 and 52.05 have no exact binary form, hence the tolerance.
  EXPECT_NEAR(data.GetWidth()->GetValue(), c.width, 1e-6);
  EXPECT_NEAR(data.GetHeight()->GetValue(), c.height, 1e-6);
  EXPECT_NE(data.m_WorkingText.find(c.origin), std::string::npos) << c.origin;
}

INSTANTIATE_TEST_SUITE_P(Rules, ModifierBox, ::testing::ValuesIn(kBoxes),
                         [](auto const& info) { return std::string(info.param.name); });

// Data that the encoder refuses cannot be measured: the link fails, the frame
// keeps no artwork, and no alert is left behind.
TEST(Modifier2D, AFailedMeasureFailsTheLink) {
  // Must exist before the link is made, as it collects the alerts read at the end.
  host::ScriptedAlerts alerts;
  TslMgrPatternData data = Store(kQRCode);
  // Version 1 holds at most 17 bytes, and lower-case letters need byte mode, so 200 of them cannot
  // fit. Each value passes the record's checks by itself; only encoding them together fails, which
  // is why both SetParam calls must succeed.
  ASSERT_EQ(data.SetParam(3, PMString("1"), nullptr), kSuccess);
  ASSERT_EQ(data.SetParam(1, PMString(std::string(200, 'x'), PMString::kNotTranslatable), nullptr), kSuccess);
  UIDRef const frame = NewFrame();
  // No fixed measurement is involved here: the failure has to travel from the encoder through the
  // link. Any code but success is accepted.
  EXPECT_NE(data.LinkData(frame, 0), kSuccess);
  EXPECT_EQ(FrameChildren(frame), 0);
  EXPECT_TRUE(alerts.Alerts().empty());
}

}  // namespace
}  // namespace barcodes2d_test
