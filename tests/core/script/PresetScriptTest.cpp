// Scripts reach the presets of a document and of the application defaults:
// count and list them, create, duplicate, rename, repattern, set parameters,
// delete, and apply one to a frame. Each document change is one undo step and
// a refused request changes nothing.
#include <ostream>
#include <tuple>

#include "contracts/ITslMgrDataAccessor.h"
#include "tests/core/script/ScriptHarness.h"
#include "tests/core/presets/PresetEnvironment.h"
#include "host/model/ISwatch.h"

namespace scripttest {
namespace {

// Sends script requests to presets in the document or in the application defaults and compares
// error code, preset names, stored values, returned value and alerts with what is expected.
// SetUpIn chooses the workspace and fills it with the presets "A" and "B", while the frame they
// are applied to always belongs to the document. A table of single requests runs in both
// workspaces, and where the database keeps an undo history one undo must take a change back. The
// other tests cover what a table row cannot: sequences of requests, targets that are no preset,
// presets of one name, and the swatches a frame receives.
constexpr const char* kSpotColour = "0 1 1 0 (Spot Red) findcmykcustomcolor 1 setcustomcolor";
constexpr const char* kNewName = "New Pattern Preset";

enum class Where { kDocument, kDefaults };
void PrintTo(Where w, std::ostream* os) { *os << (w == Where::kDocument ? "document" : "defaults"); }

// SetUp does not fill the workspace: a derived fixture or the test itself must call SetUpIn first.
// Until then ws_ is empty, and PresetRef, Names and Parent have nothing to work on.
class PresetScriptTest : public presettest::PresetTest {
 protected:
  // Gives "A" and "B" different first values, 1 and 2, and different colours, so that a request
  // reaching the wrong preset shows in the compared text. A failed ASSERT here leaves only this
  // function, but GoogleTest does not run the test body after a fatal failure in SetUp.
  void SetUpIn(Where where) {
    ws_ = where == Where::kDocument ? WorkspaceOf(doc_) : Defaults();
    // The swatch goes into the database that holds the presets. In the defaults run the document
    // therefore gets no "Spot Red" from here, which the swatch test for application presets relies
    // on.
    spot_ = host::test::AddSwatch(::GetUIDRef(ws_), host::SwatchSpec{PMString("Spot Red", PMString::kNotTranslatable),
                                                                    kPMCsCMYK, {0, 1, 1, 0}, kTrue, -1});
    ASSERT_EQ(AddCounted(ws_, "A", "1"), kSuccess);
    ASSERT_EQ(AddCounted(ws_, "B", "2"), kSuccess);
    ASSERT_EQ(PresetUtils()->SetParam(PresetRef("B"), 3, PMString(kSpotColour), &spot_), kSuccess);
    // The frame is the document's in both runs, so applying a preset in the defaults run crosses
    // from one database to the other.
    frame_ = Frame(0);
  }
  void TearDown() override {
    ws_.reset();  // before the plug-ins go
    PresetTest::TearDown();
  }
  // Looks the preset up by name at each call. A reference taken before a rename or a deletion
  // still means the same object, while a new call with the old name would not find it.
  UIDRef PresetRef(const char* name) const {
    return PresetUtils()->GetPresetUIDRef(ws_, PMString(name, PMString::kNotTranslatable));
  }
  // The application (the session workspace) or the document.
  InterfacePtr<IScript> Parent() const {
    // The workspace's database tells the two apart: that of the open document gives the document's
    // script object, another one gives the script object of the workspace itself.
    return ws_->GetDataBase() == db_ ? ScriptOf(doc_) : ScriptOf(::GetUIDRef(ws_));
  }
  // Joins the names with "|" in the order the base fixture lists them, so the order is compared as
  // well: after "A" becomes "Z" the expected text is "B|Z". The base function has to be qualified
  // because this one hides it.
  std::string Names() const {
    std::string s;
    for (const std::string& n : PresetTest::Names(ws_)) s += (s.empty() ? "" : "|") + n;
    return s;
  }
  // A preset's or a frame's pattern and values; "<gone>" for a deleted preset.
  static std::string ValuesOf(const UIDRef& object) {
    // The UID is tested before any interface is asked for, because rows that delete their target
    // still read it afterwards.
    if (!object.GetDataBase()->IsValidUID(object.GetUID())) return "<gone>";
    // A preset is tried first. A frame gives no preset interface, so it falls through to the
    // frame's own data below, and both kinds come out in the same form, such as "fake.Counted
    // 2|10|" followed by the colour text.
    if (InterfacePtr<ITslMgrPreset> p(object, IID_ITSLMGRPRESET); p)
      return p->GetPatternName().GetUTF8String() + " " + Value(p, 1) + "|" + Value(p, 2) + "|" + Value(p, 3);
    InterfacePtr<ITslMgrData> d = DataOf(object);
    // A frame without a pattern may give a null name or an empty one; both count as no pattern.
    if (!d->GetPatternName() || d->GetPatternName()->IsEmpty()) return "<no pattern>";
    // A parameter the frame does not have gives a null pointer, and building a std::string from
    // null would be undefined behaviour.
    auto text = [](const PMString* t) { return t ? std::string(t->GetUTF8String()) : std::string("<none>"); };
    return text(d->GetPatternName()) + " " + text(d->GetParamValue(1)) + "|" + text(d->GetParamValue(2)) + "|" +
           text(d->GetParamValue(3));
  }
  // A returned value: a preset by its name, a frame, a boolean or a text.
  static std::string Shown(const ScriptData& d) {
    // The kinds are tried in turn, text, boolean, then object, and the first that converts
    // decides. A preset is shown by its name; another object, such as a frame, shows as
    // "<object>".
    PMString text;
    bool16 b = kFalse;
    if (d.GetPMString(text) == kSuccess) return text.GetUTF8String();
    if (d.GetBoolean(&b) == kSuccess) return b ? "true" : "false";
    InterfacePtr<ITslMgrPreset> p(static_cast<ITslMgrPreset*>(d.QueryObject(IID_ITSLMGRPRESET)));
    if (p) return "preset " + std::string(p->GetPresetName().GetUTF8String());
    return d.IsEmpty() ? "<empty>" : "<object>";
  }
  // Looks at the first returned value only; an answer without values gives "", which is what the
  // rows of kCases use for no return.
  static std::string Returned(const Answer& a) { return a.returned.empty() ? "" : Shown(a.returned[0]); }

  InterfacePtr<IWorkspace> ws_;
  // Valid only in the database of ws_; the same number in the other database would mean some other
  // object or none.
  UID spot_ = kInvalidUID;
  UIDRef frame_;
};

// An argument of a case: a text, or one of "<true>", "<preset A>", "<frame>".
struct Arg {
  ScriptID id;
  const char* value;
};

// One request with the state expected after it. Each row runs once in the document and once in the
// defaults, so its expectations must hold in both.
struct PresetCase {
  // Becomes part of the GoogleTest name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* what;
  Kind kind;
  ScriptID id;
  const char* target;  // "A", "B", "parent" or "frame"
  std::vector<Arg> args;
  bool interchange;
  ErrorCode code;
  const char* names;     // the presets afterwards
  const char* values;    // the target's afterwards (a preset or the frame; "" for the parent)
  const char* returned;  // the first returned value ("" for none)
  // Defaults to 0, so only rows whose refusal shows an alert need to give it.
  size_t alerts = 0;     // the preset utilities' own refusals show an alert
};
void PrintTo(const PresetCase& c, std::ostream* os) { *os << c.what; }

// The space at the end belongs to the pattern's default colour text. Comparisons are exact, so a
// colour that a request has written, like the one in kB or "1 0 0 0 setcmykcolor", stands without
// it.
const char* const kA = "fake.Counted 1|10|0 0 0 1 setcmykcolor ";
const char* const kB = "fake.Counted 2|10|0 1 1 0 (Spot Red) findcmykcustomcolor 1 setcustomcolor";
const char* const kFrame = "<no pattern>";
constexpr ErrorCode kOk = kSuccess;

// A successful row that is no read must make exactly one undo step, so a request that succeeds
// without changing anything does not fit this table. Rows with the same request in both kinds show
// where interchange differs: "p.Data:abc~p.Size:5~" is refused as a whole in an ordinary request,
// but in an interchange one the size becomes 5, the data stays 1 and one alert is shown.
const PresetCase kCases[] = {
    // Create, on the application or the document.
    {"Create_without_name", Kind::kMethod, e_Create, "parent", {}, false, kOk, "A|B|New Pattern Preset", "",
     "preset New Pattern Preset"},
    {"Create_named", Kind::kMethod, e_Create, "parent", {{p_Name, "C"}}, false, kOk, "A|B|C", "", "preset C"},
    {"Create_taken_name", Kind::kMethod, e_Create, "parent", {{p_Name, "B"}}, false, kTslMgrScriptPresetExistsError,
     "A|B", "", ""},
    {"Create_name_no_text", Kind::kMethod, e_Create, "parent", {{p_Name, "<true>"}}, false,
     kInvalidParameterScriptError, "A|B", "", ""},
    {"Create_empty_name", Kind::kMethod, e_Create, "parent", {{p_Name, ""}}, false, kInvalidParameterScriptError,
     "A|B", "", ""},
    // Duplicate.
    {"Duplicate_without_name", Kind::kMethod, e_TslDuplicatePreset, "B", {}, false, kOk, "A|B|Copy of B", kB,
     "preset Copy of B"},
    {"Duplicate_named", Kind::kMethod, e_TslDuplicatePreset, "A", {{p_TslPreset, "D"}}, false, kOk, "A|B|D", kA,
     "preset D"},
    {"Duplicate_taken_name", Kind::kMethod, e_TslDuplicatePreset, "A", {{p_TslPreset, "B"}}, false, kOk, "A|B|B 1",
     kA, "preset B 1"},
    {"Duplicate_name_no_text", Kind::kMethod, e_TslDuplicatePreset, "A", {{p_TslPreset, "<true>"}}, false,
     kInvalidParameterScriptError, "A|B", kA, ""},
    // The name.
    {"Read_name", Kind::kGet, p_Name, "A", {}, false, kOk, "A|B", kA, "A"},
    {"Rename", Kind::kPut, p_Name, "A", {{p_Name, "Z"}}, false, kOk, "B|Z", kA, ""},
    {"Rename_in_interchange", Kind::kPut, p_Name, "A", {{p_Name, "Z"}}, true, kOk, "B|Z", kA, ""},
    {"Rename_taken", Kind::kPut, p_Name, "A", {{p_Name, "B"}}, false, kFailure, "A|B", kA, "", 1},
    {"Rename_empty", Kind::kPut, p_Name, "A", {{p_Name, ""}}, false, kInvalidParameterScriptError, "A|B", kA, ""},
    {"Rename_no_text", Kind::kPut, p_Name, "A", {{p_Name, "<true>"}}, false, kFailure, "A|B", kA, ""},
    {"Rename_without_value", Kind::kPut, p_Name, "A", {}, false, kFailure, "A|B", kA, ""},
    // The pattern.
    {"Read_pattern_name", Kind::kGet, p_TslPatternName, "A", {}, false, kOk, "A|B", kA, "fake.Counted"},
    {"Repattern", Kind::kPut, p_TslPatternName, "A", {{p_TslPatternName, "fake.Second"}}, false, kOk, "A|B",
     "fake.Second 1|10|0 0 0 1 setcmykcolor ", ""},
    {"Repattern_unknown", Kind::kPut, p_TslPatternName, "A", {{p_TslPatternName, "No Such"}}, false,
     kTslMgrScriptUnknownPatternError, "A|B", kA, ""},
    {"Repattern_unknown_key", Kind::kPut, p_TslPatternName, "A", {{p_TslPatternName, "no.such"}}, true, kFailure,
     "A|B", kA, "", 1},
    {"Repattern_empty", Kind::kPut, p_TslPatternName, "A", {{p_TslPatternName, ""}}, false,
     kInvalidParameterScriptError, "A|B", kA, ""},
    // One parameter.
    {"Set_number", Kind::kMethod, e_TslSetPresetParam, "A", {{p_TslParamName, "p.Data"}, {p_TslParamValue, "42"}},
     false, kOk, "A|B", "fake.Counted 42|10|0 0 0 1 setcmykcolor ", ""},
    {"Set_in_interchange", Kind::kMethod, e_TslSetPresetParam, "A",
     {{p_TslParamName, "p.Data"}, {p_TslParamValue, "42"}}, true, kOk, "A|B", "fake.Counted 42|10|0 0 0 1 setcmykcolor ",
     ""},
    {"Set_swatch_name", Kind::kMethod, e_TslSetPresetParam, "A",
     {{p_TslParamName, "p.Colour"}, {p_TslParamValue, "Spot Red"}}, false, kOk, "A|B",
     "fake.Counted 1|10|0 1 1 0 (Spot Red) findcmykcustomcolor 1 setcustomcolor", ""},
    {"Set_old_four_numbers", Kind::kMethod, e_TslSetPresetParam, "A",
     {{p_TslParamName, "p.Colour"}, {p_TslParamValue, "0 1 1 0"}}, false, kOk, "A|B",
     "fake.Counted 1|10|0 1 1 0 setcmykcolor", ""},
    {"Set_raw_PostScript_colour", Kind::kMethod, e_TslSetPresetParam, "A",
     {{p_TslParamName, "p.Colour"}, {p_TslParamValue, "erasepage 0 setgray"}}, false, kInvalidParameterScriptError,
     "A|B", kA, ""},
    {"Set_refused_value", Kind::kMethod, e_TslSetPresetParam, "A",
     {{p_TslParamName, "p.Data"}, {p_TslParamValue, "abc"}}, false, kFailure, "A|B", kA, ""},
    {"Set_unknown_parameter", Kind::kMethod, e_TslSetPresetParam, "A",
     {{p_TslParamName, "p.Nothing"}, {p_TslParamValue, "1"}}, false, kFailure, "A|B", kA, ""},
    {"Set_without_value", Kind::kMethod, e_TslSetPresetParam, "A", {{p_TslParamName, "p.Data"}}, false, kFailure,
     "A|B", kA, ""},
    // All parameters as one text: colours read as swatch names in both kinds.
    {"Read_parameters", Kind::kGet, p_TslPatternParams, "B", {}, false, kOk, "A|B", kB,
     "p.Data:2~p.Size:10~p.Colour:Spot Red~"},
    {"Read_parameters_in_interchange", Kind::kGet, p_TslPatternParams, "B", {}, true, kOk, "A|B", kB,
     "p.Data:2~p.Size:10~p.Colour:Spot Red~"},
    {"Write_parameters", Kind::kPut, p_TslPatternParams, "A", {{p_TslPatternParams, "p.Data:7~p.Colour:Spot Red~"}},
     false, kOk, "A|B", "fake.Counted 7|10|0 1 1 0 (Spot Red) findcmykcustomcolor 1 setcustomcolor", ""},
    {"Write_parameters_refused_before_accepted", Kind::kPut, p_TslPatternParams, "A",
     {{p_TslPatternParams, "p.Data:abc~p.Size:5~"}}, false, kFailure, "A|B", kA, ""},
    {"Write_parameters_value_with_colon", Kind::kPut, p_TslPatternParams, "A", {{p_TslPatternParams, "p.Data:12:30~"}},
     false, kFailure, "A|B", kA, ""},
    {"Write_parameters_raw_PostScript_colour", Kind::kPut, p_TslPatternParams, "A",
     {{p_TslPatternParams, "p.Colour:erasepage 0 setgray~"}}, false, kInvalidParameterScriptError, "A|B", kA, ""},
    {"Write_parameters_colour_text", Kind::kPut, p_TslPatternParams, "A",
     {{p_TslPatternParams, "p.Colour:1 0 0 0 setcmykcolor~"}}, false, kOk, "A|B",
     "fake.Counted 1|10|1 0 0 0 setcmykcolor", ""},
    {"Write_parameters_in_interchange_skips_refused", Kind::kPut, p_TslPatternParams, "A",
     {{p_TslPatternParams, "p.Data:abc~p.Size:5~"}}, true, kOk, "A|B", "fake.Counted 1|5|0 0 0 1 setcmykcolor ", "",
     1},
    {"Write_parameters_no_text", Kind::kPut, p_TslPatternParams, "A", {{p_TslPatternParams, "<true>"}}, false,
     kFailure, "A|B", kA, ""},
    // Delete.
    {"Delete", Kind::kMethod, e_Delete, "A", {}, false, kOk, "B", "<gone>", ""},
    // Apply to a frame of the document.
    {"Apply", Kind::kMethod, e_TslApplyPreset, "frame", {{p_TslPreset, "<preset A>"}}, false, kOk, "A|B",
     "fake.Counted 1|10|0 0 0 1 setcmykcolor ", "true"},
    {"Apply_no_preset", Kind::kMethod, e_TslApplyPreset, "frame", {{p_TslPreset, "<frame>"}}, false,
     kTslMgrScriptNoPresetError, "A|B", kFrame, ""},
    {"Apply_without_argument", Kind::kMethod, e_TslApplyPreset, "frame", {}, false, kFailure, "A|B", kFrame, ""},
};

// Takes the product of rows and workspaces; the first tuple element is the row, the second the
// workspace.
class PresetRequestTest : public PresetScriptTest,
                          public ::testing::WithParamInterface<std::tuple<PresetCase, Where>> {
 protected:
  void SetUp() override {
    // The base set-up comes first because SetUpIn already uses the document.
    PresetScriptTest::SetUp();
    SetUpIn(std::get<1>(GetParam()));
  }
  // Returns a null reference for "parent", which the test recognises by its missing database. A
  // word other than "frame" and "parent" is taken as a preset name.
  UIDRef TargetOf(const char* target) const {
    const std::string t(target);
    if (t == "frame") return frame_;
    if (t == "parent") return UIDRef::gNull;
    return PresetRef(target);
  }
  // Turns the marked words into values that are no text: "<true>" checks how a text argument
  // refuses a boolean, and "<frame>" gives a real object that is no preset. Other words pass as
  // plain text, so no case can send one of the marked words itself.
  ScriptData ArgValue(const char* v) const {
    const std::string s(v);
    if (s == "<true>") return ScriptData(bool16(kTrue));
    if (s == "<preset A>") return ScriptData(ScriptOf(PresetRef("A")).get());
    if (s == "<frame>") return ScriptData(ScriptOf(frame_).get());
    return Text(v);
  }
};

TEST_P(PresetRequestTest, AnswersAndChangesInOneStepOrNothing) {
  const PresetCase& c = std::get<0>(GetParam());
  // Resolved once, before the request, so that the same object is read afterwards. In "Rename" the
  // reference found as "A" still gives kA while the names have become "B|Z"; in "Delete" it gives
  // "<gone>".
  const UIDRef target = TargetOf(c.target);
  InterfacePtr<IScript> script = target.GetDataBase() ? ScriptOf(target) : Parent();
  ASSERT_TRUE(script);
  Args args;
  for (const Arg& a : c.args) args.emplace_back(a.id, ArgValue(a.value));
  // Changes of a preset are undone in its database; applying one in the frame's.
  IDataBase* changed = target.GetDataBase() == db_ ? db_ : ws_->GetDataBase();
  // For a frame row this is the document's history even when the presets are those of the
  // defaults, so applying an application preset is checked for undo too.
  host::UndoHistory* history = host::GetUndoHistory(changed);
  // Without a history the count is only a filler: the test returns before comparing it.
  const int32 steps = history ? history->UndoCount() : 0;
  // Taken before the request, to be compared with the state after the undo. A parent has no values
  // of its own and gives "" both times.
  const std::string names = Names(), values = target.GetDataBase() ? ValuesOf(target) : "";

  // Created just before the request, so that what the set-up does is not counted.
  host::ScriptedAlerts alerts;
  Answer a = Request(c.kind, c.id, script, args, c.interchange);
  EXPECT_EQ(a.code, c.code);
  EXPECT_EQ(Names(), c.names);
  EXPECT_EQ(target.GetDataBase() ? ValuesOf(target) : "", c.values);
  EXPECT_EQ(Returned(a), c.returned);
  EXPECT_EQ(alerts.Alerts().size(), c.alerts);
  // Every colour of the frame names a swatch of the frame's own document.
  InterfacePtr<ITslMgrData> d(frame_, IID_ITSLMGRDATA);
  // Runs only for frame rows. Parameters are numbered from 1, so the last one is included.
  for (int n = 1; d && target == frame_ && n <= d->GetNumberOfParams(); ++n) {
    // Parameters that are no colour, and colours without a swatch, have nothing to look up.
    if (d->GetParamType(n) != ITslMgrData::kColorParam || d->GetColorUID(n) == kInvalidUID) continue;
    // Resolving the UID in the document's database catches a UID copied from the defaults: there
    // it may be valid, but here it would name no swatch, or an object of another type without this
    // interface.
    EXPECT_TRUE(InterfacePtr<IRenderingObject>(db_, d->GetColorUID(n), IID_IRENDERINGOBJECT)) << n;
  }
  if (!history) return;  // the defaults keep no undo
  // Reads and refused requests must leave the number of undo steps as it was.
  const bool changes = c.code == kSuccess && c.kind != Kind::kGet;
  EXPECT_EQ(history->UndoCount(), steps + (changes ? 1 : 0));
  // Stopping here matters: with no step from the request, the undo below would take back something
  // the set-up did.
  if (!changes) return;
  // A single undo has to bring back names and values together. After "Delete", for instance, the
  // target goes from "<gone>" back to kA and the names from "B" to "A|B".
  ASSERT_EQ(history->Undo(), kSuccess);
  EXPECT_EQ(Names(), names);
  EXPECT_EQ(target.GetDataBase() ? ValuesOf(target) : "", values);
}

INSTANTIATE_TEST_SUITE_P(Cases, PresetRequestTest,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(Where::kDocument, Where::kDefaults)),
                         [](const auto& info) {
                           // Adds the workspace to the row's name, as in
                           // "Create_named_in_document", because each row appears twice and
                           // GoogleTest needs unique names.
                           return std::string(std::get<0>(info.param).what) +
                                  (std::get<1>(info.param) == Where::kDocument ? "_in_document" : "_in_defaults");
                         });

// For tests that need several requests, or a prepared list of presets, in each of the two
// workspaces.
class PresetCollectionTest : public PresetScriptTest, public ::testing::WithParamInterface<Where> {
 protected:
  void SetUp() override {
    PresetScriptTest::SetUp();
    SetUpIn(GetParam());
  }
};

TEST_P(PresetCollectionTest, CountsAndListsThePresetsOfTheParent) {
  // This request object is sent a second time at the end of the test, to show that the count is
  // worked out anew and not kept from the first time.
  host::ScriptRequest count(Kind::kCount, c_TslPreset, Parent());
  // Starts at a value no count can have, so a dispatch that leaves it unwritten is noticed.
  int32 n = -1;
  EXPECT_EQ(host::DispatchScript(count, &n), kSuccess);
  EXPECT_EQ(n, 2);
  for (int32 i = 0; i < 2; ++i) {
    host::ScriptRequest nth(Kind::kNth, c_TslPreset, Parent());
    // The last argument is the position, counted from 0.
    ASSERT_EQ(host::DispatchScript(nth, nullptr, i), kSuccess);
    ASSERT_EQ(nth.Returned().size(), 1u);
    EXPECT_EQ(Shown(nth.Returned()[0]), i == 0 ? "preset A" : "preset B");
    // Each object's parent is its workspace.
    InterfacePtr<IScript> object(static_cast<IScript*>(nth.Returned()[0].QueryObject(IID_ISCRIPT)));
    EXPECT_EQ(object->GetObjectType(nth.GetRequestContext()), c_TslPreset);
    InterfacePtr<IWorkspace> parent(
        static_cast<IWorkspace*>(object->QueryParent(IID_IWORKSPACE, nth.GetRequestContext())));
    // Compares the interface pointers themselves, so a workspace with equal content would not do.
    EXPECT_EQ(parent.get(), ws_.get());
  }
  // With two presets, position 2 is the first one past the end. It must give an error and return
  // no object.
  host::ScriptRequest beyond(Kind::kNth, c_TslPreset, Parent());
  EXPECT_EQ(host::DispatchScript(beyond, nullptr, 2), kTslMgrScriptNoPresetError);
  EXPECT_TRUE(beyond.Returned().empty());
  // Fresh at every request.
  ASSERT_EQ(AddCounted(ws_, "C"), kSuccess);
  EXPECT_EQ(host::DispatchScript(count, &n), kSuccess);
  EXPECT_EQ(n, 3);
}

// The plain default name and number 1 are taken first, so the request has to skip both and arrive
// at 2.
TEST_P(PresetCollectionTest, CreateTakesTheFirstFreeDefaultNameAndTheFirstPattern) {
  ASSERT_EQ(AddCounted(ws_, kNewName), kSuccess);
  ASSERT_EQ(AddCounted(ws_, "New Pattern Preset 1"), kSuccess);
  Answer a = Request(Kind::kMethod, e_Create, Parent());
  ASSERT_EQ(a.code, kSuccess);
  EXPECT_EQ(Returned(a), "preset New Pattern Preset 2");
  InterfacePtr<ITslMgrDataAccessor> store(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
  InterfacePtr<ITslMgrPreset> made(PresetRef("New Pattern Preset 2"), IID_ITSLMGRPRESET);
  // Fatal, because the next lines use the preset through this pointer.
  ASSERT_TRUE(made);
  EXPECT_EQ(made->GetPatternName(), store->GetPatternNames().front());
  // With the pattern's default values, as the preset utilities make it.
  ASSERT_EQ(PresetUtils()->CreatePreset(ws_, PMString("Made"), store->GetPatternNames().front(), 0), kSuccess);
  EXPECT_EQ(ValuesOf(::GetUIDRef(made)), ValuesOf(PresetRef("Made")));
  // Every default name up to 255 taken: the search goes on rather than make a second preset of one name.
  for (int i = 3; i <= 255; ++i) {
    // Number 2 already exists from the request above, so starting at 3 leaves no gap up to 255,
    // and the next free name is number 256.
    const std::string name = std::string(kNewName) + " " + std::to_string(i);
    ASSERT_EQ(AddCounted(ws_, name.c_str()), kSuccess);
  }
  a = Request(Kind::kMethod, e_Create, Parent());
  ASSERT_EQ(a.code, kSuccess);
  EXPECT_EQ(Returned(a), "preset New Pattern Preset 256");
  // A name that is no text is recorded against the argument.
  a = Request(Kind::kMethod, e_Create, Parent(), {{p_Name, ScriptData(bool16(kTrue))}});
  EXPECT_EQ(a.code, kInvalidParameterScriptError);
  // Comparing the whole map also shows that no other argument was blamed.
  EXPECT_EQ(a.argumentErrors, (std::map<ScriptID, ErrorCode>{{p_Name, kInvalidParameterScriptError}}));
}

// Both copies are made from "A" itself, so the second meets the name "Copy of A" already taken and
// gets a number instead of being refused.
TEST_P(PresetCollectionTest, DuplicatingTwiceNumbersTheSecondCopy) {
  Answer first = Request(Kind::kMethod, e_TslDuplicatePreset, ScriptOf(PresetRef("A")));
  Answer second = Request(Kind::kMethod, e_TslDuplicatePreset, ScriptOf(PresetRef("A")));
  EXPECT_EQ(Returned(first), "preset Copy of A");
  EXPECT_EQ(Returned(second), "preset Copy of A 1");
  EXPECT_EQ(Names(), "A|B|Copy of A|Copy of A 1");
}

// "A" is set by display name in an ordinary request and "B" by key in an interchange one. Both
// must end up storing the key.
TEST_P(PresetCollectionTest, PatternNameByDisplayNameOrKeySelectsOnePattern) {
  // Needed for the refused interchange write at the end: an unknown key there shows an alert, as
  // the row "Repattern_unknown_key" expects.
  host::ScriptedAlerts alerts;
  ASSERT_EQ(Request(Kind::kPut, p_TslPatternName, ScriptOf(PresetRef("A")), {{p_TslPatternName, Text("Crosses")}}).code,
            kSuccess);
  ASSERT_EQ(Request(Kind::kPut, p_TslPatternName, ScriptOf(PresetRef("B")),
                    {{p_TslPatternName, Text(suitetest::kCrosses)}}, true)
                .code,
            kSuccess);
  EXPECT_EQ(Preset(ws_, "A")->GetPatternName(), PMString(suitetest::kCrosses));
  EXPECT_EQ(Preset(ws_, "B")->GetPatternName(), PMString(suitetest::kCrosses));
  // Read back: translated in ordinary requests, the key in interchange ones.
  EXPECT_EQ(Request(Kind::kGet, p_TslPatternName, ScriptOf(PresetRef("A"))).Text(), "Crosses");
  EXPECT_EQ(Request(Kind::kGet, p_TslPatternName, ScriptOf(PresetRef("A")), {}, true).Text(), suitetest::kCrosses);
  // The display name is no key in an interchange request.
  EXPECT_NE(Request(Kind::kPut, p_TslPatternName, ScriptOf(PresetRef("A")), {{p_TslPatternName, Text("Lines")}}, true)
                .code,
            kSuccess);
  // The refused write must leave the earlier pattern in place.
  EXPECT_EQ(Preset(ws_, "A")->GetPatternName(), PMString(suitetest::kCrosses));
}

// Sends e_TslChangePatternParam to a preset and expects the same outcome as from
// e_TslSetPresetParam. It compares the two with each other and fixes no codes; the "Set_" rows of
// kCases do that.
TEST_P(PresetCollectionTest, OlderVersionSetsAParameterLikeTheCurrentOne) {
  struct Set {
    const char* name;
    const char* value;
  };
  // Mixes accepted and refused values, so that the error codes are compared as well as the stored
  // results.
  for (Set s : {Set{"p.Data", "42"}, Set{"p.Colour", "Spot Red"}, Set{"p.Colour", "1 0 0 0 setcmykcolor"},
                Set{"p.Colour", "erasepage"}, Set{"p.Data", "abc"}, Set{"p.Nothing", "1"}}) {
    const Args args{{p_TslParamName, Text(s.name)}, {p_TslParamValue, Text(s.value)}};
    // Two new presets in each round, so that both requests start from the same values and nothing
    // is left from the round before.
    ASSERT_EQ(AddCounted(ws_, "Current"), kSuccess);
    ASSERT_EQ(AddCounted(ws_, "Older"), kSuccess);
    const ErrorCode current = Request(Kind::kMethod, e_TslSetPresetParam, ScriptOf(PresetRef("Current")), args).code;
    const ErrorCode older = Request(Kind::kMethod, e_TslChangePatternParam, ScriptOf(PresetRef("Older")), args).code;
    EXPECT_EQ(older, current) << s.name << " " << s.value;
    EXPECT_EQ(ValuesOf(PresetRef("Older")), ValuesOf(PresetRef("Current"))) << s.name << " " << s.value;
    // Frees both names for the next round.
    ASSERT_EQ(PresetUtils()->DeletePreset(ws_, PMString("Current")), kSuccess);
    ASSERT_EQ(PresetUtils()->DeletePreset(ws_, PMString("Older")), kSuccess);
  }
}

INSTANTIATE_TEST_SUITE_P(Workspaces, PresetCollectionTest, ::testing::Values(Where::kDocument, Where::kDefaults),
                         [](const auto& info) {
                           return std::string(info.param == Where::kDocument ? "Document" : "Defaults");
                         });

// For tests that need the document's undo history or call the provider directly, and so run on the
// document only.
class PresetTargetTest : public PresetScriptTest {
 protected:
  void SetUp() override {
    PresetScriptTest::SetUp();
    SetUpIn(Where::kDocument);
  }
};

// That applying makes one step is checked by the "Apply" row of kCases; here the name of that step
// is checked, as an untranslated key.
TEST_F(PresetTargetTest, ApplyIsOneStepNamedForApplying) {
  Answer a = Request(Kind::kMethod, e_TslApplyPreset, ScriptOf(frame_),
                     {{p_TslPreset, ScriptData(ScriptOf(PresetRef("B")).get())}});
  ASSERT_EQ(a.code, kSuccess);
  EXPECT_EQ(ValuesOf(frame_), kB);
  EXPECT_EQ(host::GetUndoHistory(db_)->GetUndoName().GetUTF8String(), "0xA9B00kApplyPatternCmdStringKey");
}

// Calls the provider directly, so that it can be given targets it does not expect. The first
// argument says which property or method is meant, which is why one request object serves for
// several calls.
TEST_F(PresetTargetTest, RequestsOnObjectsThatAreNoPresetOrHaveNoWorkspace) {
  InterfacePtr<IScriptProvider> provider = Provider(kTslMgrPresetScriptProviderBoss);
  ASSERT_TRUE(provider);
  InterfacePtr<IScript> frame = ScriptOf(frame_);
  host::ScriptRequest get(Kind::kGet, p_Name, frame.get());
  EXPECT_EQ(provider->AccessProperty(p_Name, &get, frame.get()), kObjectNotSupportedScriptError);
  EXPECT_EQ(provider->AccessProperty(p_TslPatternName, &get, frame.get()), kObjectNotSupportedScriptError);
  // The same wrong target gives a different code here than for the two name properties above, so
  // the codes are not interchangeable.
  EXPECT_EQ(provider->AccessProperty(p_TslPatternParams, &get, frame.get()), kFailure);
  host::ScriptRequest del(Kind::kMethod, e_Delete, frame.get());
  EXPECT_EQ(provider->HandleMethod(e_Delete, &del, frame.get()), kFailure);
  EXPECT_EQ(provider->HandleMethod(e_TslDuplicatePreset, &del, frame.get()), kFailure);
  // No parent at all: creating must fail and counting must give 0.
  EXPECT_EQ(provider->HandleMethod(e_Create, &del, nullptr), kFailure);
  EXPECT_EQ(provider->GetNumObjects(&get, nullptr), 0);

  // A preset in no database has no workspace: nothing is dereferenced.
  InterfacePtr<IScript> loose(static_cast<IScript*>(CreateObject(kTslMgrPresetBoss, IID_ISCRIPT)));
  ASSERT_TRUE(loose);
  host::ScriptRequest set(Kind::kMethod, e_TslSetPresetParam, loose.get());
  set.With(p_TslParamName, Text("p.Data")).With(p_TslParamValue, Text("1"));
  // Setting one parameter reports success here, while writing them all as one text, further down,
  // fails.
  EXPECT_EQ(provider->HandleMethod(e_TslSetPresetParam, &set, loose.get()), kSuccess);  // nothing to change
  EXPECT_EQ(provider->HandleMethod(e_Delete, &set, loose.get()), kFailure);
  EXPECT_EQ(provider->HandleMethod(e_TslDuplicatePreset, &set, loose.get()), kFailure);
  EXPECT_EQ(provider->HandleMethod(e_Create, &set, loose.get()), kFailure);
  EXPECT_EQ(provider->GetNumObjects(&set, loose.get()), 0);
  host::ScriptRequest put(Kind::kPut, p_TslPatternParams, loose.get());
  put.With(p_TslPatternParams, Text("p.Data:1~"));
  EXPECT_EQ(provider->AccessProperty(p_TslPatternParams, &put, loose.get()), kFailure);
  // None of the refused requests may have reached the presets of the document.
  EXPECT_EQ(Names(), "A|B");
}

// A preset of the application defaults names the defaults' swatches: applied
// to a frame, its colours become the document's swatches of the same name and
// colour, made once and used again.
TEST_F(PresetScriptTest, ApplyingAnApplicationPresetGivesTheFrameTheDocumentsSwatches) {
  // Only the defaults get "Spot Red", so the document has to gain the swatch through the first
  // applied preset.
  SetUpIn(Where::kDefaults);
  Utils<ISwatchUtils> swatches;
  InterfacePtr<ISwatchList> list(swatches->QuerySwatchList(db_));
  const int32 before = list->GetSwatchCount();
  // The first "B" must create the document's swatch, "A" must use the default one, and the second
  // "B" must find the swatch already made.
  for (const char* name : {"B", "A", "B"}) {
    // A new frame in each round, so that no colour from the previous preset can hide a missing
    // one.
    const UIDRef frame = Frame(300);
    Answer a = Request(Kind::kMethod, e_TslApplyPreset, ScriptOf(frame),
                       {{p_TslPreset, ScriptData(ScriptOf(PresetRef(name)).get())}});
    ASSERT_EQ(a.code, kSuccess) << name;
    const UID colour = DataOf(frame)->GetColorUID(3);
    const bool spot = std::string(name) == "B";
    // Looked up in the document, since the UID stored in the preset belongs to the defaults.
    EXPECT_EQ(colour, spot ? swatches->FindSwatch(db_, PMString("Spot Red")) : swatches->GetDefaultSwatchUID(db_));
    EXPECT_EQ(swatches->GetSwatchName(UIDRef(db_, colour)).GetUTF8String(), spot ? "Spot Red" : "Black");
    EXPECT_EQ(swatches->IsSpotColor(UIDRef(db_, colour)), spot);
    // Only the swatch reference changes on the way; pattern, values and colour text arrive as the
    // preset holds them.
    EXPECT_EQ(ValuesOf(frame), std::string(spot ? kB : kA));
  }
  EXPECT_EQ(list->GetSwatchCount(), before + 1);  // "Spot Red", once
}

// Older documents can hold two presets of one name: a request acts on the
// preset it was made on.
TEST_F(PresetScriptTest, TwinPresetsAreChangedAndDeletedByObject) {
  SetUpIn(Where::kDocument);
  // The preset utilities allow a second preset of the same name, while a script request to create
  // one is refused, so the twins have to be made this way.
  ASSERT_EQ(AddCounted(ws_, "Twin", "1"), kSuccess);
  ASSERT_EQ(AddCounted(ws_, "Twin", "2"), kSuccess);
  UIDRef twins[2];
  // Walks the list by position because a lookup by name could give only one of the two. The array
  // has room for two, so no more than two presets may bear this name.
  for (int i = 0, k = 0; i < PresetUtils()->GetNumberOfPresets(ws_); ++i) {
    const UIDRef ref(db_, PresetUtils()->GetPresetUID(ws_, i));
    if (InterfacePtr<ITslMgrPreset>(ref, IID_ITSLMGRPRESET)->GetPresetName() == PMString("Twin")) twins[k++] = ref;
  }
  // The second slot is filled only if both twins were found.
  ASSERT_NE(twins[1].GetUID(), kInvalidUID);
  const std::string first = ValuesOf(twins[0]);
  for (auto [name, value] : {std::pair{"p.Data", "9"}, std::pair{"p.Colour", "Spot Red"}}) {
    // The request goes to the second twin's own object. If the name were used to find the preset
    // again, the first twin could be changed instead, which the comparison with its earlier values
    // would show.
    Answer a = Request(Kind::kMethod, e_TslSetPresetParam, ScriptOf(twins[1]),
                       {{p_TslParamName, Text(name)}, {p_TslParamValue, Text(value)}});
    EXPECT_EQ(a.code, kSuccess) << name;
  }
  EXPECT_EQ(ValuesOf(twins[1]), "fake.Counted 9|10|0 1 1 0 (Spot Red) findcmykcustomcolor 1 setcustomcolor");
  EXPECT_EQ(ValuesOf(twins[0]), first);
  EXPECT_EQ(Request(Kind::kMethod, e_Delete, ScriptOf(twins[1])).code, kSuccess);
  EXPECT_EQ(ValuesOf(twins[1]), "<gone>");
  EXPECT_EQ(ValuesOf(twins[0]), first);
  EXPECT_EQ(Names(), "A|B|Twin");
  // Takes back only the deletion, the latest step, so both twins are listed again.
  ASSERT_EQ(host::GetUndoHistory(db_)->Undo(), kSuccess);
  EXPECT_EQ(Names(), "A|B|Twin|Twin");
}

// What a read gives, written back, leaves every value and swatch of a preset as it was.
TEST_F(PresetScriptTest, PresetParametersReadAndWrittenBackStayAsTheyWere) {
  SetUpIn(Where::kDocument);
  // The swatch's own colour; a colour text the swatch does not draw; one whose swatch draws no colour a pattern can.
  const UID rgb = host::test::AddSwatch(::GetUIDRef(ws_), host::SwatchSpec{PMString("Screen", PMString::kNotTranslatable),
                                                                           kPMCsRGB, {0, 0, 1}, kFalse, -1});
  // Pairs a colour text with a swatch, whether or not they agree. Written out as the bare name
  // "Spot Red", the second pair would come back as 0 1 1 0 instead of 1 0 0 0, so the text read
  // must keep such a difference.
  struct Colour {
    const char* text;
    UID swatch;
  } const colours[] = {{kSpotColour, spot_}, {"1 0 0 0 setcmykcolor", spot_}, {kSpotColour, rgb}};
  for (const Colour& c : colours) {
    // The utilities take text and swatch separately, which lets the test store pairs that do not
    // match.
    ASSERT_EQ(PresetUtils()->SetParam(PresetRef("B"), 3, PMString(c.text), &c.swatch), kSuccess);
    const std::string values = ValuesOf(PresetRef("B"));
    for (bool interchange : {false, true}) {
      const std::string text =
          Request(Kind::kGet, p_TslPatternParams, ScriptOf(PresetRef("B")), {}, interchange).Text();
      // Writes back exactly the text just read, in the same kind of request, because the two kinds
      // may treat colours differently.
      EXPECT_EQ(Request(Kind::kPut, p_TslPatternParams, ScriptOf(PresetRef("B")),
                        {{p_TslPatternParams, Text(text.c_str())}}, interchange)
                    .code,
                kSuccess)
          << text;
      EXPECT_EQ(ValuesOf(PresetRef("B")), values) << text;
      // The values hold only the colour text, so a swatch exchanged for another with the same text
      // would go unnoticed without this check.
      EXPECT_EQ(Preset(ws_, "B")->GetColorUID(3), c.swatch) << text;
    }
  }
}

}  // namespace
}  // namespace scripttest
