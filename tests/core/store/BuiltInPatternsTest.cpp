/*
 * Compares three patterns of the store, crosses, lines and scallops, with what they must contain.
 * The suite starts the host application once, and each test takes its own copies of the patterns
 * through the session's accessor. One test holds the parameter tables against rows written here;
 * the other holds the template texts against golden files.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "contracts/ITslMgrDataAccessor.h"
#include "values/TslMgrPatternData.h"
#include "host/objects/Application.h"
#include "host/objects/InterfacePtr.h"

namespace {

class BuiltIns : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Set before the plug-ins load, so it is in place for code that runs while loading; the 1
    // replaces any value the environment had.
    setenv("TEST_STORE_FAKES", "", 1);
    host::Application::Instance().LoadPlugIns(STORE_PLUGIN_DIR, TESSALY_RESOURCE_DIR);
    host::Application::Instance().Startup();
  }
  static void TearDownTestSuite() { host::Application::Instance().Shutdown(); }
  // A copy of the store's pattern; an empty one, and a failure, when it is missing.
  static TslMgrPatternData Pattern(const char* key) {
    InterfacePtr<ITslMgrDataAccessor> accessor(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
    const TslMgrPatternData* p = accessor ? accessor->GetPattern(PMString(key)) : nullptr;
    // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that returns
    // a value. The empty copy then fails the caller's size check.
    EXPECT_NE(p, nullptr) << key;
    return p ? *p : TslMgrPatternData();
  }
};

// One expected parameter. Its number has no field, because the position in the list gives it: the
// first row is parameter 1.
struct Row {
  const char* key;
  int type;
  const char* value;
  double min, max;
  std::vector<std::string> choices;
};

void ExpectParams(const TslMgrPatternData& p, const std::vector<Row>& rows) {
  // Stops before the loop can index past the shorter list. It returns from this function alone, so
  // ParameterTables still checks its next pattern.
  ASSERT_EQ(p.m_Params.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const TslMgrParamInfo& info = p.m_Params[i];
    const Row& r = rows[i];
    SCOPED_TRACE(r.key);
    EXPECT_EQ(info.GetParamNumber(), int32(i + 1));
    EXPECT_EQ(info.GetParamName()->GetUTF8String(), r.key);
    EXPECT_EQ(int(info.GetParamType()), r.type);
    EXPECT_EQ(info.GetCurrentValue()->GetUTF8String(), r.value);
    EXPECT_DOUBLE_EQ(double(info.m_Min), r.min);
    EXPECT_DOUBLE_EQ(double(info.m_Max), r.max);
    // Every row expects the same widget flags and no colour UID, so Row has no fields for them.
    EXPECT_EQ(info.GetWidgetFlags(), -1);
    EXPECT_EQ(info.GetColorUID(), kInvalidUID);
    std::vector<std::string> choices;
    for (const auto& c : *info.GetPossibleValues()) choices.push_back(c.GetUTF8String());
    EXPECT_EQ(choices, r.choices);
  }
}

// Binary mode keeps line ends as they are stored. A file that can't be opened gives an empty
// string, which no template with text in it will match.
std::string Golden(const char* name) {
  std::ifstream in(std::string(TESSALY_SOURCE_DIR) + "/tests/core/store/golden/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

constexpr double M = 1000000;
constexpr double kLargestCell = 1000;  // sizes and weights of the tiled fills

TEST_F(BuiltIns, ParameterTables) {
  // Values are compared as text, so "0 0 0 1 " needs its last space and, further down, "25.0"
  // wouldn't match "25".
  ExpectParams(Pattern("0xA9B00kTslMgrCrossesStringKey"),
               {{"0xA9B00kTslMgrCrossSizeKey", 5, "10", 0, kLargestCell, {}},
                {"0xA9B00kTslMgrElementGapKey", 5, "15", 0.5, M, {}},
                {"0xA9B00kTslMgrPatternAngleKey", 6, "45", 0.5, M, {}},
                {"0xA9B00kTslMgrShapeAngleKey", 6, "0", 0, M, {}},  // 0.5 would refuse its default
                {"0xA9B00kTslMgrStrokeWeightKey", 5, "1", 0.5, kLargestCell, {}},
                {"0xA9B00kTslMgrStrokeColorKey", 7, "0 0 0 1 ", 0.5, M, {}}});
  ExpectParams(Pattern("0xA9B00kTslMgrLinesStringKey"),
               {{"0xA9B00kTslMgrLineDistanceKey", 5, "12", 0.1, M, {}},
                {"0xA9B00kTslMgrAngleKey", 6, "20", 0, 90, {"0", "30", "45", "60", "90"}},
                {"0xA9B00kTslMgrIterationsKey", 9, "1", 0, 90, {}},
                {"0xA9B00kTslMgrStrokeWeightKey", 5, "1", 0, 90, {}},
                {"0xA9B00kTslMgrDashesKey", 12, "true", 0, 90, {}},
                {"0xA9B00kTslMgrDashLengthKey", 5, "12", 0.5, 90, {}},
                {"0xA9B00kTslMgrGapLengthKey", 5, "6", 0.5, 90, {}},
                {"0xA9B00kTslMgrRandomDashKey", 12, "true", 0.5, 90, {}},
                {"0xA9B00kTslMgrStrokeColorKey", 7, "0 0 0 1 ", 0.5, 90, {}}});
  ExpectParams(Pattern("0xA9B00kTslMgrScallopsStringKey"),
               {{"0xA9B00kTslMgrScallopTypeKey", 8, "1", 0, M, {"1", "2", "3"}},
                {"0xA9B00kTslMgrScallopSizeKey", 5, "20", 0.5, kLargestCell, {}},
                {"0xA9B00kTslMgrPatternAngleKey", 6, "0", 0, M, {}},  // 0.5 would refuse its default
                {"0xA9B00kTslMgrStrokeWeightKey", 5, "1", 0.5, kLargestCell, {}},
                {"0xA9B00kTslMgrInnerSrokePctKey", 4, "25.0", 0.5, M, {}},
                {"0xA9B00kTslMgrHorizontalScaleKey", 4, "100.0", 2, M, {}},
                {"0xA9B00kTslMgrColorKey", 7, "0 1 1 0 ", 2, M, {}}});
}

TEST_F(BuiltIns, TemplatesAreByteExact) {
  struct Case { const char* key; const char* golden; };
  for (const Case& c : {Case{"0xA9B00kTslMgrCrossesStringKey", "crosses.ps"},
                        Case{"0xA9B00kTslMgrLinesStringKey", "lines.ps"},
                        Case{"0xA9B00kTslMgrScallopsStringKey", "scallops.ps"}}) {
    const TslMgrPatternData p = Pattern(c.key);
    EXPECT_EQ(p.m_Template, Golden(c.golden)) << c.key;
    EXPECT_EQ(p.m_WorkingText, p.m_Template) << c.key;
    // three header lines, one body line, eleven comment lines
    std::istringstream lines(p.m_Template);
    std::string line;
    std::vector<std::string> all;
    while (std::getline(lines, line)) all.push_back(line);
    // Fatal, because the lines below index all[0] to all[2].
    ASSERT_EQ(all.size(), 15u) << c.key;
    EXPECT_EQ(all[0], "%!PS-Adobe 2.0 EPSF-1.2 ");
    EXPECT_EQ(all[1], "%%BoundingBox: 0 0 ~!~w ~!~h ");
    EXPECT_EQ(all[2], "%%DocumentData: Clean7Bit ");
    // Starts at 4, past the three header lines and the body line at 3. With position 0, rfind can
    // match only at the start, so this tests for a leading "% ".
    for (size_t i = 4; i < all.size(); ++i) EXPECT_EQ(all[i].rfind("% ", 0), 0u) << c.key << " line " << i;
    // getline splits at line feeds alone, so a carriage return in the body line would pass the
    // checks above.
    EXPECT_EQ(p.m_Template.find('\r'), std::string::npos);
  }
}

}  // namespace
