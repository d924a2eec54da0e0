// A file read back is outside input like a typed value: whichever way a
// stored record reaches the interpreter (a preset of the application defaults
// or of a document, a frame of a current or an older document), the EPS made
// from it never runs what the file holds, the user is told what was not
// taken, and the other stored values stay.
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "tests/core/convert/ConvertEnvironment.h"
#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrDataAccessor.h"
#include "contracts/ITslMgrPreset.h"
#include "contracts/ITslMgrPresetUtils.h"
#include "contracts/TslMgrID.h"
#include "values/TslMgrPatternData.h"
#include "tests/harness/Harness.h"
#include "tests/harness/TestSupport.h"
#include "host/model/Documents.h"
#include "host/model/IPageItem.h"
#include "host/objects/InterfacePtr.h"
#include "host/place/PlacedGraphics.h"
#include "host/ui/CAlert.h"

namespace convert_test {
namespace {

// Writes records with crafted contents into a document or into the application defaults, reads
// them back and checks the pattern data, the alerts and the EPS that result. The parameterized
// test crosses kPayloads with kRoutes: a payload edits a copy of the provider's pattern, and the
// route selects the record layout, the file format and whether a frame or a preset holds it.
// Crafted code carries the word PWNED, so a search of the EPS shows whether stored text got
// through. The later tests share the helpers but run the program as a separate process, which sees
// nothing that was not saved first.
constexpr const char* kScallops = "0xA9B00kTslMgrScallopsStringKey";
constexpr const char* kCrosses = "0xA9B00kTslMgrCrossesStringKey";

// Returns a copy, so a test can alter the pattern without touching the one the accessor holds. A
// missing accessor or an unknown key gives a default-constructed pattern, which is why callers
// assert that m_Params is not empty before indexing it.
TslMgrPatternData StorePattern(const char* key) {
  InterfacePtr<ITslMgrDataAccessor> accessor(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
  const TslMgrPatternData* p = accessor ? accessor->GetPattern(PMString(key)) : nullptr;
  return p ? *p : TslMgrPatternData();
}

// Marks the text as literal, so that it is not looked up as a string key the way pattern and
// parameter names are.
PMString Value(const char* text) { return PMString(text, PMString::kNotTranslatable); }

// What the file holds: the provider's pattern with one crafted change (set
// raw, as an editor of the file would), and one ordinary changed value that
// must survive. `crafted` is the parameter whose value must come back as the
// default; 0 when the change is the template's.
struct Payload {
  const char* name;
  const char* pattern;
  std::function<void(TslMgrPatternData&)> craft;
  // Counts from 1 as FindParam does: 2 here goes with a change to m_Params[1].
  int crafted;
  // Also counts from 1 and is used as m_Params[kept - 1], so 0 is not allowed here although it is
  // for `crafted`.
  int kept;  // parameter holding an ordinary changed value
  const char* keptValue = "33";
  // Needed where `crafted` is 0 but an alert is still expected, as with the extra parameter; the
  // alert check would otherwise be skipped.
  bool told = false;  // the user is told even though no value changes
};

// The defaults preset test takes entries 0 and 2 by index, so putting a new payload before them
// changes what that test covers.
const Payload kPayloads[] = {
    {"type_changed_to_text", kScallops,
     [](TslMgrPatternData& p) {
       // Type and value change together: a reader that believed the stored type would treat the
       // value as free text and not hold it against the pattern's own choices.
       p.m_Params[0].m_Type = ITslMgrData::kTextParam;
       p.m_Params[0].m_CurrentValue = Value("1 /PWNED = flush");
     },
     1, 2},
    {"choice_out_of_list", kScallops, [](TslMgrPatternData& p) { p.m_Params[0].m_CurrentValue = Value("(PWNED) print 1"); },
     1, 2},
    {"number_below_its_minimum", kCrosses, [](TslMgrPatternData& p) { p.m_Params[1].m_CurrentValue = Value("0.001"); },
     2, 1},
    {"number_that_is_code", kCrosses,
     [](TslMgrPatternData& p) { p.m_Params[1].m_CurrentValue = Value("1 (PWNED) print"); }, 2, 1},
    {"code_in_the_stored_template", kScallops,
     [](TslMgrPatternData& p) {
       // The header and bounding box lines are well formed, so the EPS check for %%BoundingBox
       // would pass with this template too; the search for PWNED is what tells the two apart.
       p.m_Template = "%!PS-Adobe 2.0 EPSF-1.2 \n%%BoundingBox: 0 0 ~!~w ~!~h\n(PWNED) print { } loop\n";
       // Both copies of the text are replaced, so a reader that falls back from one to the other
       // still meets the crafted one.
       p.m_WorkingText = p.m_Template;
     },
     0, 2},
    {"parameter_the_pattern_does_not_have", kCrosses,
     [](TslMgrPatternData& p) {
       // Starting from a real parameter keeps the remaining fields plausible; name, type, number
       // and value are then replaced.
       TslMgrParamInfo extra = p.m_Params[0];
       extra.m_ParamName = Value("Extra (PWNED) print");
       extra.m_Type = ITslMgrData::kTextParam;
       // One past the last parameter, so no existing number is reused: a pattern with 3 parameters
       // gets an extra number 4. The size comparison in the test expects it to be dropped again.
       extra.m_Number = int32(p.m_Params.size()) + 1;
       extra.m_CurrentValue = Value("(PWNED) print");
       p.m_Params.push_back(extra);
     },
     0, 1, "33", true},
    {"code_in_a_barcodes_stored_template", "0xA9B001kEAN13PatternName",
     [](TslMgrPatternData& p) {
       p.m_Template = "%!PS-Adobe 2.0 EPSF-1.2 \n%%BoundingBox: 0 0 ~!~w ~!~h\n(PWNED) print\n";
       p.m_WorkingText = p.m_Template;
     },
     0, 7, "12"},  // the font size
};

// The record of the current layout at a data version.
Bytes CurrentRecord(TslMgrPatternData pattern, int32 minor, const std::string* presetName) {
  // The layout is the version pair, then the name if the record is a preset, then the pattern. The
  // order has to match what the reader of the record expects.
  host::MemoryStream s;
  int32 major = 2;
  s.XferInt32(major);
  s.XferInt32(minor);
  // A null name makes a frame's record, which goes from the version straight to the pattern.
  if (presetName) {
    PMString name(*presetName, PMString::kNotTranslatable);
    name.ReadWrite(&s);
  }
  // The pattern carries a version of its own, set to agree with the pair already written before
  // ReadWrite puts it in the stream. The pattern was passed by value, so the caller's copy keeps
  // its version.
  pattern.SetVersion(2, minor);
  pattern.ReadWrite(&s);
  return s.TakeBytes();
}

// Translates a copy, so the key itself stays usable. The result serves both as the name stored in
// older records and as the text looked for in alerts.
std::string English(const PMString& key) {
  PMString text(key);
  text.Translate();
  return text.GetUTF8String();
}

// The same pattern as releases 1.3 and 2.0 stored it: English names; 1.3 also
// stored limits and choices, which are not believed either.
OldPattern AsOld(const TslMgrPatternData& p, int32 major, int32 minor) {
  OldPattern old;
  old.major = major;
  old.minor = minor;
  old.name = English(p.m_PatternName);
  old.templateChunks = {p.m_Template};
  // The stored limits run from -1e9 to 1e9 and the choice list is empty. A value of 0.001 lies
  // inside these limits, so it can be turned down only by the pattern's own minimum.
  for (const auto& q : p.m_Params)
    old.params.push_back({English(q.m_ParamName), int32(q.m_Type), q.m_CurrentValue.GetUTF8String(), q.m_Number, -1e9,
                          1e9, -1, -1, 0, {}});
  return old;
}

// One value decides three things in the test: which builder makes the record, which format version
// the file gets, and whether a frame or a preset carries it.
enum class Route { kFrame2_8, kFrame2_4, kFrame1_3, kFrame2_0, kPreset2_8, kPreset2_0 };
struct RouteCase {
  const char* name;
  Route route;
};
const RouteCase kRoutes[] = {{"document_frame", Route::kFrame2_8},       {"frame_of_a_2_4_record", Route::kFrame2_4},
                             {"frame_of_a_1_3_document", Route::kFrame1_3}, {"frame_of_a_2_0_document", Route::kFrame2_0},
                             {"document_preset", Route::kPreset2_8},     {"preset_of_a_2_0_document", Route::kPreset2_0}};

// Points into kPayloads and kRoutes, which live as long as the program, so a case can be copied
// freely by the test framework.
struct Case {
  const Payload* payload;
  const RouteCase* route;
};

std::vector<Case> AllCases() {
  std::vector<Case> all;
  // Both loops must bind by reference, because the addresses are kept; a loop over copies would
  // leave pointers to variables that are gone. 7 payloads and 6 routes give 42 cases.
  for (const auto& p : kPayloads)
    for (const auto& r : kRoutes) all.push_back({&p, &r});
  return all;
}

class StoredInput : public ConvertTest, public ::testing::WithParamInterface<Case> {};

// Takes the first child of the frame as the placed graphic. No child or no graphic data gives an
// empty string, which the caller catches by also requiring %%BoundingBox.
std::string EmbeddedEPS(IDataBase* db, UID frame) {
  InterfacePtr<IHierarchy> h(db, frame, IID_IHIERARCHY);
  if (!h || h->GetChildCount() < 1) return "";
  std::string eps;
  return host::GetPlacedGraphicData(UIDRef(db, h->GetChildUID(0)), &eps) ? eps : "";
}

// One alert that contains the pattern's name is enough; the rest of the wording is left open.
bool Told(const host::ScriptedAlerts& alerts, const std::string& patternName) {
  for (const auto& a : alerts.Alerts())
    if (a.message.find(patternName) != std::string::npos) return true;
  return false;
}

// Runs one payload through one route: craft, write, open, compare with the provider's pattern,
// then make the EPS from what was read.
TEST_P(StoredInput, NeverRunsWhatTheFileHoldsAndKeepsTheRest) {
  const Payload& payload = *GetParam().payload;
  const Route route = GetParam().route->route;
  const TslMgrPatternData current = StorePattern(payload.pattern);
  ASSERT_FALSE(current.m_Params.empty());
  TslMgrPatternData crafted = current;
  // The ordinary change goes in before craft runs, so the record holds both and the test can see
  // one survive while the other is refused.
  crafted.m_Params[size_t(payload.kept) - 1].m_CurrentValue = Value(payload.keptValue);
  payload.craft(crafted);
  // The record claims a linked pattern of 144 by 72. The preset route clears the link flag again
  // before it sets the pattern on the frame.
  crafted.SetIsLinkedToPattern(kTrue);
  crafted.SetWidth(144);
  crafted.SetHeight(72);

  const bool preset = route == Route::kPreset2_8 || route == Route::kPreset2_0;
  const std::string presetName = "Evil";
  Bytes record;
  switch (route) {
    case Route::kFrame2_8: record = CurrentRecord(crafted, 8, nullptr); break;
    case Route::kFrame2_4: record = CurrentRecord(crafted, 4, nullptr); break;
    case Route::kPreset2_8: record = CurrentRecord(crafted, 8, &presetName); break;
    case Route::kFrame1_3: record = PageItemRecord1_3(AsOld(crafted, 1, 3)); break;
    case Route::kFrame2_0: record = PageItemRecord2_0(AsOld(crafted, 2, 0)); break;
    case Route::kPreset2_0: record = PresetRecord2_0(presetName, AsOld(crafted, 2, 0)); break;
  }
  // File format and data version are separate numbers: a 2.4 record sits in a 2.1 file just as a
  // 2.8 record does, while the older layouts get the format of their own release.
  const host::FormatVersion format = route == Route::kFrame1_3 ? host::FormatVersion{1, 3}
                                     : route == Route::kFrame2_0 || route == Route::kPreset2_0
                                         ? host::FormatVersion{2, 0}
                                         : host::FormatVersion{2, 1};
  const IDFile file = folders_ / "stored.tsldoc";
  // There is one frame on each route. On a preset route its record stays empty and the frame
  // serves as the target the preset is applied to, hence the single UID expected below.
  std::vector<OldFrame> frames(1);
  std::vector<OldPreset> presets;
  if (preset) {
    presets.push_back(OldPreset{presetName, record});
  } else {
    frames[0].record = record;
  }
  std::vector<UID> uids = WriteOldDocument(file, format, frames, presets);
  ASSERT_EQ(uids.size(), 1u);

  // Must exist before the document is opened, since reading the records can already raise the
  // alerts that Told looks for.
  host::ScriptedAlerts alerts;
  UIDRef doc;
  ASSERT_TRUE(host::OpenDocument(file, &doc));
  ASSERT_NE(doc.GetDataBase(), nullptr);
  IDataBase* db = doc.GetDataBase();
  InterfacePtr<ITslMgrData> data(db, uids[0], IID_ITSLMGRDATA);
  ASSERT_TRUE(data);
  // A preset is fetched from the document's workspace and set on the frame, so that the checks
  // below read the same interface on each route.
  if (preset) {
    InterfacePtr<IDocument> document(doc, IID_IDOCUMENT);
    InterfacePtr<IWorkspace> ws(document->GetDocWorkSpace(), IID_IWORKSPACE);
    InterfacePtr<ITslMgrPreset> read(Utils<ITslMgrPresetUtils>()->GetPresetUIDRef(ws, Value("Evil")), IID_ITSLMGRPRESET);
    ASSERT_TRUE(read);
    TslMgrPatternData applied = read->GetPattern();
    applied.SetIsLinkedToPattern(kFalse);
    data->Set(applied);
  }
  const TslMgrPatternData& read = *data->Get();
  // Compared for each payload, not just the template ones: the template has to come from the
  // provider.
  EXPECT_EQ(read.m_Template, current.m_Template);
  // An assertion and not an expectation, because the loop below indexes both lists with the same
  // i.
  ASSERT_EQ(read.m_Params.size(), current.m_Params.size());
  for (size_t i = 0; i < read.m_Params.size(); ++i) EXPECT_EQ(read.m_Params[i].m_Type, current.m_Params[i].m_Type) << i;
  // The reference is the provider's default: the stored 0.001 for parameter 2 must read back as
  // the value StorePattern gave for parameter 2.
  if (payload.crafted) {
    EXPECT_EQ(*read.FindParam(payload.crafted)->GetCurrentValue(), *current.FindParam(payload.crafted)->GetCurrentValue());
  }
  if (payload.crafted || payload.told) {
    EXPECT_TRUE(Told(alerts, English(current.m_PatternName))) << "no alert names the pattern";
  }
  EXPECT_EQ(read.FindParam(payload.kept)->GetCurrentValue()->GetUTF8String(), payload.keptValue);

  // The EPS is made anew from the values just checked, so the search below covers generated output
  // and not artwork that was there before.
  ASSERT_EQ(data->MakeLink(kFalse), kSuccess);
  const std::string eps = EmbeddedEPS(db, uids[0]);
  // Without this an empty EPS would pass the PWNED check that follows.
  EXPECT_NE(eps.find("%%BoundingBox"), std::string::npos);
  EXPECT_EQ(eps.find("PWNED"), std::string::npos);
  host::CloseDocument(doc);
}

// Gives names such as type_changed_to_text_in_document_frame. GoogleTest wants them unique and
// made of letters, digits and underscores, which binds the names in both tables.
INSTANTIATE_TEST_SUITE_P(Routes, StoredInput, ::testing::ValuesIn(AllCases()), [](const auto& info) {
  return std::string(info.param.payload->name) + "_in_" + info.param.route->name;
});

// The application defaults are read by the application itself: a preset there
// whose choice became text holding code, or whose number is below its minimum,
// is applied with the parameter's default, and the user is told.
TEST_F(ConvertTest, AnApplicationDefaultsPresetIsCheckedLikeTypedValues) {
  // Both payloads used here have a nonzero `crafted`, which FindParam needs further down.
  struct {
    const Payload* payload;
    const char* preset;
  } const cases[] = {{&kPayloads[0], "Evil"}, {&kPayloads[2], "Narrow"}};
  for (const auto& c : cases) {
    TslMgrPatternData crafted = StorePattern(c.payload->pattern);
    ASSERT_FALSE(crafted.m_Params.empty());
    c.payload->craft(crafted);
    InterfacePtr<IWorkspace> defaults(GetExecutionContextSession()->QueryWorkspace());
    Utils<ITslMgrPresetUtils> presets;
    // The preset is first created from the pattern's key, then SetPattern replaces its contents
    // with the crafted pattern, which is what gets saved.
    ASSERT_EQ(presets->CreatePreset(defaults, Value(c.preset), PMString(c.payload->pattern), 0), kSuccess);
    InterfacePtr<ITslMgrPreset> preset(presets->GetPresetUIDRef(defaults, Value(c.preset)), IID_ITSLMGRPRESET);
    ASSERT_TRUE(preset);
    preset->SetPattern(crafted);
  }
  // The programs started below are separate processes and read the defaults from storage, so the
  // save has to come first.
  ASSERT_TRUE(host::SaveApplicationDefaults());
  // Every preset of the defaults is read (and told about) on the first run.
  std::string told;
  for (const auto& c : cases) {
    const IDFile doc = folders_ / (std::string(c.preset) + ".tsldoc");
    const IDFile eps = folders_ / (std::string(c.preset) + ".eps");
    auto run = harness::RunProgram(
        {TESSALY_APP, "apply", "--preset", c.preset, "--doc", doc.string(), "--eps", eps.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    told += run.errors;
    std::ifstream in(eps, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("%%BoundingBox"), std::string::npos);
    EXPECT_EQ(text.find("PWNED"), std::string::npos);
    const TslMgrPatternData current = StorePattern(c.payload->pattern);
    const TslMgrParamInfo& param = *current.FindParam(c.payload->crafted);
    // Rebuilds the whole line `show` prints for the parameter. The newline at its end stops a
    // default of 1 from matching a printed 10.
    const std::string shown = "  " + std::to_string(c.payload->crafted) + " " + English(param.m_ParamName) + " = " +
                              param.m_CurrentValue.GetUTF8String() + "\n";
    auto listed = harness::RunProgram({TESSALY_APP, "show", doc.string()});
    EXPECT_NE(listed.output.find(shown), std::string::npos) << shown << listed.output;
  }
  // Searched in the collected errors of both runs, because the second run need not repeat what the
  // first reported.
  for (const auto& c : cases) EXPECT_NE(told.find(English(PMString(c.payload->pattern))), std::string::npos) << told;
}

// Control bytes a file holds in its text reach no terminal: show, presets and
// panel print them escaped.
TEST_F(ConvertTest, ControlBytesOfStoredTextArePrintedEscaped) {
  // Holds a window-title sequence ended by BEL, a clear-screen sequence, and U+009B, the
  // one-character form of ESC [, as its two UTF-8 bytes. The literal is split before 1m because
  // the hex escape would otherwise take in the 1 as another digit.
  const std::string hostile = "A\x1b]0;PWNED\x07\x1b[2J\xc2\x9b" "1m";
  TslMgrPatternData pattern = StorePattern("0xA9B001kEAN13PatternName");
  ASSERT_GE(pattern.m_Params.size(), 2u);
  pattern.m_Params[1].m_CurrentValue = Value(hostile.c_str());  // the alternative text
  const IDFile file = folders_ / "terminal.tsldoc";
  // Declared outside the block because `panel --select` needs the number after the document is
  // closed.
  UID frameUID = kInvalidUID;
  {
    UIDRef doc = host::test::NewDocument();
    UIDRef frame = host::test::AddRectangleFrame(doc, PMRect(0, 0, 144, 72));
    frameUID = frame.GetUID();
    InterfacePtr<ITslMgrData> data(frame, IID_ITSLMGRDATA);
    ASSERT_TRUE(data);
    pattern.SetIsLinkedToPattern(kTrue);
    data->Set(pattern);
    InterfacePtr<IDocument> document(doc, IID_IDOCUMENT);
    InterfacePtr<IWorkspace> ws(document->GetDocWorkSpace(), IID_IWORKSPACE);
    Utils<ITslMgrPresetUtils> presets;
    // The preset's name carries the hostile text, which gives `presets` something to escape; its
    // pattern stays the provider's own.
    ASSERT_EQ(presets->CreatePreset(ws, Value(hostile.c_str()), PMString("0xA9B001kEAN13PatternName"), 0), kSuccess);
    ASSERT_TRUE(host::SaveDocument(doc, file));
    host::CloseDocument(doc);
  }
  const std::vector<std::vector<std::string>> commands = {
      {TESSALY_APP, "show", file.string()},
      {TESSALY_APP, "presets", "--doc", file.string()},
      {TESSALY_APP, "panel", "--doc", file.string(), "--select", std::to_string(frameUID)}};
  for (const auto& command : commands) {
    auto run = harness::RunProgram(command);
    EXPECT_EQ(run.exitCode, 0) << command[1] << run.errors;
    EXPECT_EQ(run.output.find('\x1b'), std::string::npos) << command[1];
    EXPECT_EQ(run.output.find('\x07'), std::string::npos) << command[1];
    EXPECT_EQ(run.output.find("\xc2\x9b"), std::string::npos) << command[1];
    // U+009B comes out as the single escape \x9B although it takes two bytes in the file, and the
    // printable characters between the escapes stay as they are.
    EXPECT_NE(run.output.find("A\\x1B]0;PWNED\\x07\\x1B[2J\\x9B1m"), std::string::npos) << command[1] << run.output;
  }
}

// A record its reader cannot read is reported and kept byte for byte through
// an edit and a save; a frame whose pattern cannot be made again on opening
// stays linked to its old artwork, and the user is told which frame.
TEST_F(ConvertTest, DamagedRecordsAreReportedAndSavedByteForByte) {
  TslMgrPatternData crosses = StorePattern(kCrosses);
  crosses.SetIsLinkedToPattern(kTrue);
  crosses.SetWidth(144);
  crosses.SetHeight(72);
  const Bytes good = CurrentRecord(crosses, 8, nullptr);
  // Six bytes short, so the record ends before its reader is done; the next one is complete but
  // has three bytes left over.
  const Bytes cut(good.begin(), good.end() - 6);
  Bytes longer = good;
  longer.insert(longer.end(), {1, 2, 3});
  // The layout of this record is intact; what fails is finding a pattern under its name.
  TslMgrPatternData gone = crosses;
  gone.SetName(PMString("0xA9B00kNoSuchPatternKey"));
  const Bytes unknown = CurrentRecord(gone, 4, nullptr);  // regenerated on opening
  const IDFile file = folders_ / "damaged.tsldoc";
  // The order fixes the indexes used below: 0 good, 1 cut, 2 too long, 3 unknown pattern.
  auto uids = WriteOldDocument(file, {2, 1}, {{good}, {cut}, {longer}, {unknown}});
  ASSERT_EQ(uids.size(), 4u);

  auto shown = harness::RunProgram({TESSALY_APP, "show", file.string()});
  ASSERT_EQ(shown.exitCode, 0) << shown.errors;
  // The space after the number keeps object 12 from matching a message about object 120.
  for (UID uid : {uids[1], uids[2]})
    EXPECT_NE(shown.errors.find("Object " + std::to_string(uid) + " "), std::string::npos) << shown.errors;
  EXPECT_NE(shown.errors.find("frame " + std::to_string(uids[3]) + " "), std::string::npos) << shown.errors;
  EXPECT_NE(shown.output.find("frame " + std::to_string(uids[3]) + ": "), std::string::npos) << shown.output;

  // Another frame is added and the document saved: nothing unread is lost.
  auto applied = harness::RunProgram({TESSALY_APP, "apply", "Crosses", "--doc", file.string()});
  ASSERT_EQ(applied.exitCode, 0) << applied.errors;
  // Opened as a bare database to compare the stored bytes themselves, not what ITslMgrData makes
  // of them.
  auto raw = host::DataBase::Open(file, host::DataBase::kDocument, nullptr);
  ASSERT_TRUE(raw);
  const Bytes* keptCut = raw->StoredBytes(uids[1], kTslMgrDataPersistImpl);
  const Bytes* keptLonger = raw->StoredBytes(uids[2], kTslMgrDataPersistImpl);
  ASSERT_TRUE(keptCut && keptLonger);
  EXPECT_EQ(*keptCut, cut);
  EXPECT_EQ(*keptLonger, longer);
  // Released before the same file is opened as a document. The two pointers came from this
  // database, so the comparisons have to be finished by now.
  raw.reset();
  UIDRef doc;
  ASSERT_TRUE(host::OpenDocument(file, &doc));
  ASSERT_NE(doc.GetDataBase(), nullptr);
  InterfacePtr<ITslMgrData> kept(doc.GetDataBase(), uids[3], IID_ITSLMGRDATA);
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->IsPatternApplied());
  InterfacePtr<IHierarchy> artwork(doc.GetDataBase(), uids[3], IID_IHIERARCHY);
  // A missing hierarchy counts as 0 children and fails the check too.
  EXPECT_EQ(artwork ? artwork->GetChildCount() : 0, 1);
  host::CloseDocument(doc);
}

}  // namespace
}  // namespace convert_test
