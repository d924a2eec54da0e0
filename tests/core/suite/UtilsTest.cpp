// The core utilities: colour text of swatches, applying and regenerating
// through the two commands, font styles, the page-item visitor, and the
// commands that reset the working text and switch the linked flag.
#include "contracts/ITslMgrData.h"
#include "patterndata/PostScriptValue.h"
#include "tests/core/suite/SuiteEnvironment.h"
#include "host/commands/CmdUtils.h"
#include "host/commands/ICommandData.h"
#include "host/model/DataBase.h"

namespace suitetest {
namespace {

TEST_F(SuiteTest, ColourTextOfSwatches) {
  using host::SwatchSpec;
  struct Case {
    const char* what;
    UID swatch;
    const char* text;
  } cases[] = {
      {"process", host::test::AddSwatch(doc_, SwatchSpec{PMString("Leaf"), kPMCsCMYK, {0.5, 0, 1, 0.15}}),
       "0.5 0 1 0.15 setcmykcolor"},
      {"spot, full tint", host::test::AddSwatch(doc_, SwatchSpec{PMString("Gold"), kPMCsCMYK, {0, 0.2, 0.8, 0.1}, kTrue, -1}),
       "0 0.2 0.8 0.1 (Gold) findcmykcustomcolor 1 setcustomcolor"},
      {"spot, unbalanced name",
       host::test::AddSwatch(doc_, SwatchSpec{PMString("Red (warm\\"), kPMCsCMYK, {0, 1, 1, 0}, kTrue, 0.5}),
       "0 1 1 0 (Red \\(warm\\\\) findcmykcustomcolor 0.5 setcustomcolor"},
      {"spot, 8-bit name", host::test::AddSwatch(doc_, SwatchSpec{PMString("Gr\xC3\xBCn\n"), kPMCsCMYK, {1, 0, 1, 0}, kTrue, -1}),
       "1 0 1 0 (Gr\\303\\274n\\012) findcmykcustomcolor 1 setcustomcolor"},
      {"RGB", host::test::AddSwatch(doc_, SwatchSpec{PMString("Screen"), kPMCsRGB, {1, 0, 0}}), ""},
      {"Lab", host::test::AddSwatch(doc_, SwatchSpec{PMString("Lab"), kPMCsLab, {50, 0, 0}}), ""},
      {"the reserved swatch", Utils<ISwatchUtils>()->GetNoneSwatchUID(db_), ""},
      {"no swatch", kInvalidUID, ""},
  };
  Utils<ITslMgrUtils> utils;
  for (const Case& c : cases) {
    PMString text = utils->ConverColorToPostscript(c.swatch, doc_);
    EXPECT_EQ(text.GetUTF8String(), c.text) << c.what;
    // Every text the system writes is one that templates accept.
    EXPECT_TRUE(mossgate::IsSystemColorText(text.GetUTF8String())) << c.what;
  }
}

// The two commands are processed one after the other: a failed regeneration
// leaves the stored pattern on the frames unless the caller abandons its sequence.
TEST_F(SuiteTest, MakePatternLinkKeepsTheDataWhenTheSecondFrameFails) {
  UIDRef a = Frame(0), b = Frame(200);
  InterfacePtr<ITslMgrData> source = NewPattern(kCountedPattern);
  TslMgrPatternData pattern = *source->Get();
  Control()->RefuseCall(2);
  Utils<ITslMgrUtils> utils;
  EXPECT_EQ(utils->MakePatternLink(UIDList(db_, {a.GetUID(), b.GetUID()}), &pattern, 1), kRefusedCode);
  EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kRefusedCode);
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  EXPECT_EQ(*pattern.GetWidth(), 0.0);  // the caller's pattern is not updated
  for (const UIDRef& f : {a, b}) {
    EXPECT_EQ(NameOf(f), kCountedPattern);
    EXPECT_FALSE(DataOf(f)->IsPatternApplied());
    EXPECT_EQ(ContentOf(f), kInvalidUID);
  }

  // On success the caller holds what was stored.
  EXPECT_EQ(utils->MakePatternLink(UIDList(a), &pattern, 1), kSuccess);
  EXPECT_EQ(*pattern.GetWidth(), 100.0);
  EXPECT_TRUE(pattern.IsLinkedToPattern());
}

TEST_F(SuiteTest, FontStylesOfAFamily) {
  Utils<ITslMgrUtils> utils;
  std::vector<PMString> styles{PMString("kept")};
  EXPECT_EQ(utils->GetFontStyleList(PMString("No Such Family"), styles), kTslMgrFontFamilyNotFoundError);
  ASSERT_EQ(styles.size(), 1u);
  ASSERT_EQ(utils->GetFontStyleList(PMString("Helvetica"), styles), kSuccess);
  ASSERT_GT(styles.size(), 2u);
  EXPECT_EQ(styles[0].GetUTF8String(), "kept");  // appended, not cleared
}

// Mode 8 regenerates applied patterns only; a failed one is reported once and the visit goes on.
TEST_F(SuiteTest, VisitorRegeneratesAppliedPatterns) {
  UIDRef a = Frame(0), b = Frame(200), plain = Frame(400), c = Frame(600);
  ASSERT_EQ(Apply(UIDList(db_, {a.GetUID(), b.GetUID(), c.GetUID()}), kCountedPattern), kSuccess);
  Utils<ITslMgrUtils> utils;
  Control()->ResetCounts();
  utils->VisitAllPatterns(doc_, kRefreshPatternMode);
  EXPECT_EQ(Control()->Modifications(), 3);
  EXPECT_EQ(ContentOf(plain), kInvalidUID);

  Control()->ResetCounts();
  Control()->RefuseCall(2);
  host::ScriptedAlerts alerts;
  utils->VisitAllPatterns(doc_, kRefreshPatternMode);
  EXPECT_EQ(Control()->Modifications(), 3);
  EXPECT_EQ(alerts.Count(host::AlertRecord::kWarning), 1u);
  EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);

  Control()->ResetCounts();
  utils->VisitAllPatterns(doc_, kColorDeletedMode);  // no swatch was deleted: nothing to do
  EXPECT_EQ(Control()->Modifications(), 0);
}

TEST_F(SuiteTest, InitAndLinkStateCommands) {
  UIDRef a = Frame(0), plain = Frame(200);
  ASSERT_EQ(Apply(UIDList(a), kCountedPattern), kSuccess);
  DataOf(a)->Get()->m_WorkingText = "changed";

  InterfacePtr<ICommand> init(CmdUtils::CreateCommand(kTslMgrInitPatternDataCmdBoss));
  ASSERT_TRUE(init);
  init->SetItemList(UIDList(db_, {a.GetUID(), plain.GetUID()}));
  EXPECT_EQ(CmdUtils::ProcessCommand(init), kSuccess);
  EXPECT_EQ(DataOf(a)->Get()->m_WorkingText, DataOf(a)->Get()->m_Template);
  EXPECT_EQ(NameOf(a), kCountedPattern);
  EXPECT_EQ(ValueOf(a, 1), "1");

  InterfacePtr<ICommand> unlink(CmdUtils::CreateCommand(kTslMgrSetIsLinkedToPatternCmdBoss));
  ASSERT_TRUE(unlink);
  InterfacePtr<IBoolData>(unlink, IID_IBOOLDATA)->Set(kFalse);
  unlink->SetItemList(UIDList(a));
  EXPECT_EQ(CmdUtils::ProcessCommand(unlink), kSuccess);
  EXPECT_FALSE(DataOf(a)->IsLinkedToPattern());
  ASSERT_EQ(host::GetUndoHistory(db_)->Undo(), kSuccess);
  EXPECT_TRUE(DataOf(a)->IsLinkedToPattern());

  // Every command but make-link refuses an empty item list.
  for (ClassID cls : {kTslMgrSetDataCmdBoss, kTslMgrSetParamCmdBoss, kTslMgrInitPatternDataCmdBoss,
                      kTslMgrSetIsLinkedToPatternCmdBoss}) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    ASSERT_TRUE(cmd) << cls.Get();
    EXPECT_EQ(CmdUtils::ProcessCommand(cmd), kFailure) << cls.Get();
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  }
  InterfacePtr<ICommand> link(CmdUtils::CreateCommand(kTslMgrMakeLinkCmdBoss));
  EXPECT_EQ(CmdUtils::ProcessCommand(link), kSuccess);
}

// Applying by parameter name and by number: unknown patterns and refused
// values change nothing; the frame's values are kept where not given.
TEST_F(SuiteTest, ApplyPatternByNameAndByNumber) {
  UIDRef frame = Frame(0);
  Utils<ITslMgrUtils> utils;
  host::ScriptedAlerts alerts;
  PMString error;
  EXPECT_EQ(utils->ApplyPattern(PMString("fake.Nothing"), frame, std::map<PMString, PMString>{}, &error), kFailure);
  EXPECT_EQ(error.GetUTF8String(), "0xA9B00kTslMgrCouldNotFindPatternStringKey");
  EXPECT_EQ(utils->ApplyPattern(PMString("fake.Nothing"), frame, std::map<int, PMString>{}), kFailure);
  EXPECT_EQ(alerts.Count(host::AlertRecord::kError), 1u);

  std::map<PMString, PMString> refused{{PMString(kDataParam), PMString("x1")}};
  EXPECT_EQ(utils->ApplyPattern(PMString(kCountedPattern), frame, refused, &error), kFailure);
  EXPECT_EQ(error.GetUTF8String(), "msg.Digits");
  EXPECT_EQ(NameOf(frame), "");

  std::map<PMString, PMString> byName{{PMString(kDataParam), PMString("55")}};
  ASSERT_EQ(utils->ApplyPattern(PMString(kCountedPattern), frame, byName, &error), kSuccess);
  EXPECT_EQ(ValueOf(frame, 1), "55");
  EXPECT_TRUE(DataOf(frame)->IsPatternApplied());
  ASSERT_EQ(utils->ApplyPattern(PMString(kSecondPattern), frame, std::map<int, PMString>{{2, PMString("12")}}), kSuccess);
  EXPECT_EQ(NameOf(frame), kSecondPattern);
  EXPECT_EQ(ValueOf(frame, 1), "55");  // taken over from the frame's pattern
  EXPECT_EQ(ValueOf(frame, 2), "12");
  EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
}

}  // namespace
}  // namespace suitetest
