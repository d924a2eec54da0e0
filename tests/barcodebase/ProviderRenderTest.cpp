// A template made of the provider base's header and sections, run by the
// host's interpreter and read back by a real barcode reader.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/barcodebase/BarcodeBaseEnvironment.h"
#include "barcodebase/BarcodePatternRow.h"
#include "contracts/ITslMgrData.h"
#include "barcodebase/LinearKeys.h"
#include "barcodebase/TslMgrModifierBase.h"
#include "tests/harness/Harness.h"

namespace barcodebase_test {
namespace {

// Writes the colour and places the symbol; nothing is measured.
class PlacingModifier : public TslMgrModifierBase {
 public:
  // Records the target item, then replaces the colour placeholder with the value of the colour
  // parameter. The result of that replacement is the result of the whole step.
  ErrorCode ModifyPattern(TslMgrPatternData& data, UIDRef const& item) override {
    m_TargetItemRef = item;
    return SetStringParameterInPostscript(data, PMString(stvx::paramkey::kBarcodeColor), "kBarcodeColorPlaceholder", nullptr,
                                          nullptr);
  }
  ErrorCode PostModify(TslMgrPatternData& data) override {
    // The arguments are height, width, then the X and Y of the origin. The drawing test sees them
    // as a bounding box of 140 by 100 and bars that start at 12.5, 20 above the lower edge.
    SetBoundsAndTransform(data, PMReal(100), PMReal(140), PMReal(12.5), PMReal(20));
    return kSuccess;
  }
};

// PostScript runs from top to bottom, so the renderer and the encoders must stand before the call
// that uses them. In the call, ~!~1 is filled from parameter 1, the digits. That parameter gets no
// validation rule, so bad data can reach the interpreter.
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

// Each test builds a pattern, lets Write turn it into EPS text and hands that text to the
// interpreter or the barcode reader, so it checks what is drawn and not just the template.
class ProviderRenderTest : public ::testing::Test {
 protected:
  // The EPS text of the pattern as linking would write it.
  std::string Write(TslMgrPatternData& data) {
    // The colour is written first and the bounds and transform are set second. Both must be done
    // before the file is written, or placeholders would remain in the EPS.
    PlacingModifier modifier;
    EXPECT_EQ(modifier.ModifyPattern(data, UIDRef()), kSuccess);
    EXPECT_EQ(modifier.PostModify(data), kSuccess);
    // writePostscriptToFile is given no path, so the target must be stored in the pattern
    // beforehand.
    data.m_File = dir_ / "symbol.eps";
    EXPECT_EQ(data.writePostscriptToFile(UIDRef()), kSuccess);
    // Binary mode keeps the line ends as written, which the exact prefix comparison on the header
    // relies on.
    std::ifstream in(data.m_File, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Holds the written EPS and also serves as the working directory of the reader, so it has to
  // last for the whole test.
  harness::TempDir dir_;
  ProviderRef provider_;
};

TEST_F(ProviderRenderTest, EAN13IsDrawnWhereTheCallPutsItAndReadsBack) {
  TslMgrPatternData data = EAN13Pattern(*provider_, "5901234123457");
  std::string const eps = Write(data);
  // The header's marks have become numbers with three decimals, width before height, and the
  // colour line has replaced its placeholder. On failure only the first 120 characters are
  // printed.
  ASSERT_EQ(eps.rfind("%!PS-Adobe 2.0 EPSF-1.2 \n%%BoundingBox: 0 0 140.000 100.000\n0 0 0 1 setcmykcolor\n", 0), 0u)
      << eps.substr(0, 120);

  PMRect bounds;
  bool empty = true;
  // The bounds mean something only if the run succeeded and left marks on the page, so both are
  // asserted before any edge is compared.
  host::InterpreterResult measured = host::Interpreter::Instance().MeasureEPS(eps, &bounds, &empty);
  ASSERT_TRUE(measured.ok) << measured.errorMessage;
  ASSERT_FALSE(empty);
  // Box coordinates, y downwards: the bars start at the origin the call moved to
  // and stand on it (1 inch high).
  EXPECT_NEAR(bounds.left.GetValue(), 12.5, 0.01);
  // In a box 100 high, an origin 20 above the lower edge lies at 80 when y runs downwards. Bars of
  // 72 points then reach up to 8.
  EXPECT_NEAR(bounds.bottom.GetValue(), 100 - 20, 0.01);
  EXPECT_NEAR(bounds.top.GetValue(), 100 - 20 - 72, 0.01);

  harness::RenderDecodeResult read = harness::RenderAndDecode(eps, dir_, harness::Reader::Zbar);
  ASSERT_TRUE(read.render.ok) << read.render.errorMessage;
  EXPECT_EQ(read.texts, (std::vector<std::string>{"5901234123457"}));
}

TEST_F(ProviderRenderTest, RefusedDataIsAnInterpreterErrorWithTheLibrarysName) {
  // The letter takes the place of the check digit. Nothing refuses it while the pattern is built
  // and written, so the error has to come from the encoder when the EPS is run.
  TslMgrPatternData data = EAN13Pattern(*provider_, "590123412345A");
  host::InterpreterResult run = host::Interpreter::Instance().RunEPS(Write(data));
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(run.errorName, "bwipp.ean13badCharacter") << run.errorMessage;
}

// A symbology the catalogue lacks, added as one row and nothing else.
TEST_F(ProviderRenderTest, ANewSymbologyIsOneRow) {
  using namespace mossgate;
  using P = CBarcodePatternProvider;
  // The template is the listed pieces joined in order, with the encoder again before its call.
  // ProviderText takes a member pointer, so the row is tied to no provider until
  // BuildBarcodePattern receives one. Parameters carry no numbers here; their order gives them 1
  // and 2.
  BarcodePatternRow const code39{
      "0xA9B001kTestCode39PatternName",
      {ProviderText(&P::m_Header), ProviderText(&P::m_RenLinear), Section("ENCODER code39"),
       Literal(" translateXplaceholder translateYplaceholder moveto (~!~1) (height=1 inkspread=0) /code39"),
       ProviderText(&P::m_ResourceCall)},
      {{.key = "0xA9B00kTestData",
        .value = "TESSALY",
        .widgetFlags = kWidgetFlagsEntry,
        .maxChars = 20,
        .rules = {{"^[0-9A-Z]+$", true, "0xA9B00kTestInvalidEntry"}}},
       {.kind = BarcodeParamRow::kColor}}};
  TslMgrPatternData data = BuildBarcodePattern(*provider_, code39);

  EXPECT_EQ(data.GetName()->GetUTF8String(), "0xA9B001kTestCode39PatternName");
  ASSERT_EQ(data.m_Params.size(), 2u);
  // The colour row states only its kind; key and number come from the builder.
  EXPECT_EQ(data.m_Params[1].GetParamName()->GetUTF8String(), stvx::paramkey::kBarcodeColor);
  EXPECT_EQ(data.m_Params[1].GetParamNumber(), 2);
  EXPECT_EQ(data.m_FileNameParams, std::vector<int32>{1});
  PMString error;
  // The rule admits digits and capitals only, so lower case is refused. The refused value must not
  // replace the old one: the same pattern is rendered below and still reads TESSALY.
  EXPECT_NE(data.SetParam(1, PMString("tessaly"), &error), kSuccess);
  EXPECT_NE(error.GetUTF8String().find("0xA9B00kTestInvalidEntry"), std::string::npos) << error.GetUTF8String();

  harness::RenderDecodeResult read = harness::RenderAndDecode(Write(data), dir_, harness::Reader::Zbar);
  ASSERT_TRUE(read.render.ok) << read.render.errorMessage;
  EXPECT_EQ(read.texts, (std::vector<std::string>{"TESSALY"}));
}

// Blocks take as many numbers as they add parameters, and the next row goes on after them.
TEST_F(ProviderRenderTest, RowsNumberTheirParametersOnThroughBlocks) {
  using namespace mossgate;
  // The numbers run 1 data, 2 bool, 3 to 6 fixed font block, 7 to 13 font block, 14 choice, 15
  // height, 16 colour. The ~!~15 in the template therefore means the height, and a row inserted
  // before it would make that mark point elsewhere.
  BarcodePatternRow const row{"0xA9B001kTestPatternName",
                              {Literal("~!~1 ~!~15")},
                              {{.key = "0xA9B00kTestData", .value = "1"},
                               {.kind = BarcodeParamRow::kBool, .key = stvx::paramkey::kIncludeTextOption, .on = true},
                               {.kind = BarcodeParamRow::kFixedFontBlock, .minimum = 1, .maximum = 20},
                               {.kind = BarcodeParamRow::kFontBlock},
                               {.kind = BarcodeParamRow::kChoice,
                                .key = "0xA9B00kTestChoice",
                                .value = "b",
                                .choices = {"a", "b"}},
                               {.kind = BarcodeParamRow::kPercentage, .key = stvx::paramkey::kBarcodeHeight, .defaultValue = 100},
                               {.kind = BarcodeParamRow::kColor}}};
  TslMgrPatternData data = BuildBarcodePattern(*provider_, row);
  std::vector<std::string> keys;
  for (size_t i = 0; i < data.m_Params.size(); ++i) {
    // Position and number go together: index i holds number i + 1, with no gap where a block ends.
    EXPECT_EQ(data.m_Params[i].GetParamNumber(), int32(i + 1));
    keys.push_back(data.m_Params[i].GetParamName()->GetUTF8String());
  }
  // The font keys occur twice, four from the fixed block and seven from the full one, so within
  // this pattern a key alone does not identify a parameter.
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "0xA9B00kTestData", stvx::paramkey::kIncludeTextOption, stvx::paramkey::kBarcodeFont,
                      stvx::paramkey::kBarcodeFontStyle, stvx::paramkey::kBarcodeFontSize, stvx::paramkey::kBarcodeFontYPosition,
                      stvx::paramkey::kBarcodeFont, stvx::paramkey::kBarcodeFontStyle, stvx::paramkey::kBarcodeFontSize,
                      stvx::paramkey::kBarcodeFontYPosition, stvx::paramkey::kBarcodeFontXPosition,
                      stvx::paramkey::kBarcodeFontYJustification, stvx::paramkey::kBarcodeFontXJustification,
                      "0xA9B00kTestChoice", stvx::paramkey::kBarcodeHeight, stvx::paramkey::kBarcodeColor}));
  // Index 4 is number 5, the font size of the fixed block, which shows that the row's maximum is
  // applied to the size.
  EXPECT_EQ(data.m_Params[4].m_Max, PMReal(20));
  EXPECT_EQ(data.m_Params[13].GetCurrentValue()->GetUTF8String(), "b");
  EXPECT_EQ(data.m_Params[13].GetPossibleValues()->size(), 2u);
}

}  // namespace
}  // namespace barcodebase_test
