#include <gtest/gtest.h>

#include "contracts/ITslMgrData.h"
#include "patterndata/LinkFileName.h"
#include "values/TslMgrPatternData.h"
#include "host/base/StringTable.h"

namespace {

TslMgrPatternData Barcode(const char* value, const char* paramKey = "test.kData") {
  TslMgrPatternData p("%!PS\n");
  TslMgrParamInfo data;
  PMString v(value, PMString::kNotTranslatable);
  data.Set(PMString(paramKey), ITslMgrData::kTextParam, 1, &v, nullptr, nullptr, nullptr, nullptr, -40, nullptr,
           nullptr);
  p.AddParam(data);
  p.SetName(PMString("test.kBarcodePattern"));
  p.SetShouldUseParameterInFileName(1, 1);
  return p;
}

TslMgrPatternData Fill(const char* nameKey) {
  TslMgrPatternData p("%!PS\n");
  p.SetName(PMString(nameKey));
  return p;
}

TEST(LinkFileName, FollowsTheNamingRuleAndStaysInsideTheFolder) {
  auto& tables = host::StringTables::Instance();
  tables.Add("test.kData", "EAN");
  tables.Add("test.kShortFill", "Waves");
  tables.Add("test.kLongFill", "Concentric Circles Grid Deluxe");
  struct Case { const char* what; TslMgrPatternData pattern; UID frame; const char* name; };
  const Case cases[] = {
      {"data named after its parameter", Barcode("5901234123457"), 245, "EAN_5901234123457.245.eps"},
      {"colons and carets dropped", Barcode("59:01^23"), 245, "EAN_590123.245.eps"},
      // 40 characters without ".eps": the name, "_" and the last 27 characters
      {"long data keeps the parameter name and the UID", Barcode("12345678901234567890123456789012"), 2450,
       "EAN_1234567890123456789012.2450.eps"},
      {"a fill is named after its pattern", Fill("test.kShortFill"), 7, "WavesTsl.7.eps"},
      {"a long fill keeps its last 27 characters", Fill("test.kLongFill"), 12, "c Circles Grid DeluxeTsl.12.eps"},
      // hostile data never makes a path
      {"parent folders", Barcode("../../x"), 3, "EAN_....x.3.eps"},
      {"a slash", Barcode("a/b"), 3, "EAN_ab.3.eps"},
      {"a backslash and control characters", Barcode("a\\b\n\tc\x01"), 3, "EAN_abc.3.eps"},
      {"nothing but separators", Barcode("///"), 3, "EAN_.3.eps"},
  };
  for (const auto& c : cases) {
    std::string name = mossgate::LinkFileName(c.pattern, c.frame);
    EXPECT_EQ(name, c.name) << c.what;
    EXPECT_EQ(name.find('/'), std::string::npos) << c.what;
    EXPECT_NE(name[0], '.') << c.what;
  }
}

TEST(LinkFileName, ACutThatStartsAtADotLosesIt) {
  host::StringTables::Instance().Add("test.kDotFill", "xxxxx.aaaaaaaaaaaaaaaaaaaaa");
  // "xxxxx.aaaaaaaaaaaaaaaaaaaaaTsl.7": its last 27 characters begin with the dot
  EXPECT_EQ(mossgate::LinkFileName(Fill("test.kDotFill"), 7), "aaaaaaaaaaaaaaaaaaaaaTsl.7.eps");
}

}  // namespace
