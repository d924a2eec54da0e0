// The core's private utilities: English names to keys, finding keys from
// translated texts, the textual list of values, the alt-text parameter and the
// document responder's flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrDataAccessor.h"
#include "contracts/ITslMgrPrivateUtils.h"
#include "values/TslMgrPatternData.h"
#include "contracts/ITslMgrUtils.h"
#include "host/base/StringTable.h"
#include "host/commands/ICommandData.h"
#include "host/model/Documents.h"
#include "host/model/IDocument.h"
#include "host/model/DocSignals.h"
#include "host/model/ISwatch.h"
#include "tests/harness/TestSupport.h"
#include "host/objects/Application.h"
#include "host/script/ScriptTypes.h"

namespace {

PMString Display(const char* text) { return PMString(text, PMString::kTranslated); }

TEST(PrivateUtils, EnglishNamesBecomeKeys) {
  Utils<ITslMgrPrivateUtils> utils;
  ASSERT_TRUE(utils);
  struct Case {
    const char* english;
    const char* key;  // null: left unchanged
  };
  const Case cases[] = {
      {"Stroke Color", "0xA9B00kTslMgrStrokeColorKey"},
      {"0xA9B00kTslMgrStrokeColorKey", nullptr},  // a key is no English text
      {"stroke color", nullptr},                  // exact, case-sensitive
      {"Code-128", "0xA9B00kCode128ParamName"},
      {"0xA9B00kBarcodeStartSeqC128Name", "0xA9B00kCode128ParamName"},
      {"Number Of Lines", "0xA9B00kTslMgrNumberOfLinesKey"},
      {"Number of Lines", "0xA9B00kTslMgrNumberOfLinesKey"},
      {"Number of Circles", "0xA9B00kTslMgrNumberOfCirclesKey"},
      {"Inner Stroke Pct", "0xA9B00kTslMgrInnerSrokePctKey"},
      {"Random V's", "0xA9B00kQltr1RandomVsStringKey"},
      {"Barcode GS1 Databar", "0xA9B001kRSS14PatternName"},
      {"Barcode GS1 Databar Limited", "0xA9B001kRSSLimitedPatternName"},
      {"Wiggle Size", "0xA9B00kTslMgrWiggleSizeKey"},
      {"", nullptr},
  };
  for (auto const& c : cases) {
    PMString name = Display(c.english);
    utils->ConvertPatternOrParamName(name);
    EXPECT_EQ(name.GetUTF8String(), c.key ? c.key : c.english) << c.english;
    EXPECT_EQ(name.GetTranslationState(), c.key ? PMString::kKey : PMString::kTranslated) << c.english;
  }
}

TEST(PrivateUtils, FindPatternNameStringKey) {
  Utils<ITslMgrPrivateUtils> utils;
  ASSERT_TRUE(utils);
  EXPECT_EQ(utils->FindPatternNameStringKey(nullptr), kFailure);

  PMString name = Display("Barcode Code-128");  // the core's string table
  EXPECT_EQ(utils->FindPatternNameStringKey(&name), kSuccess);
  EXPECT_EQ(name.GetUTF8String(), "0xA9B001kCode128PatternName");

  PMString unknown("Barcode Nowhere", PMString::kKey);
  EXPECT_EQ(utils->FindPatternNameStringKey(&unknown), kTslMgrPatternNameNotFoundError);
  EXPECT_EQ(unknown.GetUTF8String(), "Barcode Nowhere");
  EXPECT_TRUE(unknown.HasTranslated());

  // Two providers' patterns with the same text: the one discovered first wins.
  host::StringTables::Instance().Add("fake.TwinA", "Twin");
  host::StringTables::Instance().Add("fake.TwinB", "Twin");
  InterfacePtr<ITslMgrDataAccessor> accessor(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
  ASSERT_TRUE(accessor);
  auto const& names = accessor->GetPatternNames();
  auto a = std::find(names.begin(), names.end(), PMString("fake.TwinA"));
  auto b = std::find(names.begin(), names.end(), PMString("fake.TwinB"));
  ASSERT_TRUE(a != names.end() && b != names.end());
  PMString twin = Display("Twin");
  EXPECT_EQ(utils->FindPatternNameStringKey(&twin), kSuccess);
  EXPECT_EQ(twin.GetUTF8String(), (a < b ? *a : *b).GetUTF8String());
}

// Parameters k.a (text "Alpha"), k.b (at most 3 characters) and k.c.
TslMgrPatternData ThreeParams() {
  host::StringTables::Instance().Add("k.a", "Alpha");
  TslMgrPatternData p("% t\n");
  int const three = 3;
  for (auto [name, maxChars] : {std::pair{"k.a", (int const*)nullptr}, {"k.b", &three}, {"k.c", nullptr}}) {
    TslMgrParamInfo param;
    param.Set(PMString(name), ITslMgrData::kTextParam, int(p.m_Params.size()) + 1, nullptr, nullptr, nullptr, nullptr,
              nullptr, -40, maxChars, nullptr);
    p.AddParam(param);
  }
  return p;
}

std::string Values(TslMgrPatternData const& p) {
  std::string out;
  for (auto const& param : p.m_Params) out += param.GetCurrentValue()->GetUTF8String() + "|";
  return out;
}

TEST(PrivateUtils, FindParamNameStringKey) {
  Utils<ITslMgrPrivateUtils> utils;
  ASSERT_TRUE(utils);
  TslMgrPatternData const p = ThreeParams();
  PMString alpha = Display("Alpha");
  EXPECT_EQ(utils->FindParamNameStringKey(&alpha, p), kSuccess);
  EXPECT_EQ(alpha.GetUTF8String(), "k.a");
  PMString nothing("Nothing", PMString::kKey);
  EXPECT_EQ(utils->FindParamNameStringKey(&nothing, p), kFailure);
  EXPECT_EQ(nothing.GetUTF8String(), "Nothing");
  EXPECT_TRUE(nothing.HasTranslated());
}

TEST(PrivateUtils, TokenizePatternParams) {
  Utils<ITslMgrPrivateUtils> utils;
  ASSERT_TRUE(utils);
  // Stands for a workspace: only its presence matters for these items.
  IWorkspace* const workspace = reinterpret_cast<IWorkspace*>(std::uintptr_t{0x1000});
  struct Case {
    const char* text;
    short keysGiven;
    IWorkspace* workspace;
    ErrorCode result;
    const char* values;
  };
  const Case cases[] = {
      {"k.a:1~k.b~k.c:2~", 1, nullptr, kSuccess, "1||2|"},        // an item without a value is skipped
      {"k.a:1~k.b~k.c:2", 1, nullptr, kSuccess, "1||2|"},
      {"k.a:1~:5~k.b:toolong", 1, nullptr, kFailure, "1|||"},     // the last item's result
      {"k.b:toolong~k.a:1", 1, nullptr, kSuccess, "1|||"},        // an earlier failure does not stop the walk
      {"", 1, nullptr, kSuccess, "|||"},
      {"k.a:https://example.com:8080/a~k.c:12:30", 1, nullptr, kSuccess, "https://example.com:8080/a||12:30|"},
      {"k.a::", 1, nullptr, kSuccess, ":|||"},                      // the value is all after the first ":"
      {"Alpha:5~k.c:6", 0, nullptr, kSuccess, "5||6|"},            // display names to keys
      {"Alpha:5", 1, nullptr, kFailure, "|||"},                    // with keys given it is no key
      {"k.a:7~Nothing:1", 0, nullptr, kFailure, "7|||"},           // unknown names are used as they stand
      {"k.a:7~Nothing:1", 0, workspace, kSuccess, "7|||"},         // with a workspace they are skipped
      {"k.b:ok~k.c:3", 1, workspace, kSuccess, "|ok|3|"},
  };
  for (auto const& c : cases) {
    TslMgrPatternData p = ThreeParams();
    PMString const text(c.text, PMString::kNotTranslatable);
    EXPECT_EQ(utils->TokenizePatternParams(&text, &p, c.keysGiven, c.workspace), c.result) << c.text;
    EXPECT_EQ(Values(p), c.values) << c.text;
  }
}

TEST(PrivateUtils, AlttextParameterTakesUpTo500Characters) {
  Utils<ITslMgrPrivateUtils> utils;
  ASSERT_TRUE(utils);
  TslMgrPatternData p("% t\n");
  EXPECT_EQ(utils->AddAlttextParam(&p, 4), kSuccess);
  ASSERT_EQ(p.m_Params.size(), 1u);
  TslMgrParamInfo& alt = p.m_Params[0];
  EXPECT_EQ(alt.GetParamName()->GetUTF8String(), "0xA9B00kAlttextOptionName");
  EXPECT_EQ(alt.GetParamNumber(), 4);
  EXPECT_EQ(alt.GetParamType(), ITslMgrData::kTextParam);
  EXPECT_TRUE(alt.GetCurrentValue()->IsEmpty());
  EXPECT_EQ(alt.GetWidgetFlags(), -1);
  EXPECT_EQ(alt.SetCurrentValue(PMString(std::string(501, 'x')), nullptr), kFailure);
  EXPECT_EQ(alt.SetCurrentValue(PMString(std::string(500, 'x')), nullptr), kSuccess);
  EXPECT_EQ(alt.SetCurrentValue(PMString(""), nullptr), kSuccess);
  EXPECT_TRUE(alt.GetCurrentValue()->IsEmpty());
}

bool16 ResponderFlag(ClassID cls) {
  InterfacePtr<IK2ServiceRegistry> registry(GetExecutionContextSession(), IID_IK2SERVICEREGISTRY);
  InterfacePtr<IK2ServiceProvider> provider(registry->QueryServiceProviderByClassID(kAfterOpenDocSignalResponderService, cls));
  InterfacePtr<IBoolData> flag(provider, IID_IBOOLDATA);
  EXPECT_TRUE(flag);
  return flag ? flag->GetBool() : kFalse;
}

TEST(PrivateUtils, ResponderFlagIsSetOnlyOnTheCoresResponder) {
  Utils<ITslMgrPrivateUtils> utils;
  ASSERT_TRUE(utils);
  ClassID const core{0xA9B07}, other{0x7460};
  EXPECT_EQ(utils->SetAfterDocResponderINXState(7), kSuccess);
  EXPECT_TRUE(ResponderFlag(core));
  EXPECT_FALSE(ResponderFlag(other));
  EXPECT_EQ(utils->SetAfterDocResponderINXState(0), kSuccess);
  EXPECT_FALSE(ResponderFlag(core));
}

TEST(PrivateUtils, ColourItemsWithAWorkspaceNameASwatch) {
  Utils<ITslMgrPrivateUtils> utils;
  Utils<ISwatchUtils> swatches;
  ASSERT_TRUE(utils && swatches);
  UIDRef const doc = host::test::NewDocument();
  InterfacePtr<IDocument> document(doc, IID_IDOCUMENT);
  ASSERT_TRUE(document);
  InterfacePtr<IWorkspace> workspace(document->GetDocWorkSpace(), IID_IWORKSPACE);
  ASSERT_TRUE(workspace);
  UID const red = host::test::AddSwatch(doc, {PMString("Red"), kPMCsCMYK, {0, 1, 1, 0}});

  auto colourPattern = [] {
    TslMgrPatternData p("% t\n");
    PMString const value("0 0 0 0.5 setcmykcolor ", PMString::kNotTranslatable);
    TslMgrParamInfo param;
    param.Set(PMString("k.colour"), ITslMgrData::kColorParam, 1, &value, nullptr, nullptr, nullptr, nullptr, -40,
              nullptr, nullptr);
    p.AddParam(param);
    return p;
  };
  Utils<ITslMgrUtils> core;
  struct Case {
    const char* text;
    IWorkspace* workspace;
    UID swatch;
  };
  const Case cases[] = {
      {"k.colour:Red", workspace.get(), red},
  };
  for (auto const& c : cases) {
    TslMgrPatternData p = colourPattern();
    PMString const text(c.text, PMString::kNotTranslatable);
    EXPECT_EQ(utils->TokenizePatternParams(&text, &p, 1, c.workspace), kSuccess) << c.text;
    EXPECT_EQ(p.m_Params[0].GetColorUID(), c.swatch) << c.text;
    EXPECT_EQ(*p.m_Params[0].GetCurrentValue(), core->ConverColorToPostscript(c.swatch, document->GetDocWorkSpace()))
        << c.text;
  }
  // A colour text the system writes is taken as it stands, with the swatch kept; a name no swatch has, and
  // PostScript of the writer's own, are refused and change nothing.
  struct Text {
    const char* text;
    ErrorCode result;
    const char* value;
  };
  const Text texts[] = {
      {"k.colour:0 1 1 0 setcmykcolor ", kSuccess, "0 1 1 0 setcmykcolor "},
      {"k.colour:0 1 1 0 (Red) findcmykcustomcolor 1 setcustomcolor", kSuccess,
       "0 1 1 0 (Red) findcmykcustomcolor 1 setcustomcolor"},
      {"k.colour:No Such Swatch", kInvalidParameterScriptError, "0 0 0 0.5 setcmykcolor "},
      {"k.colour:erasepage 0 setgray", kInvalidParameterScriptError, "0 0 0 0.5 setcmykcolor "},
  };
  for (auto const& c : texts) {
    TslMgrPatternData p = colourPattern();
    p.SetParamColor(1, red);
    PMString const text(c.text, PMString::kNotTranslatable);
    EXPECT_EQ(utils->TokenizePatternParams(&text, &p, 1, workspace.get()), c.result) << c.text;
    EXPECT_EQ(p.m_Params[0].GetCurrentValue()->GetUTF8String(), c.value) << c.text;
    EXPECT_EQ(p.m_Params[0].GetColorUID(), red) << c.text;
  }
  // Without a workspace the text is stored as the value, and the swatch stays.
  TslMgrPatternData p = colourPattern();
  PMString const text("k.colour:0 1 1 0 setcmykcolor ", PMString::kNotTranslatable);
  EXPECT_EQ(utils->TokenizePatternParams(&text, &p, 1, nullptr), kSuccess);
  EXPECT_EQ(p.m_Params[0].GetCurrentValue()->GetUTF8String(), "0 1 1 0 setcmykcolor ");
  EXPECT_EQ(p.m_Params[0].GetColorUID(), kInvalidUID);
  host::CloseDocument(doc);
}

}  // namespace
