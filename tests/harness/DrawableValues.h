#pragma once
// Values applied to a new frame of a given size: either refused before
// anything is drawn, with a message that names a parameter they set (never
// the general message), or linked and then drawn at 300 dpi within the
// interpreter's time limit.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrUtils.h"
#include "values/TslMgrPatternData.h"
#include "tests/harness/PatternHelpers.h"
#include "tests/harness/TestSupport.h"
#include "host/base/ErrorUtils.h"
#include "host/interp/Interpreter.h"
#include "host/model/IDataBase.h"
#include "host/objects/Utils.h"

namespace harness {

struct DrawFrame {
  char const* name;
  double width, height;
};
inline constexpr DrawFrame kSmallFrame{"small", 288, 144};
inline constexpr DrawFrame kLargeFrame{"large", 2000, 2000};

inline bool IsNumber(ITslMgrData::ParamType type) {
  return type == ITslMgrData::kMeasurementParam || type == ITslMgrData::kAngleParam ||
         type == ITslMgrData::kIntegerParam || type == ITslMgrData::kPercentParam ||
         type == ITslMgrData::kScaledRealParam;
}

// A limit as it is typed.
inline std::string NumberText(double v) {
  PMString s;
  s.AppendNumber(v, -1, kFalse, kFalse);
  return s.GetUTF8String();
}

inline void ExpectRefusedOrDrawn(char const* key, DrawFrame const& size, std::map<int, std::string> const& given) {
  SCOPED_TRACE(::testing::Message() << size.name << " frame, values " << ::testing::PrintToString(given));
  TslMgrPatternData p = StorePattern(key);
  ASSERT_FALSE(p.m_Params.empty());
  std::map<PMString, PMString> values;
  std::vector<std::string> names;
  for (auto const& [n, v] : given) {
    PMString name = *p.FindParam(n)->GetParamName();
    values[name] = PMString(v, PMString::kNotTranslatable);
    name.Translate();
    names.push_back(name.GetUTF8String());
  }
  IDataBase* db = TestFrame().GetDataBase();
  ASSERT_TRUE(db);
  UIDRef frame = host::test::AddRectangleFrame(UIDRef(db, db->GetRootUID()), PMRect(0, 0, size.width, size.height));
  ASSERT_TRUE(frame.GetDataBase());
  Utils<ITslMgrUtils> utils;
  ASSERT_TRUE(utils);
  PMString error;
  ErrorCode applied = utils->ApplyPattern(PMString(key), frame, values, &error);
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  if (applied != kSuccess) {
    if (error.IsTranslatable()) error.Translate();
    std::string const why = error.GetUTF8String();
    bool named = false;
    for (std::string const& name : names) named = named || why.find(name) != std::string::npos;
    EXPECT_TRUE(named) << why;
    EXPECT_EQ(why.find("could not be made"), std::string::npos) << why;
    return;
  }
  std::string const eps = EmbeddedEPS(frame);
  ASSERT_FALSE(eps.empty());
  TempDir dir;
  host::InterpreterResult drawn = host::Interpreter::Instance().RenderEPS(eps, dir / "drawn.png", 300, 0, true);
  EXPECT_TRUE(drawn.ok) << drawn.errorName << ": " << drawn.errorMessage;
}

// Every numeric parameter of the pattern at its minimum and at its maximum,
// the others at their defaults.
inline void ExpectEveryLimitRefusedOrDrawn(char const* key, DrawFrame const& size) {
  TslMgrPatternData const p = StorePattern(key);
  ASSERT_FALSE(p.m_Params.empty()) << key;
  for (TslMgrParamInfo const& param : p.m_Params) {
    if (!IsNumber(param.GetParamType())) continue;
    int const n = param.GetParamNumber();
    SCOPED_TRACE(param.GetParamName()->GetUTF8String());
    ExpectRefusedOrDrawn(key, size, {{n, NumberText(double(param.m_Min))}});
    ExpectRefusedOrDrawn(key, size, {{n, NumberText(double(param.m_Max))}});
  }
}

// One pattern on one frame: every numeric parameter of it at its limits.
struct LimitsCase {
  std::string name;
  char const* key;
  DrawFrame frame;
};
inline void PrintTo(LimitsCase const& c, std::ostream* os) { *os << c.name; }

// A case for every pattern key of a catalogue list on the small and the large
// frame, named by the pattern's name key without its prefix and suffix.
template <class List, class KeyOf>
std::vector<LimitsCase> LimitsCases(List const& list, KeyOf keyOf) {
  auto caseName = [](std::string key) {
    key = key.substr(key.find('k') + 1);
    key = key.substr(0, key.rfind("PatternName"));
    for (char& ch : key)
      if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return key;
  };
  std::vector<LimitsCase> cases;
  for (DrawFrame const& frame : {kSmallFrame, kLargeFrame})
    for (auto const& entry : list) {
      char const* key = keyOf(entry);
      cases.push_back({caseName(key) + "_" + frame.name, key, frame});
    }
  return cases;
}

}  // namespace harness
