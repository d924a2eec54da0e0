// Unembedding, chosen from the menu: the front document's embedded pattern
// graphics (on the page, in a group, inline in a threaded story, in a table
// cell) are written as EPS files into the folder the user picks, each under a
// safe name of its own, and the frames link to them while staying live
// patterns. Undo embeds them again; a second run never overwrites a file.
#include <gmock/gmock.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>

#include "panel/ITslGuiUtils.h"
#include "patterndata/LayoutHelper.h"
#include "tests/panel/PanelEnvironment.h"
#include "host/model/DataBase.h"
#include "host/model/IDocument.h"
#include "host/place/ILinks.h"
#include "host/place/URI.h"
#include "host/ui/FileChooser.h"
#include "host/ui/IActionComponent.h"

namespace paneltest {
namespace {

namespace fs = std::filesystem;
using host::AlertRecord;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

std::string ReadAll(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The files of a folder by name, with their bytes.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(folder)) files[e.path().filename().string()] = ReadAll(e.path());
  return files;
}

class UnembedTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    out_ = folders_ / "handed-on";
    fs::create_directories(out_);
  }
  // Chooses "Unembed Patterns..." from the menu; the user picks the folder (empty: cancels).
  void UnembedInto(const fs::path& folder) {
    host::ui::FileChoices picks({folder});
    InterfacePtr<IActiveContext> ac(GetExecutionContextSession(), IID_IACTIVECONTEXT);
    InterfacePtr<IActionManager> actions(GetExecutionContextSession(), IID_IACTIONMANAGER);
    ASSERT_TRUE(actions->PerformAction(ac, kTslGuiUnembedPatternsActionID));
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  }
  // The link resource of the frame's placed graphic (nullptr when none).
  InterfacePtr<ILinkResource> ResourceOf(const UIDRef& frame) const {
    InterfacePtr<IHierarchy> h(frame, IID_IHIERARCHY);
    if (!h || h->GetChildCount() == 0) return InterfacePtr<ILinkResource>();
    InterfacePtr<ILinkManager> mgr(doc_, IID_ILINKMANAGER);
    UIDList links;
    if (mgr->QueryLinksByObjectUID(h->GetChildUID(0), links) == 0) return InterfacePtr<ILinkResource>();
    InterfacePtr<ILink> link(doc_.GetDataBase(), links.At(0), IID_ILINK);
    return InterfacePtr<ILinkResource>(link ? link->QueryResource() : nullptr);
  }
  int32 StateOf(const UIDRef& frame) const {
    InterfacePtr<ILinkResource> r = ResourceOf(frame);
    return r ? int32(r->GetState()) : -1;
  }
  std::string NameOf(const UIDRef& frame) const {
    InterfacePtr<ILinkResource> r = ResourceOf(frame);
    return r ? r->GetName().GetUTF8String() : "<no link>";
  }
  // An EAN-13 of that data applied to the frame through the suite.
  UIDRef EAN(const UIDRef& frame, const std::string& data) {
    host::test::SelectFrames(UIDList(frame));
    InterfacePtr<ITslMgrData> p(static_cast<ITslMgrData*>(CreateObject(kTslMgrPatternDataBoss, IID_ITSLMGRDATA)));
    p->Set(PMString(kEAN13));
    EXPECT_EQ(p->SetCurrentValue(1, PMString(data, PMString::kNotTranslatable), nullptr), kSuccess);
    EXPECT_EQ(Suite()->PatternSelection(p, kFalse), kSuccess);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    EXPECT_EQ(StateOf(frame), ILinkResource::kEmbedded);
    return frame;
  }
  // A placed EPS that no pattern made, embedded as patterns are.
  UIDRef PlainEmbeddedEPS(double left) {
    UIDRef frame = Frame(left, 400);
    fs::path file = folders_ / "plain.eps";
    std::ofstream(file) << "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 10 10\n0 0 10 10 rectfill\n";
    EXPECT_EQ(mossgate::LayoutHelper().PlaceFileIntoSplineItem(file, frame, 1), kSuccess);
    InterfacePtr<IHierarchy> h(frame, IID_IHIERARCHY);
    InterfacePtr<ILinkManager> mgr(doc_, IID_ILINKMANAGER);
    UIDList links(doc_.GetDataBase());
    mgr->QueryLinksByObjectUID(h->GetChildUID(0), links);
    EXPECT_EQ(Utils<ILinkUtils>()->EmbedLinks(links), kSuccess);
    fs::remove(file);
    return frame;
  }

  fs::path out_;
};

TEST_F(UnembedTest, WritesEachGraphicOnceUnderASafeNameAndUndoEmbedsThemAgain) {
  host::ScriptedAlerts alerts;
  UIDRef onPage = EAN(Frame(0), "590123412345");
  UIDRef grouped = EAN(Frame(200), "400638133393");
  host::test::AddGroup(doc_, UIDList(grouped));
  // A story threaded through two frames, holding an inline pattern graphic.
  std::vector<UIDRef> thread =
      host::test::AddThreadedTextFrames(doc_, {PMRect(0, 200, 150, 300), PMRect(200, 200, 350, 300)},
                                        PMString("Price: here", PMString::kNotTranslatable));
  UIDRef inlined = EAN(host::NewInlineFrame(host::GetStoryOfFrame(thread[0]), 7, PMRect(0, 0, 144, 72)), "978014300723");
  UIDRef plain = PlainEmbeddedEPS(0);
  std::vector<UIDRef> const patterns{onPage, grouped, inlined};

  std::map<UID, std::string> artwork, names;
  for (const UIDRef& f : patterns) {
    ASSERT_EQ(StateOf(f), ILinkResource::kEmbedded);
    artwork[f.GetUID()] = ArtworkOf(f);
    names[f.GetUID()] = NameOf(f);
  }
  std::string const plainName = NameOf(plain);

  UnembedInto(out_);
  EXPECT_EQ(alerts.Count(AlertRecord::kError), 0u);
  EXPECT_EQ(alerts.Count(AlertRecord::kInformation), 0u);

  // One file per pattern graphic, none for the plain EPS, each holding the graphic's bytes.
  std::map<std::string, std::string> const written = FilesIn(out_);
  std::vector<std::string> expected;
  for (const UIDRef& f : patterns) expected.push_back(names[f.GetUID()]);
  std::vector<std::string> writtenNames;
  for (const auto& [name, bytes] : written) writtenNames.push_back(name);
  EXPECT_THAT(writtenNames, UnorderedElementsAreArray(expected));
  for (const std::string& name : writtenNames)
    EXPECT_TRUE(std::regex_match(name, std::regex(R"([A-Za-z0-9 _.,+()=#&@!-]+\.eps)"))) << name;
  for (const UIDRef& f : patterns) {
    SCOPED_TRACE(names[f.GetUID()]);
    EXPECT_EQ(written.at(names[f.GetUID()]), artwork[f.GetUID()]);
    InterfacePtr<ILinkResource> r = ResourceOf(f);
    EXPECT_EQ(r->GetState(), ILinkResource::kLinked);
    EXPECT_EQ(r->GetURI(), host::FileToURI(out_ / names[f.GetUID()]));
    EXPECT_EQ(ArtworkOf(f), artwork[f.GetUID()]);  // the graphic shows as before, from the file
    EXPECT_TRUE(DataOf(f)->IsPatternApplied());
    EXPECT_TRUE(DataOf(f)->IsLinkedToPattern());
  }
  EXPECT_EQ(StateOf(plain), ILinkResource::kEmbedded);

  // One undo step embeds them all again; the files stay where they were written.
  ASSERT_EQ(host::GetUndoHistory(doc_.GetDataBase())->Undo(), kSuccess);
  for (const UIDRef& f : patterns) {
    EXPECT_EQ(StateOf(f), ILinkResource::kEmbedded) << names[f.GetUID()];
    EXPECT_EQ(NameOf(f), names[f.GetUID()]);
    EXPECT_EQ(ArtworkOf(f), artwork[f.GetUID()]);
    EXPECT_TRUE(DataOf(f)->IsLinkedToPattern());
  }
  EXPECT_EQ(FilesIn(out_), written);

  // Into the same folder again: new files with " 2" names, nothing overwritten.
  UnembedInto(out_);
  std::map<std::string, std::string> const again = FilesIn(out_);
  EXPECT_EQ(again.size(), 6u);
  for (const UIDRef& f : patterns) {
    std::string const stem = fs::path(names[f.GetUID()]).stem().string();
    std::string const second = stem + " 2.eps";
    SCOPED_TRACE(second);
    ASSERT_EQ(again.count(second), 1u);
    EXPECT_EQ(again.at(second), artwork[f.GetUID()]);
    EXPECT_EQ(again.at(names[f.GetUID()]), written.at(names[f.GetUID()]));
    EXPECT_EQ(ResourceOf(f)->GetURI(), host::FileToURI(out_ / second));
  }
  EXPECT_EQ(NameOf(plain), plainName);
}

TEST_F(UnembedTest, FindsGraphicsInTableCellsAndAnchoredInAStory) {
  std::vector<UIDRef> story = host::test::AddThreadedTextFrames(doc_, {PMRect(0, 0, 300, 300)},
                                                                PMString("A story", PMString::kNotTranslatable));
  UIDRef table = host::NewTable(host::GetStoryOfFrame(story[0]), 4);
  UIDRef cellText = host::GetCellText(table, 2);
  InterfacePtr<ITextModel> cell(cellText, IID_ITEXTMODEL);
  cell->SetText(PMString("cell", PMString::kNotTranslatable));
  UIDRef inCell = EAN(host::NewInlineFrame(cellText, 1, PMRect(0, 0, 144, 72)), "590123412345");
  UIDRef anchored = EAN(host::NewInlineFrame(host::GetStoryOfFrame(story[0]), 0, PMRect(0, 0, 144, 72)), "400638133393");

  UnembedInto(out_);
  EXPECT_EQ(FilesIn(out_).size(), 2u);
  EXPECT_EQ(StateOf(inCell), ILinkResource::kLinked);
  EXPECT_EQ(StateOf(anchored), ILinkResource::kLinked);
}

TEST_F(UnembedTest, NothingEmbeddedOrACancelledChoiceWritesNothing) {
  host::ScriptedAlerts alerts;
  UIDRef frame = EAN(Frame(0), "590123412345");
  PlainEmbeddedEPS(200);

  // Cancelled: nothing written, the frame still embedded and linked to its pattern, nothing to undo.
  int32 const steps = host::GetUndoHistory(doc_.GetDataBase())->UndoCount();
  UnembedInto(fs::path());
  EXPECT_THAT(FilesIn(out_), IsEmpty());
  EXPECT_EQ(StateOf(frame), ILinkResource::kEmbedded);
  EXPECT_TRUE(DataOf(frame)->IsLinkedToPattern());
  EXPECT_EQ(host::GetUndoHistory(doc_.GetDataBase())->UndoCount(), steps);
  EXPECT_THAT(alerts.Alerts(), IsEmpty());

  // A folder that cannot take files: the user is told, nothing changes.
  UnembedInto(folders_ / "no-such-folder");
  EXPECT_EQ(alerts.Count(AlertRecord::kError), 1u);
  EXPECT_EQ(StateOf(frame), ILinkResource::kEmbedded);
  EXPECT_TRUE(DataOf(frame)->IsLinkedToPattern());
  alerts.Clear();

  // Once written out, there is nothing embedded left to unembed (the plain EPS does not count).
  UnembedInto(out_);
  ASSERT_EQ(StateOf(frame), ILinkResource::kLinked);
  UnembedInto(out_);
  ASSERT_EQ(alerts.Alerts().size(), 1u);
  EXPECT_EQ(alerts.Alerts()[0].kind, AlertRecord::kInformation);
  EXPECT_EQ(alerts.Alerts()[0].message, "The document has no embedded pattern graphics.");
  EXPECT_EQ(FilesIn(out_).size(), 1u);

  // Without a document the same.
  host::CloseAllDocuments();
  alerts.Clear();
  EXPECT_EQ(Utils<ITslGuiUtils>()->UnembedPatterns(), kSuccess);
  ASSERT_EQ(alerts.Alerts().size(), 1u);
  EXPECT_EQ(alerts.Alerts()[0].kind, AlertRecord::kInformation);
}

// Asked first: "Yes" unembeds, "No" leaves everything; with nothing embedded nobody is asked.
TEST_F(UnembedTest, AskingFirstUnembedsOnlyOnYes) {
  UIDRef frame = EAN(Frame(0), "590123412345");
  for (int16 answer : {2, 1}) {
    SCOPED_TRACE(answer);
    host::ScriptedAlerts alerts({answer});
    host::ui::FileChoices picks({out_});
    EXPECT_EQ(Utils<ITslGuiUtils>()->UnembedPatternsAskUserFirst(PMString("unused")), kSuccess);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    ASSERT_EQ(alerts.Alerts().size(), 1u);
    EXPECT_EQ(alerts.Alerts()[0].kind, AlertRecord::kModal);
    EXPECT_THAT(alerts.Alerts()[0].buttons, ElementsAre("Yes", "No"));
    EXPECT_EQ(StateOf(frame), answer == 1 ? ILinkResource::kLinked : ILinkResource::kEmbedded);
    EXPECT_EQ(FilesIn(out_).size(), answer == 1 ? 1u : 0u);
  }
  host::ScriptedAlerts alerts({1});
  EXPECT_EQ(Utils<ITslGuiUtils>()->UnembedPatternsAskUserFirst(PMString()), kSuccess);
  EXPECT_THAT(alerts.Alerts(), IsEmpty());
}

struct CheckCase {
  const char* name;
  int kind;  // 0 no pattern data applied, 1 embedded pattern, 2 pattern linked to a file, 3 frame without content
  ErrorCode result;
  bool16 notEmbedded;
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class CheckForEmbedded : public UnembedTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckForEmbedded, OnlyAnAppliedPatternWithAnEmbeddedGraphicCounts) {
  const CheckCase& c = GetParam();
  UIDRef frame = c.kind == 0 ? PlainEmbeddedEPS(0) : c.kind == 3 ? Frame(0) : EAN(Frame(0), "590123412345");
  if (c.kind == 2) UnembedInto(out_);
  bool16 notEmbedded = 7;
  EXPECT_EQ(Utils<ITslGuiUtils>()->CheckForEmbeddedTessalyPattern(&notEmbedded, frame), c.result);
  EXPECT_EQ(notEmbedded, c.notEmbedded);
  EXPECT_EQ(Utils<ITslGuiUtils>()->CheckForEmbeddedTessalyPattern(nullptr, frame), kFailure);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, CheckForEmbedded,
    ::testing::Values(CheckCase{"Plain_EPS", 0, kFailure, kTrue}, CheckCase{"Embedded_pattern", 1, kSuccess, kFalse},
                      CheckCase{"Pattern_linked_to_a_file", 2, kSuccess, kTrue},
                      CheckCase{"Empty_frame", 3, kFailure, kTrue}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace paneltest
