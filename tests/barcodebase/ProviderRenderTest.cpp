// A template made of the provider base's header and sections, run by the
// host's interpreter and read back by a real barcode reader.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "BarcodeBaseEnvironment.h"
#include "TslMgrModifierBase.h"
#include "harness/Harness.h"

namespace barcodebase_test {
namespace {

// Writes the colour and places the symbol; nothing is measured.
class PlacingModifier : public TslMgrModifierBase {
 public:
  ErrorCode ModifyPattern(TslMgrPatternData& data, UIDRef const& item) override {
    m_TargetItemRef = item;
    return SetStringParameterInPostscript(data, PMString("0xA9B00kBarcodeColor"), "kBarcodeColorPlaceholder", nullptr,
                                          nullptr);
  }
  ErrorCode PostModify(TslMgrPatternData& data) override {
    SetBoundsAndTransform(data, PMReal(100), PMReal(140), PMReal(12.5), PMReal(20));
    return kSuccess;
  }
};

TslMgrPatternData EAN13Pattern(TestProvider const& provider, char const* digits) {
  std::ostringstream text;
  text << provider.m_Header << provider.m_RenLinear << provider.m_EAN2 << provider.m_EAN5 << provider.m_EAN13
       << " translateXplaceholder translateYplaceholder moveto (~!~1) (height=1 inkspread=0) /ean13" << provider.m_ResourceCall;
  TslMgrPatternData data(text.str());
  TslMgrParamInfo param;
  PMString value(digits, PMString::kNotTranslatable);
  param.Set(PMString("0xA9B00kTestData"), ITslMgrData::kTextParam, 1, &value, nullptr, nullptr, nullptr, nullptr, -40,
            nullptr, nullptr);
  data.AddParam(param);
  provider.addColorParam(data, 2);
  return data;
}

class ProviderRenderTest : public ::testing::Test {
 protected:
  // The EPS text of the pattern as linking would write it.
  std::string Write(TslMgrPatternData& data) {
    PlacingModifier modifier;
    EXPECT_EQ(modifier.ModifyPattern(data, UIDRef()), kSuccess);
    EXPECT_EQ(modifier.PostModify(data), kSuccess);
    data.m_File = dir_ / "symbol.eps";
    EXPECT_EQ(data.writePostscriptToFile(UIDRef()), kSuccess);
    std::ifstream in(data.m_File, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  harness::TempDir dir_;
  ProviderRef provider_;
};

TEST_F(ProviderRenderTest, EAN13IsDrawnWhereTheCallPutsItAndReadsBack) {
  TslMgrPatternData data = EAN13Pattern(*provider_, "5901234123457");
  std::string const eps = Write(data);
  ASSERT_EQ(eps.rfind("%!PS-Adobe 2.0 EPSF-1.2 \n%%BoundingBox: 0 0 140.000 100.000\n0 0 0 1 setcmykcolor\n", 0), 0u)
      << eps.substr(0, 120);

  PMRect bounds;
  bool empty = true;
  host::InterpreterResult measured = host::Interpreter::Instance().MeasureEPS(eps, &bounds, &empty);
  ASSERT_TRUE(measured.ok) << measured.errorMessage;
  ASSERT_FALSE(empty);
  // Box coordinates, y downwards: the bars start at the origin the call moved to
  // and stand on it (1 inch high).
  EXPECT_NEAR(bounds.left.GetValue(), 12.5, 0.01);
  EXPECT_NEAR(bounds.bottom.GetValue(), 100 - 20, 0.01);
  EXPECT_NEAR(bounds.top.GetValue(), 100 - 20 - 72, 0.01);

  harness::RenderDecodeResult read = harness::RenderAndDecode(eps, dir_, harness::Reader::Zbar);
  ASSERT_TRUE(read.render.ok) << read.render.errorMessage;
  EXPECT_EQ(read.texts, (std::vector<std::string>{"5901234123457"}));
}

TEST_F(ProviderRenderTest, RefusedDataIsAnInterpreterErrorWithTheLibrarysName) {
  TslMgrPatternData data = EAN13Pattern(*provider_, "590123412345A");
  host::InterpreterResult run = host::Interpreter::Instance().RunEPS(Write(data));
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(run.errorName, "bwipp.ean13badCharacter") << run.errorMessage;
}

}  // namespace
}  // namespace barcodebase_test
