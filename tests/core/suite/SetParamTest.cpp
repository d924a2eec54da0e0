// Changing one parameter of the selected frames: the set-param command and the
// regeneration that follows, with the counting fake modifier.
#include "contracts/ITslMgrData.h"
#include "tests/core/suite/SuiteEnvironment.h"
#include "host/commands/CmdUtils.h"

namespace suitetest {
namespace {

class SetParamTest : public SuiteTest {
 protected:
  void SetUp() override {
    SuiteTest::SetUp();
    a_ = Frame(0);
    b_ = Frame(200);
    c_ = Frame(400);
    ASSERT_EQ(Apply(UIDList(db_, {a_.GetUID(), c_.GetUID()}), kCountedPattern), kSuccess);
    ASSERT_EQ(Apply(UIDList(b_), kSecondPattern), kSuccess);
    Control()->ResetCounts();
  }
  // Sets parameter 1 (the digits) on the frames through the suite.
  ErrorCode SetData(const UIDList& frames, const char* value, PMString* error) {
    host::test::SelectFrames(frames);
    ErrorCode r = Suite()->SetParamSelection(ITslMgrData::kTextParam, 1, PMString(value, PMString::kNotTranslatable),
                                             error, nullptr);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    return r;
  }
  UIDRef a_, b_, c_;
};

TEST_F(SetParamTest, FramesOfAnotherPatternTakeTheFirstsAndAPlainFrameIsUntouched) {
  UIDRef photo = Frame(600);
  const UID picture = host::test::AddPlacedGraphic(photo, kImageItem, PMString("photo.jpg")).GetUID();
  const int32 steps = UndoSteps();
  PMString error;
  ASSERT_EQ(SetData(UIDList(db_, {a_.GetUID(), b_.GetUID(), photo.GetUID()}), "42", &error), kSuccess);
  EXPECT_EQ(NameOf(b_), kCountedPattern);
  EXPECT_EQ(ValueOf(a_, 1), "42");
  EXPECT_EQ(ValueOf(b_, 1), "42");
  EXPECT_NE(ArtworkOf(b_).find("(42 ) pop"), std::string::npos);
  EXPECT_EQ(Control()->Modifications(), 2);  // the plain frame is not regenerated
  EXPECT_EQ(UndoSteps(), steps + 1);

  EXPECT_EQ(NameOf(photo), "");
  EXPECT_FALSE(DataOf(photo)->IsPatternApplied());
  EXPECT_EQ(ContentOf(photo), picture);
  EXPECT_EQ(db_->GetClass(picture), kImageItem);
}

TEST_F(SetParamTest, RefusedValueAndWrongTypeChangeNothing) {
  const std::string artwork = ArtworkOf(a_);
  const int32 steps = UndoSteps();
  struct Case {
    ITslMgrData::ParamType type;
    const char* value;
    const char* message;
  } cases[] = {
      {ITslMgrData::kTextParam, "12ab", "msg.Digits"},  // the rule of the parameter refuses
      {ITslMgrData::kMeasurementParam, "12", ""},       // parameter 1 is text: no message
  };
  for (const Case& c : cases) {
    host::test::SelectFrames(UIDList(db_, {a_.GetUID(), c_.GetUID()}));
    PMString error("untouched");
    EXPECT_EQ(Suite()->SetParamSelection(c.type, 1, PMString(c.value), &error, nullptr), kFailure) << c.value;
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    EXPECT_EQ(error.GetUTF8String(), c.message);
    EXPECT_EQ(ValueOf(a_, 1), "1");
    EXPECT_EQ(ValueOf(c_, 1), "1");
  }
  EXPECT_EQ(Control()->Modifications(), 0);
  EXPECT_EQ(ArtworkOf(a_), artwork);
  EXPECT_EQ(UndoSteps(), steps);
}

// When one frame cannot be regenerated the whole change is abandoned: no frame
// keeps a value that its artwork does not show.
TEST_F(SetParamTest, FailingRegenerationRollsBackEveryFrame) {
  const std::string artA = ArtworkOf(a_), artB = ArtworkOf(b_), artC = ArtworkOf(c_);
  const int32 steps = UndoSteps();
  Control()->RefuseCall(2);
  PMString error;
  EXPECT_EQ(SetData(UIDList(db_, {a_.GetUID(), b_.GetUID(), c_.GetUID()}), "77", &error), kRefusedCode);
  EXPECT_EQ(error.GetUTF8String(), kCannotRender);  // the provider's message for the parameter
  EXPECT_EQ(Control()->Modifications(), 2);         // the third frame was not tried
  for (const UIDRef& f : {a_, b_, c_}) EXPECT_EQ(ValueOf(f, 1), "1");
  EXPECT_EQ(NameOf(b_), kSecondPattern);
  EXPECT_EQ(ArtworkOf(a_), artA);
  EXPECT_EQ(ArtworkOf(b_), artB);
  EXPECT_EQ(ArtworkOf(c_), artC);
  EXPECT_EQ(UndoSteps(), steps);

  // Called on the concrete suite directly, the change is abandoned just the same.
  InterfacePtr<ISelectionIntegrator> integrator(Utils<ISelectionUtils>()->GetActiveSelection(), IID_ISELECTIONINTEGRATOR);
  InterfacePtr<ITslMgrSuite> csb(integrator->GetConcreteSelections().at(0), IID_ITSLMGRSUITE);
  Control()->RefuseCall(1);
  EXPECT_EQ(csb->SetParamSelection(ITslMgrData::kTextParam, 1, PMString("78"), nullptr, nullptr), kRefusedCode);
  EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
  EXPECT_EQ(ValueOf(a_, 1), "1");
}

TEST_F(SetParamTest, ColourChangeSetsTextAndSwatch) {
  UID gold = host::test::AddSwatch(doc_, host::SwatchSpec{PMString("Gold"), kPMCsCMYK, {0, 0.2, 0.8, 0}});
  Utils<ITslMgrUtils> utils;
  PMString text = utils->ConverColorToPostscript(gold, doc_);
  host::test::SelectFrames(UIDList(a_));
  ASSERT_EQ(Suite()->SetParamSelection(ITslMgrData::kColorParam, 3, text, nullptr, &gold), kSuccess);
  EXPECT_EQ(ValueOf(a_, 3), "0 0.2 0.8 0 setcmykcolor");
  EXPECT_EQ(DataOf(a_)->GetColorUID(3), gold);
  EXPECT_NE(ArtworkOf(a_).find("0 0.2 0.8 0 setcmykcolor 0 0 "), std::string::npos);
  // A colour without its swatch is refused before anything runs.
  EXPECT_EQ(Suite()->SetParamSelection(ITslMgrData::kColorParam, 3, text, nullptr, nullptr), kFailure);
}

}  // namespace
}  // namespace suitetest
