// The built-in fills, written with their defaults for a frame of a real
// document and run by the host's interpreter.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/harness/Harness.h"
#include "tests/harness/PlugInFixture.h"
#include "contracts/ITslMgrDataAccessor.h"
#include "values/TslMgrPatternData.h"
#include "host/interp/Interpreter.h"
#include "host/model/Documents.h"
#include "tests/harness/TestSupport.h"
#include "host/objects/Application.h"
#include "host/objects/InterfacePtr.h"

namespace {

// SetUp gives every test one 144 by 72 rectangle frame, and Write exports a stored pattern at that
// same size, so the numbers expected in the EPS come straight from the frame.
class BuiltInRender : public harness::PlugInTest {
 protected:
  BuiltInRender() : PlugInTest({STORE_PLUGIN_DIR}) {}
  void SetUp() override {
    // The fake plug-ins read this variable in their Load, so it has to be set before the base
    // SetUp gets a chance to load them.
    setenv("TEST_STORE_FAKES", "", 1);
    PlugInTest::SetUp();
    frame_ = host::test::AddRectangleFrame(doc_, PMRect(0, 0, 144, 72));
  }

  // The pattern with its defaults, written as EPS for the frame.
  std::string Write(const char* key, bool inDocument = true) {
    InterfacePtr<ITslMgrDataAccessor> accessor(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
    // A null accessor and an unknown key both end as nullptr, so one expectation covers both.
    const TslMgrPatternData* stored = accessor ? accessor->GetPattern(PMString(key)) : nullptr;
    EXPECT_NE(stored, nullptr) << key;
    // EXPECT_NE records the failure but lets the function run on, so this return is what keeps the
    // null pointer from being copied below.
    if (!stored) return {};
    // Size and file are set on a copy, which leaves the pattern in the store with its defaults for
    // the next call.
    TslMgrPatternData p(*stored);
    p.SetWidth(144);
    p.SetHeight(72);
    p.m_File = folders_ / (std::string(key) + ".eps");
    // An empty UIDRef stands for writing without a document; the pattern then keeps its own
    // default colours.
    EXPECT_EQ(p.writePostscriptToFile(inDocument ? frame_ : UIDRef()), kSuccess) << key;
    std::ifstream in(p.m_File, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  UIDRef frame_;
};

// Runs the EPS with the colour operators reporting what they are given.
std::string ColoursUsed(const std::string& eps) {
  // Each redefinition prints what it was given and then calls the real operator. That one is
  // fetched from systemdict, because its plain name now leads back to the spy. The 4 copy leaves
  // the operands on the stack for it: 0 0 0 1 setcmykcolor prints "cmyk 0 0 0 1 " and still sets
  // black.
  std::string spy =
      "/setcmykcolor { 4 copy 4 array astore (cmyk ) print { 20 string cvs print ( ) print } forall (\\n) print "
      "systemdict /setcmykcolor get exec } bind def "
      "/setrgbcolor { (rgb\\n) print systemdict /setrgbcolor get exec } bind def "
      "/setgray { (gray\\n) print systemdict /setgray get exec } bind def\n";
  // The spy goes in after the first line, so the header stays first and the definitions stand
  // before any drawing code.
  auto r = host::Interpreter::Instance().RunEPS(eps.substr(0, eps.find('\n') + 1) + spy + eps.substr(eps.find('\n') + 1));
  EXPECT_TRUE(r.ok) << r.errorMessage;
  return r.output;
}

TEST_F(BuiltInRender, EachFillRendersWithInk) {
  for (const char* key : {"0xA9B00kTslMgrCrossesStringKey", "0xA9B00kTslMgrLinesStringKey",
                          "0xA9B00kTslMgrScallopsStringKey"}) {
    for (bool inDocument : {true, false}) {
      std::string eps = Write(key, inDocument);
      EXPECT_NE(eps.find("%%BoundingBox: 0 0 144.000 72.000 \n"), std::string::npos) << key;
      // Templates mark the values to be filled in with ~!~, as in ~!~w for the width, so a marker
      // left in the output is a value that was never written.
      EXPECT_EQ(eps.find("~!~"), std::string::npos) << key;
      auto png = folders_ / "fill.png";
      auto r = host::Interpreter::Instance().RenderEPS(eps, png, 72);
      ASSERT_TRUE(r.ok) << key << ": " << r.errorMessage;
      auto ink = harness::InkCoverage(eps, folders_.path());
      // The four plates are summed, since a fill may use any one of them.
      double total = ink[0] + ink[1] + ink[2] + ink[3];
      EXPECT_GT(total, 0) << key;
    }
  }
}

TEST_F(BuiltInRender, ScallopsWithItsDefaultsInksOnlyMagentaAndYellow) {
  // Without a document no swatch replaces the default colour.
  std::string eps = Write("0xA9B00kTslMgrScallopsStringKey", false);
  // The default 25 percent is written as 0.25 and 100 percent as 1, followed by the frame's width
  // and height.
  EXPECT_NE(eps.find(" 0.25 1 144.000 72.000 tpr9 tpd9"), std::string::npos);  // percentages / 100
  EXPECT_NE(eps.find("begin 0 1 1 0 setcmykcolor  tpk9"), std::string::npos);
  auto ink = harness::InkCoverage(eps, folders_.path());
  // The colour 0 1 1 0 has no cyan and no black, so those plates must be exactly zero.
  EXPECT_EQ(ink[0], 0);
  EXPECT_GT(ink[1], 0);
  EXPECT_GT(ink[2], 0);
  EXPECT_EQ(ink[3], 0);
}

TEST_F(BuiltInRender, ColourParametersTakeTheDocumentsDefaultSwatch) {
  std::string eps = Write("0xA9B00kTslMgrCrossesStringKey");
  EXPECT_NE(eps.find("0 0 0 1 setcmykcolor "), std::string::npos);
  // Finding the colour in the text does not show that it is used, so the EPS is also run and the
  // operator's real operands are read.
  std::string used = ColoursUsed(eps);
  EXPECT_NE(used.find("cmyk 0 0 0 1"), std::string::npos) << used;
}

}  // namespace
