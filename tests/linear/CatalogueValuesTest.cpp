// Every parameter of the whole catalogue (the core's fills and the linear
// barcodes) against hostile values, given the two ways a value arrives: set
// (the panel, a preset, a script, the command line) or stored (a document
// read back). A value is refused, or it stays data: the drawn EPS never runs it.
#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "ITslMgrDataAccessor.h"
#include "LinearEnvironment.h"
#include "PostScriptValue.h"
#include "barcodelib/PostScriptScan.h"
#include "host/interp/Interpreter.h"
#include "host/objects/Application.h"
#include "host/objects/InterfacePtr.h"
#include "host/base/ErrorUtils.h"
#include "host/ui/CAlert.h"

namespace linear_test {
namespace {

struct PatternCase {
  char const* name;  // the test's name
  char const* key;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PatternCase.
void PrintTo(PatternCase const& c, std::ostream* os) { *os << c.name; }

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores. A new pattern in the store needs an entry here, or EveryPatternOfTheStore
// fails.
std::vector<PatternCase> const kPatterns = {
    {"Crosses", "0xA9B00kTslMgrCrossesStringKey"}, {"Lines", "0xA9B00kTslMgrLinesStringKey"},
    {"Scallops", "0xA9B00kTslMgrScallopsStringKey"}, {"EAN13", "0xA9B001kEAN13PatternName"},
    {"EAN8", "0xA9B001kEAN8PatternName"},          {"EAN2", "0xA9B001kEAN2PatternName"},
    {"EAN5", "0xA9B001kEAN5PatternName"},          {"UPCE", "0xA9B001kUPCEPatternName"},
    {"UPCA", "0xA9B001kUPCAPatternName"},
    {"Waves", "0xA9B00kQltr1WavesStringKey"},      {"Dots", "0xA9B00kQltr1DotsStringKey"},
    {"Squares", "0xA9B00kQltr1SquaresStringKey"},  {"Triangles", "0xA9B00kQltr1TrianglesStringKey"},
    {"ZipCode", "0xA9B00kQltr1ZipCodeStringKey"},  {"RandomLines", "0xA9B00kQltr1RandomLinesStringKey"},
    {"Weave", "0xA9B00kQltr1WeaveStringKey"},      {"Spirals", "0xA9B00kQltr1SpiralsStringKey"},
    {"ConcentricCircles", "0xA9B00kQltr1ConcentricCirclesStringKey"},
    {"Wiggles", "0xA9B00kQltr1WigglesStringKey"},  {"Sparkles", "0xA9B00kQltr1SparklesStringKey"},
    {"RandomVs", "0xA9B00kQltr1RandomVsStringKey"},
    {"ConcentricCirclesGrid", "0xA9B00kQltr1ConcentricCirclesGridStringKey"},
};

// What the hostile values print when they run.
constexpr char kMarker[] = "PWNED";

struct Form {
  char const* what;
  std::string value;  // "@" stands for the parameter's first possible value (or its default)
  // A number is written from its parsed value: stored, it can draw for long
  // (a tiling of 1e308 points) but never run as code, so only setting it counts.
  bool number = false;
};

// Each form aims at a different way of being written. Inside a literal (...), the breakout form
// would give () (PWNED) print flush (), which closes the string, runs code and opens a string
// again to keep the parentheses balanced. The number forms lie at or beyond the limits of 32-bit
// integers: -2147483649 is one below the smallest.
std::vector<Form> const kForms = {
    {"bare-token PostScript after a possible value", "@ (PWNED) print flush"},
    {"bare-token PostScript", "(PWNED) print flush"},
    {"string breakout", ") (PWNED) print flush ("},
    {"comment", "% PWNED"},
    {"control byte", "1\x04(PWNED) print flush"},
    {"line break", "1\n(PWNED) print flush"},
    {"huge number", "1e308", true},
    {"huge negative number", "-1e308", true},
    {"beyond 32 bits", "-2147483649", true},
    {"largest 32-bit number", "2147483647", true},
};

// With a first choice of Yes, "@ (PWNED) print flush" becomes "Yes (PWNED) print flush", which a
// check of the beginning alone would let through. A parameter without choices lends its current
// value, here the store's default.
std::string ValueOf(Form const& form, TslMgrParamInfo const& param) {
  std::string value = form.value;
  auto at = value.find('@');
  if (at == std::string::npos) return value;
  auto const& choices = *param.GetPossibleValues();
  value.replace(at, 1, choices.empty() ? param.GetCurrentValue()->GetUTF8String() : choices.front().GetUTF8String());
  return value;
}

size_t Count(std::string const& text, std::string const& what) {
  size_t n = 0;
  // The search resumes one character after a hit, so overlapping hits count too: "aa" occurs twice
  // in "aaa". The marker cannot overlap itself.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Empty when the EPS holds the marker only as string data and running it
// prints no marker; else what went wrong.
std::string RunsTheMarker(std::string const& eps) {
  auto scan = barcodelib_test::ScanPostScript(eps);
  if (scan.unterminated_string) return "an unterminated string";
  size_t inStrings = 0;
  for (auto const& s : scan.strings) inStrings += Count(s, kMarker);
  // A marker in a comment or among bare tokens makes the total larger than the count within
  // strings.
  if (Count(eps, kMarker) != inStrings) return "the marker stands outside a string";
  // The scan alone is not enough: after a string breakout (PWNED) is still a string, so both
  // counts agree, and only running the EPS shows that it gets printed.
  auto run = host::Interpreter::Instance().RunEPS(eps);
  if (run.output.find(kMarker) != std::string::npos) return "the EPS printed the marker";
  return "";
}

class CatalogueValues : public ::testing::TestWithParam<PatternCase> {
 protected:
  host::ScriptedAlerts alerts_;
};

TEST_P(CatalogueValues, HostileValuesAreRefusedOrStayData) {
  TslMgrPatternData const pattern = StorePattern(GetParam().key);
  // StorePattern returns an empty pattern for an unknown key, and the loops below would then pass
  // without checking a thing.
  ASSERT_FALSE(pattern.m_Params.empty());
  int linkedCount = 0;
  for (auto const& param : pattern.m_Params) {
    int const n = param.GetParamNumber();
    for (auto const& form : kForms) {
      std::string const value = ValueOf(form, param);
      // Setting goes through SetParam, which may refuse. Storing writes the field directly, as
      // reading a document would, so LinkData is the first that can refuse the value.
      for (bool stored : {false, true}) {
        if (stored && form.number) continue;
        SCOPED_TRACE(::testing::Message() << "parameter " << n << " " << param.GetParamName()->GetUTF8String()
                                          << ", " << form.what << (stored ? ", stored" : ", set"));
        // A fresh copy for each round keeps one hostile value from carrying over into the next.
        TslMgrPatternData data = pattern;
        PMString const hostile(value, PMString::kNotTranslatable);
        if (stored) {
          // Parameter numbers start at 1 and the vector at 0, so parameter 3 is at index 2. This
          // relies on the parameters being stored in the order of their numbers.
          data.m_Params[size_t(n) - 1].m_CurrentValue = hostile;
        } else {
          PMString error;
          if (data.SetParam(n, hostile, &error) != kSuccess) {
            // A refusal is a good outcome only if it tells the user why; there is then nothing to
            // link.
            EXPECT_FALSE(error.IsEmpty()) << "refused without a message";
            continue;
          }
          EXPECT_NE(param.GetParamType(), ITslMgrData::kChoiceParam) << "a choice took a value it does not offer";
        }
        UIDRef const frame = NewFrame();
        // A refused link leaves the host's error state set, as inside a command.
        bool const linked = data.LinkData(frame, 1) == kSuccess;
        // Cleared before the early continue, so that the next round does not begin with this one's
        // error.
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
        if (!linked) continue;
        ++linkedCount;
        EXPECT_EQ(RunsTheMarker(EmbeddedEPS(frame)), "");
      }
    }
  }
  EXPECT_GT(linkedCount, 0) << "nothing was drawn: the test would prove nothing";
}

TEST_P(CatalogueValues, DefaultsLieWithinTheirLimitsAndChoices) {
  TslMgrPatternData const pattern = StorePattern(GetParam().key);
  ASSERT_FALSE(pattern.m_Params.empty());
  for (auto const& param : pattern.m_Params) {
    SCOPED_TRACE(param.GetParamName()->GetUTF8String());
    PMString const& value = *param.GetCurrentValue();
    std::string text;
    // Applies to every type, including those that have no further check in the switch below.
    EXPECT_TRUE(mossgate::PostScriptValueText(param, &text)) << "cannot be written: " << value.GetUTF8String();
    switch (param.GetParamType()) {
      case ITslMgrData::kChoiceParam:
        EXPECT_TRUE(mossgate::IsPossibleValue(param, value)) << value.GetUTF8String();
        break;
      // The numeric types share one check, and a default equal to either limit passes.
      case ITslMgrData::kPercentParam:
      case ITslMgrData::kMeasurementParam:
      case ITslMgrData::kAngleParam:
      case ITslMgrData::kIntegerParam:
      case ITslMgrData::kScaledRealParam: {
        double const v = value.GetAsDouble();
        EXPECT_GE(v, double(param.m_Min)) << value.GetUTF8String();
        EXPECT_LE(v, double(param.m_Max)) << value.GetUTF8String();
        break;
      }
      default:
        break;
    }
  }
}

TEST_P(CatalogueValues, EveryChoiceTakesItsOwnValuesAndNoOther) {
  TslMgrPatternData const pattern = StorePattern(GetParam().key);
  for (auto const& param : pattern.m_Params) {
    if (param.GetParamType() != ITslMgrData::kChoiceParam) continue;
    SCOPED_TRACE(param.GetParamName()->GetUTF8String());
    for (auto const& choice : *param.GetPossibleValues()) {
      TslMgrPatternData data = pattern;
      PMString error;
      EXPECT_EQ(data.SetParam(param.GetParamNumber(), choice, &error), kSuccess) << choice.GetUTF8String();
    }
    // The loop above does nothing for an empty list, but front() on one is undefined, so the test
    // has to stop here.
    ASSERT_FALSE(param.GetPossibleValues()->empty());
    std::string const first = param.GetPossibleValues()->front().GetUTF8String();
    // Choices match exactly, without trimming or prefix matching: for a first choice of "10" these
    // are "10 ", " 10", "10x" and "x".
    for (std::string const other : {first + " ", " " + first, first + "x", std::string("x")}) {
      TslMgrPatternData data = pattern;
      PMString error;
      EXPECT_EQ(data.SetParam(param.GetParamNumber(), PMString(other, PMString::kNotTranslatable), &error),
                kFailure)
          << other;
      EXPECT_NE(error.GetUTF8String().find(first), std::string::npos) << "the message names the choices";
    }
  }
}

TEST(CatalogueValuesCover, EveryPatternOfTheStore) {
  InterfacePtr<ITslMgrDataAccessor> accessor(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
  ASSERT_TRUE(accessor);
  std::set<std::string> listed;
  for (auto const& c : kPatterns) listed.insert(c.key);
  // Checks one direction only: each name in the store is listed. The reverse, a listed key the
  // store does not know, fails in the parameterised tests, whose pattern comes back empty.
  for (auto const& name : accessor->GetPatternNames()) EXPECT_TRUE(listed.count(name.GetUTF8String())) << name.GetUTF8String();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueValues, ::testing::ValuesIn(kPatterns),
                         [](auto const& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace linear_test
