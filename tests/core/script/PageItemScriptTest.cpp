// Scripts reach the pattern of a frame on a real document: read and write the
// pattern name and the parameters, change one parameter; each change is one
// undo step and a refused request changes nothing.
#include <ostream>

#include "contracts/ITslMgrPrivateUtils.h"
#include "tests/core/script/ScriptHarness.h"
#include "tests/core/presets/PresetEnvironment.h"
#include "host/model/DataBase.h"
#include "host/model/DocSignals.h"
#include "host/model/ISwatch.h"

namespace scripttest {
namespace {

constexpr const char* kSpotColour = "0 1 1 0 (Spot Red) findcmykcustomcolor 1 setcustomcolor";
constexpr const char* kBlack = "0 0 0 1 setcmykcolor ";

class PageItemScriptTest : public presettest::PresetTest {
 protected:
  void SetUp() override {
    PresetTest::SetUp();
    host::test::AddSwatch(doc_, host::SwatchSpec{PMString("Spot Red", PMString::kNotTranslatable), kPMCsCMYK,
                                                 {0, 1, 1, 0}, kTrue, -1});
    frame_ = Frame(0);
    ASSERT_EQ(Apply(UIDList(frame_), kCountedPattern), kSuccess);
    Control()->ResetCounts();
  }
  std::string Values() const { return ValueOf(frame_, 1) + "|" + ValueOf(frame_, 2) + "|" + ValueOf(frame_, 3); }
  Answer Change(const char* name, const char* value) {
    return Request(Kind::kMethod, e_TslChangePatternParam, ScriptOf(frame_),
               {{p_TslParamName, Text(name)}, {p_TslParamValue, Text(value)}});
  }
  UIDRef frame_;
};

TEST_F(PageItemScriptTest, ReadsNameAndParametersInBothKinds) {
  EXPECT_EQ(Request(Kind::kGet, p_TslPatternName, ScriptOf(frame_), {}, true).Text(), kCountedPattern);
  Answer ordinary = Request(Kind::kGet, p_TslPatternParams, ScriptOf(frame_));
  EXPECT_EQ(ordinary.code, kSuccess);
  EXPECT_EQ(ordinary.Text(), std::string("p.Data:1~p.Size:10~p.Colour:") + kBlack + "~");
  // Interchange requests give colours by swatch name (the default swatch without one).
  Answer interchange = Request(Kind::kGet, p_TslPatternParams, ScriptOf(frame_), {}, true);
  EXPECT_EQ(interchange.Text(), "p.Data:1~p.Size:10~p.Colour:Black~");
}

struct ChangeCase {
  const char* what;
  const char* name;
  const char* value;
  ErrorCode code;
  const char* values;  // afterwards
};
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.what; }

class ChangeParamTest : public PageItemScriptTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeParamTest, ChangesOneParameterInOneStepOrNothing) {
  const ChangeCase& c = GetParam();
  const int32 steps = UndoSteps();
  const std::string before = Values();
  Answer a = Change(c.name, c.value);
  EXPECT_EQ(a.code, c.code);
  EXPECT_EQ(Values(), c.values);
  if (c.code != kSuccess) {
    EXPECT_EQ(UndoSteps(), steps);
    EXPECT_EQ(Control()->Modifications(), 0);
    EXPECT_TRUE(a.returned.empty());
    return;
  }
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(Control()->Modifications(), 1);  // regenerated
  ASSERT_EQ(a.returned.size(), 1u);
  InterfacePtr<IScript> returned(static_cast<IScript*>(a.returned[0].QueryObject(IID_ISCRIPT)));
  EXPECT_EQ(::GetUIDRef(returned), frame_);
  ASSERT_EQ(host::GetUndoHistory(db_)->Undo(), kSuccess);
  EXPECT_EQ(Values(), before);
}

const ChangeCase kChanges[] = {
    {"Number", "p.Data", "42", kSuccess, "42|10|0 0 0 1 setcmykcolor "},
    {"Swatch_name", "p.Colour", "Spot Red", kSuccess, "1|10|0 1 1 0 (Spot Red) findcmykcustomcolor 1 setcustomcolor"},
    {"Old_four_numbers", "p.Colour", "0 1 1 0", kSuccess, "1|10|0 1 1 0 setcmykcolor"},
    {"Colour_text", "p.Colour", "1 0 0 0 setcmykcolor", kSuccess, "1|10|1 0 0 0 setcmykcolor"},
    {"Raw_PostScript_colour", "p.Colour", "erasepage 0 setgray", kInvalidParameterScriptError,
     "1|10|0 0 0 1 setcmykcolor "},
    {"Refused_value", "p.Data", "abc", kInvalidParameterScriptError, "1|10|0 0 0 1 setcmykcolor "},
    {"Unknown_parameter", "p.Nothing", "1", kTslMgrScriptUnknownParamError, "1|10|0 0 0 1 setcmykcolor "},
};
INSTANTIATE_TEST_SUITE_P(Cases, ChangeParamTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(PageItemScriptTest, WritesNameAndParameters) {
  const int32 steps = UndoSteps();
  // Parameters text: a value may hold ":"; a colour by swatch name.
  Answer a = Request(Kind::kPut, p_TslPatternParams, ScriptOf(frame_),
                 {{p_TslPatternParams, Text("p.Data:42~p.Colour:Spot Red~p.Other:1~")}});
  EXPECT_EQ(a.code, kSuccess);
  EXPECT_EQ(Values(), std::string("42|10|") + kSpotColour);
  EXPECT_EQ(UndoSteps(), steps + 1);
  // Before, "12:30" was cut to the accepted "12"; now the whole value is refused.
  a = Request(Kind::kPut, p_TslPatternParams, ScriptOf(frame_), {{p_TslPatternParams, Text("p.Data:12:30~")}});
  EXPECT_EQ(a.code, kInvalidParameterScriptError);
  EXPECT_EQ(ValueOf(frame_, 1), "42");
  EXPECT_EQ(UndoSteps(), steps + 1);

  // Pattern name: unknown in either kind changes nothing; a known one applies its defaults.
  EXPECT_EQ(Request(Kind::kPut, p_TslPatternName, ScriptOf(frame_), {{p_TslPatternName, Text("No Such")}}).code,
            kTslMgrScriptUnknownPatternError);
  EXPECT_EQ(Request(Kind::kPut, p_TslPatternName, ScriptOf(frame_), {{p_TslPatternName, Text("no.such")}}, true).code,
            kTslMgrScriptUnknownPatternError);
  EXPECT_EQ(NameOf(frame_), kCountedPattern);
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(Request(Kind::kPut, p_TslPatternName, ScriptOf(frame_), {{p_TslPatternName, Text(kSecondPattern)}}, true).code,
            kSuccess);
  EXPECT_EQ(NameOf(frame_), kSecondPattern);
  EXPECT_EQ(Values(), "1|10|0 0 0 1 setcmykcolor");
  EXPECT_EQ(UndoSteps(), steps + 2);
  ASSERT_EQ(host::GetUndoHistory(db_)->Undo(), kSuccess);
  EXPECT_EQ(NameOf(frame_), kCountedPattern);
}

TEST_F(PageItemScriptTest, MissingArgumentsAndTargets) {
  EXPECT_EQ(Request(Kind::kMethod, e_TslChangePatternParam, ScriptOf(frame_), {{p_TslParamValue, Text("1")}}).code,
            kTslMgrScriptNoParamNameError);
  EXPECT_EQ(Request(Kind::kMethod, e_TslChangePatternParam, ScriptOf(frame_), {{p_TslParamName, Text("p.Data")}}).code,
            kTslMgrScriptNoParamValueError);
  const UIDRef bare = Frame(300);
  Answer a = Request(Kind::kMethod, e_TslChangePatternParam, ScriptOf(bare),
                 {{p_TslParamName, Text("p.Data")}, {p_TslParamValue, Text("1")}});
  EXPECT_NE(a.code, kSuccess);
  EXPECT_EQ(Request(Kind::kGet, p_TslPatternName, ScriptOf(bare)).Text(), "");
  // No target at all: the change method says so, a property request does nothing.
  InterfacePtr<IScriptProvider> provider = Provider(kTslMgrScriptProviderBoss);
  ASSERT_TRUE(provider);
  host::ScriptRequest change(Kind::kMethod, e_TslChangePatternParam, nullptr);
  change.With(p_TslParamName, Text("p.Data")).With(p_TslParamValue, Text("1"));
  EXPECT_EQ(provider->HandleMethod(e_TslChangePatternParam, &change, nullptr), kTslMgrScriptNoPatternDataError);
  host::ScriptRequest put(Kind::kPut, p_TslPatternParams, nullptr);
  put.With(p_TslPatternParams, Text("p.Data:2~"));
  EXPECT_EQ(provider->AccessProperty(p_TslPatternParams, &put, nullptr), kSuccess);
  EXPECT_EQ(ValueOf(frame_, 1), "1");
}

TEST_F(PageItemScriptTest, InterchangeImportRegeneratesEveryFrameOnce) {
  const UIDRef second = Frame(200), untouched = Frame(400);
  ASSERT_EQ(Apply(UIDList(second), kCountedPattern), kSuccess);
  ASSERT_EQ(Apply(UIDList(untouched), kCountedPattern), kSuccess);
  // A pattern name the import cannot store leaves the document as it was: nothing to regenerate.
  ASSERT_EQ(Request(Kind::kPut, p_TslPatternName, ScriptOf(frame_), {{p_TslPatternName, Text("no.such")}}, true).code,
            kTslMgrScriptUnknownPatternError);
  Control()->ResetCounts();
  host::SendDocumentSignal(kAfterOpenDocSignalResponderService, doc_);
  EXPECT_EQ(Control()->Modifications(), 0);
  for (const UIDRef& f : {frame_, second}) {
    const std::string before = ArtworkOf(f);
    ASSERT_EQ(Request(Kind::kPut, p_TslPatternParams, ScriptOf(f), {{p_TslPatternParams, Text("p.Data:7~")}}, true).code,
              kSuccess);
    EXPECT_EQ(ArtworkOf(f), before);  // no EPS during the import
  }
  Control()->ResetCounts();
  // Once the document is open every pattern frame is regenerated once, also
  // one the import did not write, and no more at the next opening.
  host::SendDocumentSignal(kAfterOpenDocSignalResponderService, doc_);
  EXPECT_EQ(Control()->Modifications(), 3);
  for (const UIDRef& f : {frame_, second}) EXPECT_NE(ArtworkOf(f).find("(7 )"), std::string::npos);
  host::SendDocumentSignal(kAfterOpenDocSignalResponderService, doc_);
  EXPECT_EQ(Control()->Modifications(), 3);
}

// What a read gives, written back, leaves every value and swatch as it was, in
// both kinds; a colour in no form the system writes is refused.
TEST_F(PageItemScriptTest, ParametersReadAndWrittenBackStayAsTheyWere) {
  ASSERT_EQ(Change("p.Data", "42").code, kSuccess);
  // A swatch's own colour, and a colour text its swatch does not draw.
  for (const char* colour : {"Spot Red", "1 0 0 0 setcmykcolor"}) {
    ASSERT_EQ(Change("p.Colour", colour).code, kSuccess);
    const UID swatch = DataOf(frame_)->GetColorUID(3);
    const std::string values = Values();
    for (bool interchange : {false, true}) {
      const std::string text = Request(Kind::kGet, p_TslPatternParams, ScriptOf(frame_), {}, interchange).Text();
      Answer a = Request(Kind::kPut, p_TslPatternParams, ScriptOf(frame_), {{p_TslPatternParams, Text(text.c_str())}},
                         interchange);
      EXPECT_EQ(a.code, kSuccess) << text;
      EXPECT_EQ(Values(), values) << text;
      EXPECT_EQ(DataOf(frame_)->GetColorUID(3), swatch) << text;
    }
  }
  ASSERT_EQ(Utils<ITslMgrPrivateUtils>()->SetAfterDocResponderINXState(0), kSuccess);
  const std::string values = Values();
  for (const char* text : {"p.Colour:erasepage 0 setgray~", "p.Colour:No Such Swatch~"}) {
    const int32 steps = UndoSteps();
    EXPECT_EQ(Request(Kind::kPut, p_TslPatternParams, ScriptOf(frame_), {{p_TslPatternParams, Text(text)}}).code,
              kInvalidParameterScriptError)
        << text;
    EXPECT_EQ(Values(), values) << text;
    EXPECT_EQ(UndoSteps(), steps) << text;
  }
}

// A document being imported keeps what it can: a refused item is skipped and
// shown, the frame takes the others.
TEST_F(PageItemScriptTest, InterchangeWriteSkipsARefusedItemAndKeepsTheOthers) {
  host::ScriptedAlerts alerts;
  Answer a = Request(Kind::kPut, p_TslPatternParams, ScriptOf(frame_),
                     {{p_TslPatternParams, Text("p.Data:abc~p.Size:5~p.Colour:erasepage~")}}, true);
  EXPECT_EQ(a.code, kSuccess);
  EXPECT_EQ(Values(), std::string("1|5|") + kBlack);
  ASSERT_EQ(alerts.Count(host::AlertRecord::kWarning), 1u);
  const std::string& shown = alerts.Alerts().front().message;
  EXPECT_NE(shown.find("p.Data:abc"), std::string::npos) << shown;
  EXPECT_NE(shown.find("p.Colour:erasepage"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("p.Size"), std::string::npos) << shown;
  ASSERT_EQ(Utils<ITslMgrPrivateUtils>()->SetAfterDocResponderINXState(0), kSuccess);
}

}  // namespace
}  // namespace scripttest
