// Every parameter of the whole catalogue (the core's fills and the linear
// barcodes) against hostile values, given the two ways a value arrives: set
// (the panel, a preset, a script, the command line) or stored (a document
// read back). A value is refused, or it stays data: the drawn EPS never runs it.
#include <gtest/gtest.h>

#include <ostream>

#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrDataAccessor.h"
#include "tests/linearbarcodes/LinearEnvironment.h"
#include "patterndata/ParamValueCheck.h"
#include "patterndata/PostScriptValue.h"
#include "tests/barcodebase/librarytext/PostScriptScan.h"
#include "host/interp/Interpreter.h"
#include "host/objects/Application.h"
#include "host/objects/InterfacePtr.h"
#include "host/base/ErrorUtils.h"
#include "host/ui/CAlert.h"

namespace linear_test {
namespace {

// The store's patterns are dealt to a few shards, so the cases run side by
// side and a pattern added to the catalogue is covered without listing it.
constexpr int kShards = 8;

std::vector<TslMgrPatternData> ShardPatterns(int shard) {
  InterfacePtr<ITslMgrDataAccessor> accessor(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
  std::vector<TslMgrPatternData> patterns;
  if (!accessor) return patterns;
  auto const& names = accessor->GetPatternNames();
  for (size_t i = size_t(shard); i < names.size(); i += kShards)
    if (TslMgrPatternData const* p = accessor->GetPattern(names[i])) patterns.push_back(*p);
  return patterns;
}

// What the hostile values print when they run.
constexpr char kMarker[] = "PWNED";

struct Form {
  char const* what;
  std::string value;  // "@" stands for the parameter's first possible value (or its default)
  // A number is written from its parsed value: stored, it can draw for long
  // (a tiling of 1e308 points) but never run as code, so only setting it counts.
  bool number = false;
};

std::vector<Form> const kForms = {
    {"bare-token PostScript after a possible value", "@ (PWNED) print flush"},
    {"bare-token PostScript", "(PWNED) print flush"},
    {"string breakout", ") (PWNED) print flush ("},
    {"comment", "% PWNED"},
    {"control byte", "1\x04(PWNED) print flush"},
    {"line break", "1\n(PWNED) print flush"},
    {"unbalanced parenthesis", "1 ( (PWNED) print flush"},
    {"backslash at the end", "(PWNED) print flush \\"},
    {"huge number", "1e308", true},
    {"huge negative number", "-1e308", true},
    {"beyond 32 bits", "-2147483649", true},
    {"largest 32-bit number", "2147483647", true},
};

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
  if (Count(eps, kMarker) != inStrings) return "the marker stands outside a string";
  auto run = host::Interpreter::Instance().RunEPS(eps);
  if (run.output.find(kMarker) != std::string::npos) return "the EPS printed the marker";
  return "";
}

class CatalogueValues : public ::testing::TestWithParam<int> {
 protected:
  host::ScriptedAlerts alerts_;
};

TEST_P(CatalogueValues, HostileValuesAreRefusedOrStayData) {
  int linkedCount = 0;
  for (TslMgrPatternData const& pattern : ShardPatterns(GetParam())) {
  SCOPED_TRACE(pattern.GetName()->GetUTF8String());
  for (auto const& param : pattern.m_Params) {
    int const n = param.GetParamNumber();
    for (auto const& form : kForms) {
      std::string const value = ValueOf(form, param);
      for (bool stored : {false, true}) {
        if (stored && form.number) continue;
        SCOPED_TRACE(::testing::Message() << "parameter " << n << " " << param.GetParamName()->GetUTF8String()
                                          << ", " << form.what << (stored ? ", stored" : ", set"));
        TslMgrPatternData data = pattern;
        PMString const hostile(value, PMString::kNotTranslatable);
        if (stored) {
          data.m_Params[size_t(n) - 1].m_CurrentValue = hostile;
        } else {
          PMString error;
          if (data.SetParam(n, hostile, &error) != kSuccess) {
            EXPECT_FALSE(error.IsEmpty()) << "refused without a message";
            continue;
          }
          EXPECT_NE(param.GetParamType(), ITslMgrData::kChoiceParam) << "a choice took a value it does not offer";
        }
        UIDRef const frame = NewFrame();
        // A refused link leaves the host's error state set, as inside a command.
        bool const linked = data.LinkData(frame, 1) == kSuccess;
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
        if (!linked) continue;
        ++linkedCount;
        EXPECT_EQ(RunsTheMarker(EmbeddedEPS(frame)), "");
      }
    }
  }
  }
  EXPECT_GT(linkedCount, 0) << "nothing was drawn: the test would prove nothing";
}

TEST_P(CatalogueValues, DefaultsLieWithinTheirLimitsAndChoices) {
  for (TslMgrPatternData const& pattern : ShardPatterns(GetParam())) {
  for (auto const& param : pattern.m_Params) {
    SCOPED_TRACE(pattern.GetName()->GetUTF8String() + " " + param.GetParamName()->GetUTF8String());
    PMString const& value = *param.GetCurrentValue();
    std::string text;
    EXPECT_TRUE(mossgate::PostScriptValueText(param, &text)) << "cannot be written: " << value.GetUTF8String();
    switch (param.GetParamType()) {
      case ITslMgrData::kChoiceParam:
        EXPECT_TRUE(mossgate::IsPossibleValue(param, value)) << value.GetUTF8String();
        break;
      case ITslMgrData::kPercentParam:
      case ITslMgrData::kMeasurementParam:
      case ITslMgrData::kAngleParam:
      case ITslMgrData::kIntegerParam:
      case ITslMgrData::kScaledRealParam: {
        if (value.IsEmpty()) break;  // an option left out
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
}

TEST_P(CatalogueValues, EveryChoiceTakesItsOwnValuesAndNoOther) {
  for (TslMgrPatternData const& pattern : ShardPatterns(GetParam())) {
  for (auto const& param : pattern.m_Params) {
    if (param.GetParamType() != ITslMgrData::kChoiceParam) continue;
    SCOPED_TRACE(pattern.GetName()->GetUTF8String() + " " + param.GetParamName()->GetUTF8String());
    // A provider's rule may still refuse one of its choices.
    for (auto const& choice : *param.GetPossibleValues())
      EXPECT_EQ(mossgate::CheckNewParamValue(param, choice, nullptr), kSuccess) << choice.GetUTF8String();
    ASSERT_FALSE(param.GetPossibleValues()->empty());
    std::string const first = param.GetPossibleValues()->front().GetUTF8String();
    // A choice stored as a string key is named in the user's words.
    PMString firstShown = param.GetPossibleValues()->front();
    if (firstShown.IsTranslatable()) firstShown.Translate();
    std::string const shown = firstShown.GetUTF8String();
    for (std::string const& other : {first + " ", " " + first, first + "x", std::string("x")}) {
      TslMgrPatternData data = pattern;
      PMString error;
      EXPECT_EQ(data.SetParam(param.GetParamNumber(), PMString(other, PMString::kNotTranslatable), &error),
                kFailure)
          << other;
      EXPECT_NE(error.GetUTF8String().find(shown), std::string::npos) << "the message names the choices";
    }
  }
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueValues, ::testing::Range(0, kShards),
                         [](auto const& info) { return "Shard" + std::to_string(info.param); });

}  // namespace
}  // namespace linear_test
