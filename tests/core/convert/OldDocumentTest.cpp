// Documents that releases 1.3 and 2.0 saved, opened through the host's
// conversion manager: shown, regenerated, decoded; damaged records dropped.
#include "tests/core/convert/ConvertEnvironment.h"
#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrDataAccessor.h"
#include "contracts/ITslMgrPreset.h"
#include "contracts/ITslMgrPresetUtils.h"
#include "contracts/ITslMgrSuite.h"
#include "contracts/TslMgrID.h"
#include "values/TslMgrPatternData.h"
#include "tests/harness/AllocationWatch.h"
#include "tests/harness/Harness.h"
#include "host/base/ErrorUtils.h"
#include "host/model/IPageItem.h"
#include "host/model/ISelection.h"
#include "host/objects/InterfacePtr.h"
#include "host/place/PlacedGraphics.h"
#include "host/ui/CAlert.h"

namespace convert_test {
namespace {

// Crosses as release 1.3 stored it: English names, limits and choices.
OldPattern OldCrosses() {
  OldPattern p;
  p.name = "Crosses";
  // Each entry gives name, type, value and number, then the limits where they differ from the
  // defaults. The numbers run 4, 1, 2, 3, 5, 6 on purpose of the list order: Shape Angle is stored
  // first but must be shown as parameter 4.
  p.params = {{"Shape Angle", 6, "0", 4},        {"Cross Size", 5, "12", 1, 1, 100},
              {"Element Gap", 5, "18", 2, 0.5, 1000}, {"Pattern Angle", 6, "30", 3},
              {"Stroke Weight", 5, "2", 5},      {"Stroke Color", 7, "0 0 0 1", 6}};
  return p;
}

// EAN-13 as release 2.0 stored it, before the alternative text, the text's
// vertical position and the colour came.
OldPattern OldEAN13() {
  OldPattern p;
  p.major = 2;
  p.minor = 0;
  p.name = "Barcode EAN-13";
  // Nine parameters, numbered without the later ones. After the upgrade Alternative Text is
  // expected at 2, so Include Text, stored here as 2, has to move; the vertical position is
  // expected at 8 and the colour at 11.
  p.params = {{"EAN-13", 11, "590123412345", 1}, {"Include Text", 12, "true", 2}, {"Whitespace", 12, "false", 3},
              {"Font", 8, "Helvetica", 4},        {"Font style", 8, "Regular", 5},  {"Font size", 5, "10", 6},
              {"Font position", 9, "0", 7},       {"Barcode Height", 4, "100", 8},  {"Ink Spread", 5, "-0.15", 9}};
  return p;
}

harness::ProgramResult Show(const IDFile& file) { return harness::RunProgram({TESSALY_APP, "show", file.string()}); }

// The result is null when the object has no such interface, so callers that may meet one have to
// test it first.
InterfacePtr<ITslMgrData> DataOf(IDataBase* db, UID frame) { return InterfacePtr<ITslMgrData>(db, frame, IID_ITSLMGRDATA); }

std::string NameOf(IDataBase* db, UID frame) {
  InterfacePtr<ITslMgrData> data = DataOf(db, frame);
  // A missing interface and a missing pattern name both give the empty string, which is what the
  // damage tests compare a dropped pattern with.
  return data && data->GetPatternName() ? data->GetPatternName()->GetUTF8String() : "";
}

int32 ChildrenOf(IDataBase* db, UID frame) {
  InterfacePtr<IHierarchy> h(db, frame, IID_IHIERARCHY);
  // -1 keeps an object without a hierarchy apart from a frame that has no children, which gives 0.
  return h ? h->GetChildCount() : -1;
}

TEST_F(ConvertTest, Format1_3OpensShowsEveryFrameWithItsKeyAndParameters) {
  IDFile file = folders_ / "release13.tsldoc";
  OldPattern code128;
  code128.name = "Barcode Code-128 and UCC-EAN-128";
  code128.params = {{"Code-128", 11, "^104TESSALY", 1}};
  auto uids = WriteOldDocument(file, {1, 3},
                               {{PageItemRecord1_3(OldCrosses())}, {PageItemRecord1_3(code128)}, {Bytes{}}});
  // WriteOldDocument returns an empty list when it fails, so the size is asserted before the UIDs
  // are used as indexes below.
  ASSERT_EQ(uids.size(), 3u);
  auto shown = Show(file);
  ASSERT_EQ(shown.exitCode, 0) << shown.output;
  const std::string crosses = "frame " + std::to_string(uids[0]) + ": Crosses (0xA9B00kTslMgrCrossesStringKey)";
  EXPECT_NE(shown.output.find(crosses), std::string::npos) << shown.output;
  for (const char* line : {"  1 Cross Size = 12\n", "  2 Element Gap = 18\n", "  3 Pattern Angle = 30\n",
                           "  4 Shape Angle = 0\n", "  5 Stroke Weight = 2\n", "  6 Stroke Color = 0 0 0 1 setcmykcolor"})
    EXPECT_NE(shown.output.find(line), std::string::npos) << line << shown.output;
  // Under its key, on today's pattern of that key, with its stored value.
  EXPECT_NE(shown.output.find("frame " + std::to_string(uids[1]) + ": Barcode Code-128 (0xA9B001kCode128PatternName)"),
            std::string::npos)
      << shown.output;
  EXPECT_NE(shown.output.find("  1 Code-128 = ^104TESSALY\n"), std::string::npos) << shown.output;
  // The third frame was written with an empty record, so it holds artwork but no pattern data and
  // must not be listed at all.
  EXPECT_EQ(shown.output.find("frame " + std::to_string(uids[2]) + ":"), std::string::npos) << shown.output;

  // Opened, saved and opened again, the document is of today's format and unchanged.
  UIDRef doc;
  // The open converts the records in memory and the save writes them back, so what follows reads
  // the file in its new form.
  ASSERT_TRUE(host::OpenDocument(file, &doc));
  ASSERT_NE(doc.GetDataBase(), nullptr);
  ASSERT_TRUE(host::SaveDocument(doc));
  host::CloseDocument(doc);
  // Opened as a bare database to read the version that the file itself claims for the core, which
  // the writer had set to 1.3.
  auto raw = host::DataBase::Open(file, host::DataBase::kDocument, nullptr);
  ASSERT_TRUE(raw);
  EXPECT_EQ(raw->StoredVersions().at(kTslMgrPluginID), (host::FormatVersion{2, 1}));
  // Lets go of the database before the other program opens the same file.
  raw.reset();
  // The whole output is compared, so a name, key or value that changed between the first
  // conversion and the reopened file fails here.
  EXPECT_EQ(Show(file).output, shown.output);
}

TEST_F(ConvertTest, Format2_0EAN13RegeneratesAfterAChangeAndDecodes) {
  IDFile file = folders_ / "release20.tsldoc";
  auto uids = WriteOldDocument(file, {2, 0}, {{PageItemRecord2_0(OldEAN13())}});
  ASSERT_EQ(uids.size(), 1u);
  auto shown = Show(file);
  EXPECT_NE(shown.output.find("Barcode EAN-13 (0xA9B001kEAN13PatternName)"), std::string::npos) << shown.output;
  for (const char* line : {"  1 EAN-13 = 590123412345\n", "  2 Alternative Text = \n", "  8 Position font vert. = 0\n",
                           "  11 Barcode color = 0 0 0 1 setcmykcolor"})
    EXPECT_NE(shown.output.find(line), std::string::npos) << line << shown.output;

  UIDRef doc;
  ASSERT_TRUE(host::OpenDocument(file, &doc));
  ASSERT_NE(doc.GetDataBase(), nullptr);
  UIDRef frame(doc.GetDataBase(), uids[0]);
  // The suite below is taken from the active selection, so the frame has to be selected before it
  // is asked for.
  host::SelectItems(UIDList(frame));
  InterfacePtr<ITslMgrSuite> suite(Utils<ISelectionUtils>()->GetActiveSelection(), IID_ITSLMGRSUITE);
  ASSERT_TRUE(suite);
  PMString error;
  ASSERT_EQ(suite->SetParamSelection(ITslMgrData::kTextParam, 1, PMString("400638133393", PMString::kNotTranslatable),
                                     &error, nullptr),
            kSuccess)
      << error.GetUTF8String();
  // Resets the global error code, so that the steps after the edit start from success.
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  InterfacePtr<IHierarchy> h(frame, IID_IHIERARCHY);
  // The frame was written with one placed graphic. One child after the edit shows that the new
  // artwork took its place and was not added beside it.
  ASSERT_TRUE(h && h->GetChildCount() == 1);
  std::string eps;
  ASSERT_TRUE(host::GetPlacedGraphicData(UIDRef(doc.GetDataBase(), h->GetChildUID(0)), &eps));
  harness::TempDir dir;
  auto read = harness::RenderAndDecode(eps, dir, harness::Reader::Zbar);
  // The twelve digits entered gain a check digit. The digits in odd places sum to 4+0+3+1+3+9 = 20
  // and those in even places to 0+6+8+3+3+3 = 23; 20 + 3 x 23 = 89, and 1 brings that to 90.
  EXPECT_EQ(read.texts, (std::vector<std::string>{"4006381333931"})) << read.render.errorMessage;
  host::CloseDocument(doc);
}

// Release 2.0 kept each preset's own data version, and so does its conversion:
// a preset of today's EAN-13 saved at 2.6 takes none of the upgrades of 2.0
// (which would give it a second colour parameter).
TEST_F(ConvertTest, Format2_0PresetKeepsItsDataVersion) {
  InterfacePtr<ITslMgrDataAccessor> accessor(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
  const TslMgrPatternData* ean13 = accessor->GetPattern(PMString("0xA9B001kEAN13PatternName"));
  ASSERT_NE(ean13, nullptr);
  OldPattern p;
  p.major = 2;
  p.minor = 6;
  p.name = "0xA9B001kEAN13PatternName";
  // The record is built from the live pattern, so it holds exactly as many parameters as today's
  // EAN-13 has. The count compared at the end would differ if an upgrade added one.
  for (const auto& param : ean13->m_Params)
    p.params.push_back({param.GetParamName()->GetUTF8String(), int32(param.GetParamType()),
                        param.GetCurrentValue()->GetUTF8String(), param.GetParamNumber()});
  // Index 0 here is parameter 1 in the preset interface, which is why the value is read back with
  // GetCurrentValue(1).
  p.params[0].value = "590123412345";
  IDFile file = folders_ / "presets20.tsldoc";
  // The name goes in twice, once for the entry in the preset table and once inside the record, and
  // the two have to agree.
  WriteOldDocument(file, {2, 0}, {}, {{"Shop labels", PresetRecord2_0("Shop labels", p)}});
  // Without frames the returned list is empty on success as well as on failure, so the file is
  // looked for instead.
  ASSERT_TRUE(std::filesystem::exists(file));

  UIDRef doc;
  ASSERT_TRUE(host::OpenDocument(file, &doc));
  ASSERT_NE(doc.GetDataBase(), nullptr);
  InterfacePtr<IDocument> document(doc, IID_IDOCUMENT);
  InterfacePtr<IWorkspace> ws(document->GetDocWorkSpace(), IID_IWORKSPACE);
  InterfacePtr<ITslMgrPreset> preset(Utils<ITslMgrPresetUtils>()->GetPresetUIDRef(ws, PMString("Shop labels")),
                                     IID_ITSLMGRPRESET);
  ASSERT_TRUE(preset);
  EXPECT_EQ(preset->GetPatternName().GetUTF8String(), "0xA9B001kEAN13PatternName");
  EXPECT_EQ(preset->GetNumberOfParams(), int32(ean13->m_Params.size()));
  EXPECT_EQ(preset->GetCurrentValue(1)->GetUTF8String(), "590123412345");
  host::CloseDocument(doc);
}

// A preset whose record cannot be read leaves the table too: no nameless
// preset is listed, and the presets after it are all there.
TEST_F(ConvertTest, ADamagedPresetLeavesTheTableAndTheOthersStay) {
  OldPattern damaged = OldEAN13();
  // The record still holds nine parameters, so a reader that follows this count runs out of bytes.
  // The two presets around it are intact.
  damaged.paramCount = 2147483647;
  IDFile file = folders_ / "ghost.tsldoc";
  WriteOldDocument(file, {2, 0}, {},
                   {{"First", PresetRecord2_0("First", OldEAN13())},
                    {"Broken", PresetRecord2_0("Broken", damaged)},
                    {"Last", PresetRecord2_0("Last", OldEAN13())}});
  // Set up before the document is opened, because the alert that is counted below is raised during
  // the open.
  host::ScriptedAlerts alerts;
  UIDRef doc;
  ASSERT_TRUE(host::OpenDocument(file, &doc));
  ASSERT_NE(doc.GetDataBase(), nullptr);
  InterfacePtr<IDocument> document(doc, IID_IDOCUMENT);
  InterfacePtr<IWorkspace> ws(document->GetDocWorkSpace(), IID_IWORKSPACE);
  Utils<ITslMgrPresetUtils> presets;
  std::vector<std::string> names;
  for (int32 i = 0; i < presets->GetNumberOfPresets(ws); ++i) {
    InterfacePtr<ITslMgrPreset> p(ws->GetDataBase(), presets->GetPresetUID(ws, i), IID_ITSLMGRPRESET);
    // A preset whose interface cannot be had adds "?" to the list, so the comparison fails visibly
    // and the entry is not just skipped.
    names.push_back(p ? p->GetPresetName().GetUTF8String() + " " + p->GetPatternName().GetUTF8String() : "?");
  }
  EXPECT_EQ(names, (std::vector<std::string>{"First 0xA9B001kEAN13PatternName", "Last 0xA9B001kEAN13PatternName"}));
  // One damaged preset gives one alert; the two that convert add none.
  EXPECT_EQ(alerts.Count(host::AlertRecord::kError), 1u);
  // Saved so that the program run next lists the presets as the file now holds them.
  ASSERT_TRUE(host::SaveDocument(doc));
  host::CloseDocument(doc);
  auto listed = harness::RunProgram({TESSALY_APP, "presets", "--doc", file.string()});
  EXPECT_EQ(listed.output.find(":  ()"), std::string::npos) << listed.output;
  EXPECT_NE(listed.output.find("Last: "), std::string::npos) << listed.output;
}

struct DamageCase {
  // Becomes the last part of the test's name, so it has to be unique in the table and made of
  // letters, digits and underscores.
  const char* name;
  Format format;
  OldPattern pattern;
};
// GoogleTest finds this by argument lookup and prints the case's name where it would otherwise
// dump the bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// Works on its own copy of the pattern, so the pattern passed in stays intact. The plain function
// pointer accepts lambdas without captures, which is all that the table below needs.
OldPattern Damaged(OldPattern p, void (*damage)(OldPattern&)) {
  damage(p);
  return p;
}

// Each row spoils one field of a pattern that is otherwise good, so a failure points to one check
// in the conversion. The overrides change the count that is written and not the data after it:
// with paramCount at 2147483647, the six parameters of Crosses still follow.
const DamageCase kDamageCases[] = {
    {"truncated_1_3", Format::k1_3, Damaged(OldCrosses(), [](OldPattern& p) { p.cutAt = 300; })},
    {"chunk_count_minus_1", Format::k1_3, Damaged(OldCrosses(), [](OldPattern& p) { p.chunkCountText = "-1"; })},
    {"chunk_count_x", Format::k1_3, Damaged(OldCrosses(), [](OldPattern& p) { p.chunkCountText = "x"; })},
    {"chunk_count_2147483647", Format::k1_3,
     Damaged(OldCrosses(), [](OldPattern& p) { p.chunkCountText = "2147483647"; })},
    {"param_count_minus_1_1_3", Format::k1_3, Damaged(OldCrosses(), [](OldPattern& p) { p.paramCount = -1; })},
    {"param_count_2147483647_1_3", Format::k1_3,
     Damaged(OldCrosses(), [](OldPattern& p) { p.paramCount = 2147483647; })},
    {"choice_count_2147483647", Format::k1_3,
     Damaged(OldCrosses(), [](OldPattern& p) { p.choiceCount = 2147483647; })},
    {"truncated_2_0", Format::k2_0, Damaged(OldEAN13(), [](OldPattern& p) { p.cutAt = 200; })},
    {"template_bytes_minus_1_2_0", Format::k2_0, Damaged(OldEAN13(), [](OldPattern& p) { p.templateBytes = -1; })},
    {"template_bytes_2147483647_2_0", Format::k2_0,
     Damaged(OldEAN13(), [](OldPattern& p) { p.templateBytes = 2147483647; })},
    {"param_count_2147483647_2_0", Format::k2_0,
     Damaged(OldEAN13(), [](OldPattern& p) { p.paramCount = 2147483647; })},
};

class DamagedRecord : public ConvertTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedRecord, DropsThatFramesPatternWithAnAlertAndConvertsTheOthers) {
  const DamageCase& c = GetParam();
  // Good and damaged patterns go through the same writer, so the damage is the only difference
  // between the three records.
  auto record = [&](const OldPattern& p) { return c.format == Format::k1_3 ? PageItemRecord1_3(p) : PageItemRecord2_0(p); };
  OldPattern good = c.format == Format::k1_3 ? OldCrosses() : OldEAN13();
  IDFile file = folders_ / "damaged.tsldoc";
  // The damaged record stands between two good ones. The first shows that work done before the
  // failure is kept, and the last that the conversion goes on after it.
  auto uids = WriteOldDocument(file, c.format == Format::k1_3 ? host::FormatVersion{1, 3} : host::FormatVersion{2, 0},
                               {{record(good)}, {record(c.pattern)}, {record(good)}});
  ASSERT_EQ(uids.size(), 3u);
  host::ScriptedAlerts alerts;
  UIDRef doc;
  HostResult opened;
  {
    // The block limits the watch to the open, so allocations made by the checks below are not
    // counted.
    harness::AllocationWatch watch;
    opened = host::OpenDocument(file, &doc);
    // The limit is 64 x 1,048,576 = 67,108,864 bytes for one allocation. Reserving 2147483647
    // bytes on the word of a damaged count would go far beyond it.
    EXPECT_LT(watch.Largest(), size_t(64) << 20);  // no count is believed before the bytes are there
  }
  ASSERT_TRUE(opened) << opened.Text();
  IDataBase* db = doc.GetDataBase();
  const std::string key = c.format == Format::k1_3 ? "0xA9B00kTslMgrCrossesStringKey" : "0xA9B001kEAN13PatternName";
  EXPECT_EQ(NameOf(db, uids[0]), key);
  EXPECT_EQ(NameOf(db, uids[2]), key);
  EXPECT_EQ(NameOf(db, uids[1]), "");
  EXPECT_FALSE(DataOf(db, uids[1])->IsPatternApplied());
  EXPECT_EQ(ChildrenOf(db, uids[1]), 1);  // the frame keeps its artwork
  // Asserted and not just expected, because the next check takes the first alert from the list.
  ASSERT_EQ(alerts.Count(host::AlertRecord::kError), 1u);
  // The space after the number matters: without it, a search for frame 12 would also match frame
  // 123.
  EXPECT_NE(alerts.Alerts()[0].message.find("frame " + std::to_string(uids[1]) + " "), std::string::npos)
      << alerts.Alerts()[0].message;
  host::CloseDocument(doc);
}

INSTANTIATE_TEST_SUITE_P(Records, DamagedRecord, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConvertTest, DocumentOfTheCurrentFormatIsNotConverted) {
  // A record in the 2.0 form would be rewritten by any conversion that ran.
  Bytes record = PageItemRecord2_0(OldEAN13());
  IDFile file = folders_ / "current.tsldoc";
  // The file claims 2.1 while its record has the 2.0 form. The claimed format has to decide,
  // whatever the record looks like.
  auto uids = WriteOldDocument(file, {2, 1}, {{record}});
  ASSERT_EQ(uids.size(), 1u);
  auto opened = host::DataBase::Open(file, host::DataBase::kDocument, nullptr);
  ASSERT_TRUE(opened);
  const Bytes* stored = opened->StoredBytes(uids[0], kTslMgrDataPersistImpl);
  ASSERT_NE(stored, nullptr);
  // Compared byte for byte, as a rewritten record would differ even where its values are the same.
  EXPECT_EQ(*stored, record);
}

}  // namespace
}  // namespace convert_test
