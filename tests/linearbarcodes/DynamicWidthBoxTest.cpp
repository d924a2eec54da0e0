// The dynamic-width modifier's rules: the option texts it writes, the box it
// starts from and what it refuses, with a fixed measurement (drawn from 4
// points left of the origin to 96 right of it) or a failing one, so the
// table shows the rules, not the encoder; then the box fitted to real
// drawings of short and long data.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <tuple>

#include "barcodebase/BarDynamicWidthModifier.h"
#include "contracts/ITslMgrData.h"
#include "tests/linearbarcodes/LinearEnvironment.h"
#include "host/interp/Interpreter.h"
#include "host/ui/CAlert.h"
#include "linearbarcodes/StvxCatalogue.h"

namespace linear_test {
namespace {

// Measures every drawing as the same box, or fails with the given error.
class SetMeasurementModifier : public BarDynamicWidthModifier {
 public:
  explicit SetMeasurementModifier(ErrorCode error) : error_(error) {}

 protected:
  ErrorCode MeasurePatternBounds(TslMgrPatternData&, PMRect* bounds) override {
    *bounds = PMRect(-4, -50, 96, 0);
    return error_;
  }

 private:
  ErrorCode error_;
};

using Param = std::tuple<char const*, ITslMgrData::ParamType, char const*>;

// A pattern of a symbology whose builder comes elsewhere: every placeholder
// the rules fill, and the parameters given.
TslMgrPatternData Synthetic(char const* key, std::vector<Param> const& extra) {
  TslMgrPatternData p(
      "kBarcodeColorPlaceholder barcodeDocumentNeededResources1Placeholder translateXplaceholder "
      "translateYplaceholder moveto (~!~1) << textincludeoption alttextoption strechfactorplaceholder "
      "kIncludeBorderOptionPlaceholder kGS1_128_LinkagePlaceholder kParseFNCPlaceholder /numeric numericoption "
      "textincludecheckintoption textincludeenablecheckoption shortfinderoption /textfont (barcodeFontPlaceholder) "
      "barcodeFontYPosPlaceholder barcodeFontXPosPlaceholder barcodeFontYJustifyPlaceholder "
      "barcodeFontXJustifyPlaceholder /inkspread inkSpreadValuePlaceholder >>");
  std::vector<Param> params = {{"0xA9B00kTestData", ITslMgrData::kTextParam, "1"},
                               {stvx::paramkey::kAltTextOption, ITslMgrData::kTextParam, ""},
                               {stvx::paramkey::kIncludeTextOption, ITslMgrData::kBooleanParam, "false"}};
  params.insert(params.end(), extra.begin(), extra.end());
  params.push_back({stvx::paramkey::kInkSpread, ITslMgrData::kMeasurementParam, "-0.15"});
  params.push_back({stvx::paramkey::kBarcodeColor, ITslMgrData::kColorParam, "0 0 0 1 setcmykcolor"});
  for (auto const& [name, type, value] : params) {
    TslMgrParamInfo param;
    PMString text(value, PMString::kNotTranslatable);
    param.Set(PMString(name), type, int(p.m_Params.size() + 1), &text, nullptr, nullptr, nullptr, nullptr, -40,
              nullptr, nullptr);
    p.AddParam(param);
  }
  p.SetName(PMString(key));
  return p;
}

Param Bool(char const* key, char const* value) { return {key, ITslMgrData::kBooleanParam, value}; }
Param Height(char const* percent) { return {stvx::paramkey::kBarcodeHeight, ITslMgrData::kPercentParam, percent}; }
Param Text(char const* key, char const* value) { return {key, ITslMgrData::kTextParam, value}; }

struct RuleCase {
  char const* name;
  std::function<TslMgrPatternData()> pattern;
  std::map<int, char const*> values;  // set through the record (a parameter number -> value)
  ErrorCode measurement;              // what the measurement returns
  ErrorCode result;
  double width = 0, height = 0;  // the box, when the result is a success
  char const* origin = "";       // the translation as written: "x y moveto"
  std::vector<char const*> written{};
  char const* alert = "";  // the key of the one alert shown, if any
  std::vector<char const*> gone{};  // placeholders emptied
};

void PrintTo(RuleCase const& c, std::ostream* os) { *os << c.name; }

TslMgrPatternData Store(char const* key, std::map<int, char const*> stored = {}) {
  TslMgrPatternData p = StorePattern(key);
  // Stored values bypass the record's checks, as a document or script may.
  for (auto const& [n, value] : stored) p.m_Params[size_t(n) - 1].m_CurrentValue = PMString(value, PMString::kNotTranslatable);
  return p;
}

constexpr auto& kKix = stvx::patternkey::kKix;
constexpr auto& kPostnet = stvx::patternkey::kPostnet;
constexpr auto& kRoyalMail = stvx::patternkey::kRoyalMail;
constexpr auto& kCode39 = stvx::patternkey::kCode39;
constexpr auto& kAusPost = stvx::patternkey::kAusPost;

TslMgrPatternData PharmaCode(char const* value) {
  return Synthetic(stvx::patternkey::kPharmaCode,
                   {Text(stvx::paramkey::kPharmaCode, value), Height("100")});
}

// Measured boxes: width right - left + 2 = 102, origin 1 - left = 5.
std::vector<RuleCase> const kRules = {
    // The four-state postal bars: a quarter of the height factor.
    {"kix_quarter_height", [] { return Store(kKix); }, {{3, "false"}}, kSuccess, kSuccess, 102, 18, "5 0 moveto",
     {"/height 0.25 "}},
    {"postnet_quarter_height", [] { return Store(kPostnet); }, {{3, "false"}}, kSuccess, kSuccess, 102, 18,
     "5 0 moveto", {"/height 0.25 ", "/includecheckintext true"}},
    // Text below: its size 10 and position 2 add 12 points under the bars.
    {"royalmail_text_below", [] { return Store(kRoyalMail); }, {}, kSuccess, kSuccess, 102, 30, "5 12 moveto",
     {"/height 0.25 ", "/includetext true", "/textyalign (below)", "/inkspread 0.15"}},
    {"code39_hidestars", [] { return Store(kCode39); }, {{4, "true"}}, kSuccess, kSuccess, 102, 84, "5 12 moveto",
     {"/hidestars true", "/includecheck true", "/includecheckintext true", "/height 1 "}},
    // A stored value that is not a boolean is written as false, never as itself.
    {"code39_hidestars_stored_code", [] { return Store(kCode39, {{4, "true } pop (x) print {"}}); }, {}, kSuccess,
     kSuccess, 102, 84, "5 12 moveto", {"/hidestars false"}},
    {"telepen_numeric_stored_code",
     [] { return Synthetic(stvx::patternkey::kTelepen, {Bool(stvx::paramkey::kNumericOption, "1 0 div")}); }, {},
     kSuccess, kSuccess, 102, 72, "5 0 moveto", {"/numeric false"}},
    {"telepen_numeric",
     [] { return Synthetic(stvx::patternkey::kTelepen, {Bool(stvx::paramkey::kNumericOption, "true")}); }, {},
     kSuccess, kSuccess, 102, 72, "5 0 moveto", {"/numeric true"}},
    {"pharmacode2_border_150",
     [] {
       return Synthetic(stvx::patternkey::kPharmacode2, {Bool(stvx::paramkey::kBorderOption, "true"), Height("150")});
     },
     {}, kSuccess, kSuccess, 102, 11.5215, "5 0 moveto", {"/height 1.5 ", "/showborder true"}},
    {"pharmacode2_no_border",
     [] { return Synthetic(stvx::patternkey::kPharmacode2, {Bool(stvx::paramkey::kBorderOption, "false")}); }, {},
     kSuccess, kSuccess, 102, 5.681, "5 0 moveto", {"/showborder false"}},
    // Without a drawing to measure the format control code gives the width.
    {"auspost_fcc59_unmeasured", [] { return Store(kAusPost); }, {{3, "false"}}, 2, kSuccess, 171, 72 * 0.175,
     "0 0 moveto", {"/custinfoenc (~!~4)"}},
    {"auspost_fcc45_refused", [] { return Store(kAusPost); }, {{1, "4539987520"}}, kSuccess, kFailure, 0, 0, "", {},
     "0xFFD00kNotAcceptableFCCStringKey"},
    // More customer information than the format holds (5 characters for 59).
    {"auspost_fcc59_too_long", [] { return Store(kAusPost); }, {{1, "5939987520ABCDEF"}}, kSuccess, kFailure, 0, 0,
     "", {}, "0xFFD00kAusPostInvalidEntry"},
    {"auspost_numeric_letters", [] { return Store(kAusPost); }, {{1, "5939987520AB"}, {4, "numeric"}}, kSuccess,
     kFailure, 0, 0, "", {}, "0xFFD00kAusPostInvalidEntry"},
    {"pharmacode_3", [] { return PharmaCode("3"); }, {}, kSuccess, kSuccess, 102, 72, "5 0 moveto"},
    {"pharmacode_131070", [] { return PharmaCode("131070"); }, {}, kSuccess, kSuccess, 102, 72, "5 0 moveto"},
    {"pharmacode_2", [] { return PharmaCode("2"); }, {}, kSuccess, kFailure, 0, 0, "", {},
     "0xFFD00kPharmaCodeMustBeInteger"},
    {"pharmacode_131071", [] { return PharmaCode("131071"); }, {}, kSuccess, kFailure, 0, 0, "", {},
     "0xFFD00kPharmaCodeMustBeInteger"},
    {"pharmacode_letters", [] { return PharmaCode("12a"); }, {}, kSuccess, kFailure, 0, 0, "", {},
     "0xFFD00kPharmaCodeMustBeInteger"},
    // The border's 10 points and its translation of 20 both add to the height.
    {"itf14_border_unmeasured",
     [] { return Synthetic(stvx::patternkey::kITF14, {Bool(stvx::paramkey::kBorderOption, "true")}); }, {}, 2,
     kSuccess, 45, 102, "45 20 moveto", {"/showborder true"}},
    {"gs1128_no_linkage",
     [] {
       return Synthetic(stvx::patternkey::kCodeGS1_128,
                        {{stvx::paramkey::kLinkage, ITslMgrData::kChoiceParam, "0xA9B00kNoneKey"}});
     },
     {}, kSuccess, kSuccess, 102, 72, "5 0 moveto", {}, "", {"kGS1_128_LinkagePlaceholder"}},
    {"gs1128_linkage_a",
     [] {
       return Synthetic(stvx::patternkey::kCodeGS1_128,
                        {{stvx::paramkey::kLinkage, ITslMgrData::kChoiceParam, "0xA9B00kLetterAKey"}});
     },
     {}, kSuccess, kSuccess, 102, 72, "5 0 moveto", {"/linkagea true"}},
    {"gs1128_without_linkage_parameter", [] { return Synthetic(stvx::patternkey::kCodeGS1_128, {}); }, {},
     kSuccess, kFailure},
    {"posicode_function_characters",
     [] { return Synthetic(stvx::patternkey::kPosiCode, {Bool(stvx::paramkey::kParseFNCOption, "true")}); }, {},
     kSuccess, kSuccess, 102, 72, "5 0 moveto", {"/parse false /parsefnc true"}},
    {"posicode_ordinals", [] { return Synthetic(stvx::patternkey::kPosiCode, {}); }, {}, kSuccess, kSuccess, 102,
     72, "5 0 moveto", {"/parse true /parsefnc false"}},
    // A measurement error other than 1: passed on by a plain rule, 1 from a collapsed one.
    {"code39_measurement_error", [] { return Store(kCode39); }, {}, 2, 2},
    {"kix_measurement_error", [] { return Store(kKix); }, {}, 2, kFailure},
    {"unknown_pattern", [] { return Synthetic("0xA9B001kNoSuchPatternName", {}); }, {}, kSuccess, kFailure},
};

class DynamicWidthRules : public ::testing::TestWithParam<RuleCase> {
 protected:
  host::ScriptedAlerts alerts_;
};

TEST_P(DynamicWidthRules, FollowTheSymbologysRule) {
  RuleCase const& c = GetParam();
  TslMgrPatternData data = c.pattern();
  ASSERT_FALSE(data.m_Params.empty());
  for (auto const& [n, value] : c.values) ASSERT_EQ(data.SetParam(n, PMString(value), nullptr), kSuccess) << n;
  SetMeasurementModifier modifier(c.measurement);
  ASSERT_EQ(modifier.ModifyPattern(data, TestFrame()), c.result);
  std::vector<std::string> alerts, expected;
  for (auto const& alert : alerts_.Alerts()) alerts.push_back(alert.message);
  if (*c.alert) {
    PMString text(c.alert);
    text.Translate();
    expected.push_back(text.GetUTF8String());
  }
  EXPECT_EQ(alerts, expected);
  if (c.result != kSuccess) return;
  EXPECT_NEAR(data.GetWidth()->GetValue(), c.width, 1e-9);
  EXPECT_NEAR(data.GetHeight()->GetValue(), c.height, 1e-9);
  EXPECT_NE(data.m_WorkingText.find(c.origin), std::string::npos) << c.origin;
  for (char const* text : c.written) EXPECT_NE(data.m_WorkingText.find(text), std::string::npos) << text;
  for (char const* text : c.gone) EXPECT_EQ(data.m_WorkingText.find(text), std::string::npos) << text;
  EXPECT_EQ(modifier.PostModify(data), kSuccess);
}

INSTANTIATE_TEST_SUITE_P(Rules, DynamicWidthRules, ::testing::ValuesIn(kRules),
                         [](auto const& info) { return std::string(info.param.name); });

// The box follows the drawing: as wide as the measured symbol (plus the
// base's point of room on each side), whatever the frame; as high as the bars
// and the text's room.
struct FitCase {
  char const* name;
  char const* pattern;
  char const* data;
  bool text;
  double height;
};

void PrintTo(FitCase const& c, std::ostream* os) { *os << c.name; }

std::vector<FitCase> const kFits = {
    {"code39_short_text", kCode39, "A", true, 84},
    {"code39_short_notext", kCode39, "A", false, 72},
    {"code39_long_text", kCode39, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", true, 84},
    {"code39_long_notext", kCode39, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", false, 72},
    {"kix_short_text", kKix, "1", true, 30},
    {"kix_long_notext", kKix, "2500GG30250ABCDEFGHIJKLMNOPQRSTUVWXYZ", false, 18},
};

class DynamicWidthFit : public ::testing::TestWithParam<FitCase> {
 protected:
  host::ScriptedAlerts alerts_;
};

TEST_P(DynamicWidthFit, TheBoxFitsTheDrawing) {
  FitCase const& c = GetParam();
  TslMgrPatternData data = StorePattern(c.pattern);
  std::string eps;
  ASSERT_TRUE(LinksIntoANewFrame(data, {{1, c.data}, {3, c.text ? "true" : "false"}}, &eps));
  ASSERT_TRUE(DrawsInsideItsBox(eps, 0.25));
  PMRect box, drawn;
  bool empty = true;
  ASSERT_TRUE(host::ReadBoundingBox(eps, &box));
  ASSERT_TRUE(host::Interpreter::Instance().MeasureEPS(eps, &drawn, &empty).ok);
  double const width = double(box.right - box.left), drawnWidth = double(drawn.right - drawn.left);
  EXPECT_GE(width - drawnWidth, 0.99);
  EXPECT_LE(width - drawnWidth, 2.01);
  EXPECT_NEAR(double(box.bottom - box.top), c.height, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Fit, DynamicWidthFit, ::testing::ValuesIn(kFits),
                         [](auto const& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace linear_test
