// Presets of a real barcode: applied through the suite to two frames, and by
// `tessaly apply --preset` from a document and from the application defaults.
// Both kinds of frame must decode.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ITslMgrData.h"
#include "ITslMgrDataAccessor.h"
#include "ITslMgrPreset.h"
#include "ITslMgrPresetUtils.h"
#include "ITslMgrSuite.h"
#include "TslMgrID.h"
#include "TslMgrPatternData.h"
#include "harness/Harness.h"
#include "host/base/ErrorUtils.h"
#include "host/model/Documents.h"
#include "host/model/IDocument.h"
#include "host/model/ISwatch.h"
#include "harness/TestSupport.h"
#include "host/objects/Application.h"
#include "host/place/PlacedGraphics.h"

namespace {

// Makes EAN-13 presets in a document or in the application defaults, applies them through the
// selection suite or the command-line program, and reads the result back. Rendered frames go
// through a barcode reader, so the bars themselves are checked and not just the stored values.
// Tests that run the program save the document or the defaults first, because the separate process
// knows nothing of the state in memory. The last two tests look at what applying and reading leave
// behind in a document: its swatches, its presets and its saved bytes.
constexpr const char* kEAN13 = "0xA9B001kEAN13PatternName";

class PresetBarcodeTest : public ::testing::Test {
 protected:
  // Plug-ins are loaded before Startup, so they are present when the application starts.
  void SetUp() override {
    host::Application::Instance().LoadPlugIns(TESSALY_PLUGIN_DIR, TESSALY_RESOURCE_DIR);
    host::Application::Instance().Startup();
  }
  void TearDown() override {
    // The error code is global to the process, so one left by a failing test would reach the next
    // if it were not cleared.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    host::Application::Instance().Shutdown();
  }
  static InterfacePtr<IWorkspace> WorkspaceOf(const UIDRef& doc) {
    InterfacePtr<IDocument> d(doc, IID_IDOCUMENT);
    return InterfacePtr<IWorkspace>(d->GetDocWorkSpace(), IID_IWORKSPACE);
  }
  // An EAN-13 preset with its data in a workspace.
  static void AddEAN13(IWorkspace* ws, const char* name, const char* data) {
    InterfacePtr<ITslMgrDataAccessor> accessor(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
    const TslMgrPatternData* store = accessor->GetPattern(PMString(kEAN13));
    ASSERT_NE(store, nullptr);
    // Works on a copy; the accessor's pattern must stay as it is for the other presets made from
    // it.
    TslMgrPatternData pattern = *store;
    // The data is twelve digits without the check digit. SetParam can refuse a value, and the
    // assertion stops before a preset is made from the pattern.
    ASSERT_EQ(pattern.SetParam(1, PMString(data, PMString::kNotTranslatable), nullptr), kSuccess);
    ASSERT_EQ(Utils<ITslMgrPresetUtils>()->CreatePreset(ws, PMString(name, PMString::kNotTranslatable), pattern, 0),
              kSuccess);
  }
  std::vector<std::string> DecodeFrame(const UIDRef& frame, const std::string& name) {
    // The name has to differ for each frame, or a later picture would overwrite an earlier one.
    const auto png = dir_ / (name + ".png");
    auto r = host::RenderFrame(frame, png, 300, 12);
    // An expectation, since GoogleTest's ASSERT macros cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(r.ok) << r.errorMessage;
    return harness::Decode(png, harness::Reader::Zbar);
  }
  harness::ProgramResult Run(std::vector<std::string> args) {
    args.insert(args.begin(), TESSALY_APP);
    return harness::RunProgram(args);
  }
  host::test::TempFolders folders_;
  harness::TempDir dir_;
};

TEST_F(PresetBarcodeTest, SuitePutsAnEAN13PresetOnTwoFramesThatBothDecode) {
  UIDRef doc = host::test::NewDocument();
  InterfacePtr<IWorkspace> ws = WorkspaceOf(doc);
  AddEAN13(ws, "Shelf", "590123412345");
  UIDRef a = host::test::AddRectangleFrame(doc, PMRect(0, 0, 200, 100));
  // 150 by 80 against 200 by 100 for the first frame, so the same preset has to give readable bars
  // at two sizes.
  UIDRef b = host::test::AddRectangleFrame(doc, PMRect(0, 200, 150, 280));
  // The suite works on the active selection, so the frames are selected before it is queried.
  host::test::SelectFrames(UIDList(doc.GetDataBase(), {a.GetUID(), b.GetUID()}));
  InterfacePtr<ITslMgrSuite> suite(Utils<ISelectionUtils>()->GetActiveSelection(), IID_ITSLMGRSUITE);
  InterfacePtr<ITslMgrPreset> preset(Utils<ITslMgrPresetUtils>()->GetPresetUIDRef(ws, PMString("Shelf")), IID_ITSLMGRPRESET);
  ASSERT_EQ(suite->PatternSelectionWithPreset(preset, kFalse), kSuccess);
  for (const UIDRef& f : {a, b}) {
    InterfacePtr<ITslMgrData> data(f, IID_ITSLMGRDATA);
    // The name is stored as the key, not as the translated "Barcode EAN-13".
    EXPECT_EQ(data->GetPatternName()->GetUTF8String(), kEAN13);
    EXPECT_EQ(data->GetCurrentValue(1)->GetUTF8String(), "590123412345");
    // The thirteenth digit is computed: in 590123412345 the digits in odd places add up to 17 and
    // those in even places to 22, and 17 + 3 * 22 = 83 needs 7 to reach 90. The stored value keeps
    // its twelve digits.
    EXPECT_EQ(DecodeFrame(f, "frame" + std::to_string(f.GetUID())), std::vector<std::string>{"5901234123457"});
  }
}

TEST_F(PresetBarcodeTest, AppAppliesPresetsOfTheDocumentAndOfTheDefaults) {
  const std::string file = folders_.File("presets.tsldoc").string();
  {
    UIDRef doc = host::test::NewDocument();
    AddEAN13(WorkspaceOf(doc), "Shelf", "590123412345");
    ASSERT_TRUE(host::SaveDocument(doc, IDFile(file)));
    InterfacePtr<IWorkspace> defaults(GetExecutionContextSession()->QueryWorkspace());
    AddEAN13(defaults, "Crate", "400638133393");
    ASSERT_TRUE(host::SaveApplicationDefaults());
  }
  auto listed = Run({"presets", "--doc", file});
  ASSERT_EQ(listed.exitCode, 0) << listed.output;
  EXPECT_NE(listed.output.find("application defaults: 1 preset\n  Crate: Barcode EAN-13 (0xA9B001kEAN13PatternName)"),
            std::string::npos)
      << listed.output;
  EXPECT_NE(listed.output.find("document " + file + ": 1 preset\n  Shelf: Barcode EAN-13"), std::string::npos)
      << listed.output;
  // The listing also shows the preset's parameters, each indented under it and led by its number.
  EXPECT_NE(listed.output.find("    1 "), std::string::npos) << listed.output;

  struct Case { const char* preset; const char* decoded; } cases[] = {
      {"Shelf", "5901234123457"}, {"Crate", "4006381333931"}};
  // Both runs write to the same file. "Crate" exists just in the defaults at first, so its run
  // brings it into the document, which the next listing relies on.
  for (const Case& c : cases) {
    const std::string png = folders_.File(std::string(c.preset) + ".png").string();
    auto r = Run({"apply", "--preset", c.preset, "--doc", file, "--png", png});
    ASSERT_EQ(r.exitCode, 0) << c.preset << r.output;
    EXPECT_EQ(harness::Decode(png, harness::Reader::Zbar), std::vector<std::string>{c.decoded}) << c.preset;
  }
  // The application's preset now stands in the document too, with the document's swatches.
  listed = Run({"presets", "--doc", file});
  EXPECT_NE(listed.output.find("document " + file + ": 2 presets\n  Crate:"), std::string::npos) << listed.output;

  // Values set over a preset are checked like any other; a refused one saves nothing.
  auto refused = Run({"apply", "--preset", "Shelf", "--doc", file, "--set", "1=12345"});
  EXPECT_EQ(refused.exitCode, 1);
  auto unknown = Run({"apply", "--preset", "Nobody", "--doc", file});
  EXPECT_EQ(unknown.exitCode, 1);
  auto shown = Run({"show", file});
  EXPECT_NE(shown.output.find("= 590123412345\n"), std::string::npos) << shown.output;
  // The "= " in front matters: 12345 alone would also match the end of 590123412345.
  EXPECT_EQ(shown.output.find("= 12345\n"), std::string::npos) << shown.output;
}

// `tessaly apply` into a new file: the new document takes the application's
// presets, all using Black, and keeps one Black.
TEST_F(PresetBarcodeTest, AppIntoANewFileKeepsOneSwatchPerColour) {
  {
    InterfacePtr<IWorkspace> defaults(GetExecutionContextSession()->QueryWorkspace());
    // Three presets with the same colour are needed to show duplicates: a swatch copied for each
    // would put several Blacks in the list.
    for (const char* name : {"Crate", "Pallet", "Shelf"}) AddEAN13(defaults, name, "400638133393");
    ASSERT_TRUE(host::SaveApplicationDefaults());
  }
  const std::string file = folders_.File("new.tsldoc").string();
  auto r = Run({"apply", "--preset", "Pallet", "--doc", file});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  UIDRef doc;
  ASSERT_TRUE(host::OpenDocument(IDFile(file), &doc));
  ASSERT_NE(doc, UIDRef::gNull);
  Utils<ISwatchUtils> swatches;
  InterfacePtr<ISwatchList> list(swatches->QuerySwatchList(doc.GetDataBase()));
  ASSERT_TRUE(list);
  std::string names;
  for (int32 i = 0; i < list->GetSwatchCount(); ++i)
    names += swatches->GetSwatchName(UIDRef(doc.GetDataBase(), list->GetNthSwatchUID(i))).GetUTF8String() + "|";
  // Names are joined in list order, so this checks their number and sequence as well; a second
  // Black would give "None|Black|Black|".
  EXPECT_EQ(names, "None|Black|");
  // The new document holds the three presets of the defaults, not just the one applied.
  EXPECT_EQ(Utils<ITslMgrPresetUtils>()->GetNumberOfPresets(WorkspaceOf(doc)), 3);
  host::CloseDocument(doc);
}

// A document the application made, opened and read as a user views it (its
// presets, its frame's pattern) is not modified and saves to the same bytes;
// a preset added to it is saved.
TEST_F(PresetBarcodeTest, ADocumentOnlyReadSavesToItsOwnBytes) {
  const std::string file = (dir_ / "made.tsldoc").string();
  ASSERT_EQ(Run({"apply", "Barcode EAN-13", "--set", "1=590123412345", "--doc", file}).exitCode, 0);
  const std::string shown = Run({"show", file}).output;
  // Makes sure the output starts with "frame " before the number behind it is parsed.
  ASSERT_EQ(shown.rfind("frame ", 0), 0u) << shown;
  // Skips the six characters of "frame "; stoul then stops at the first character that is not a
  // digit, so "frame 12: ..." gives 12.
  const UID frame = UID(std::stoul(shown.substr(6)));
  auto bytes = [](const std::filesystem::path& f) {
    // Binary mode, so that no line-end conversion hides a difference between the two files.
    std::ifstream in(f, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };

  UIDRef doc;
  ASSERT_TRUE(host::OpenDocument(IDFile(file), &doc));
  InterfacePtr<IWorkspace> ws = WorkspaceOf(doc);
  EXPECT_EQ(Utils<ITslMgrPresetUtils>()->GetNumberOfPresets(ws), 0);
  InterfacePtr<ITslMgrData> data(UIDRef(doc.GetDataBase(), frame), IID_ITSLMGRDATA);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->GetPatternName()->GetUTF8String(), kEAN13);
  EXPECT_EQ(data->GetCurrentValue(1)->GetUTF8String(), "590123412345");
  // Stands after the reads above, since it is those reads that must not mark the document as
  // modified.
  EXPECT_FALSE(doc.GetDataBase()->IsModified());
  const auto again = dir_ / "again.tsldoc";
  ASSERT_TRUE(host::SaveDocument(doc, again));
  // Compared with == inside EXPECT_TRUE, so a failure prints the short message and not two binary
  // files.
  EXPECT_TRUE(bytes(again) == bytes(file)) << "reading changed what is saved";

  // The counterpart of the check above: a save that merely repeated the old bytes would pass that
  // one but lose this preset.
  AddEAN13(ws, "Shelf", "590123412345");
  const auto changed = dir_ / "changed.tsldoc";
  ASSERT_TRUE(host::SaveDocument(doc, changed));
  // The interfaces belong to objects of the document and are released before it is closed.
  ws.reset();
  data.reset();
  host::CloseDocument(doc);
  ASSERT_TRUE(host::OpenDocument(changed, &doc));
  EXPECT_TRUE(Utils<ITslMgrPresetUtils>()->PresetExistsWithName(WorkspaceOf(doc), PMString("Shelf")));
  host::CloseDocument(doc);
}

}  // namespace
