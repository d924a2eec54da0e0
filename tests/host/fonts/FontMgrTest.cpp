/*
 * Tests the font manager and the font catalog behind it, and checks their names against the
 * PostScript interpreter. The manager answers from the catalog, which combines the standard
 * families with what the interpreter said about OCR-B, kept in a file of the cache folder. Catalog
 * and interpreter are shared by the whole process, so each test starts with fresh folders and a
 * reset catalog. Tests of the kept file edit it, reset the catalog to force a new read, and then
 * look at the family or at the interpreter's job count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/harness/Harness.h"
#include "host/fonts/FontCatalog.h"
#include "host/fonts/IFontMgr.h"
#include "host/interp/Interpreter.h"
#include "host/objects/Application.h"

namespace {

class FontMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness::UseFreshFolders(dir_);
    // The catalog outlives a single test. It is reset after the folders are changed, so that what
    // it loads next comes from this test's cache folder and not from an earlier one.
    host::FontCatalog::Instance().Reset();
    fonts_ = InterfacePtr<IFontMgr>(GetExecutionContextSession(), IFontMgr::kDefaultIID);
    ASSERT_TRUE(fonts_) << "the session has a font manager";
  }
  // Families added by a test and names read from its temporary folder must not reach the next
  // test.
  void TearDown() override { host::FontCatalog::Instance().Reset(); }

  std::vector<std::string> FamilyNames() const {
    std::vector<std::string> names;
    for (int32 i = 0; i < fonts_->GetNumFontFamilies(); ++i) {
      InterfacePtr<IFontFamily> f(fonts_->QueryFontFamily(i));
      // The list ends at the first family that cannot be had, so a gap makes it shorter than the
      // family count. The first test compares the two sizes for that reason.
      if (!f) break;
      names.push_back(f->GetFamilyName().GetUTF8String());
    }
    return names;
  }

  harness::TempDir dir_;
  InterfacePtr<IFontMgr> fonts_;
};

TEST_F(FontMgrTest, ListsTheInterpretersStandardFamiliesInNameOrder) {
  std::vector<std::string> names = FamilyNames();
  ASSERT_EQ(int32(names.size()), fonts_->GetNumFontFamilies());
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  // Comparing neighbours is enough to find a duplicate because the list was just shown to be
  // sorted.
  EXPECT_TRUE(std::adjacent_find(names.begin(), names.end()) == names.end()) << "no family twice";
  for (const char* expected : {"Courier", "Helvetica", "Symbol", "Times", "Zapf Dingbats"})
    EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
  // An index equal to the count is the first one out of range; it and a negative index give null.
  EXPECT_EQ(fonts_->QueryFontFamily(int32(names.size())), nullptr);
  EXPECT_EQ(fonts_->QueryFontFamily(-1), nullptr);
}

// Collects the PostScript name of each face into one array, such as "[ /Courier /Courier-Bold ]",
// and lets a single interpreter job check them all.
TEST_F(FontMgrTest, EveryFaceIsOneTheInterpreterCanDraw) {
  std::string job = "[";
  int faces = 0;
  for (int32 i = 0; i < fonts_->GetNumFontFamilies(); ++i) {
    InterfacePtr<IFontFamily> family(fonts_->QueryFontFamily(i));
    ASSERT_TRUE(family);
    ASSERT_GT(family->GetNumFaces(), 0) << family->GetFamilyName().GetUTF8String();
    for (int32 n = 0; n < family->GetNumFaces(); ++n) {
      PMReal size(0.7);
      InterfacePtr<IPMFont> face(fonts_->QueryFace(family.get(), n, 0, &size, 0));
      ASSERT_TRUE(face);
      EXPECT_EQ(face->GetFamilyName(), family->GetFamilyName());
      EXPECT_EQ(face->GetStyleName(), family->GetFaceStyleName(n));
      EXPECT_NE(face->GetFontType(), IPMFont::kUnusableFont);
      job += " /" + face->GetPostScriptName().GetUTF8String();
      ++faces;
    }
    EXPECT_EQ(fonts_->QueryFace(family.get(), family->GetNumFaces(), 0, nullptr, 0), nullptr);
  }
  EXPECT_GE(faces, 35);
  // Each name is a font resource of the interpreter itself, not a substitute.
  job += " ] { dup /Font resourcestatus { pop pop pop } { =only ( ) print } ifelse } forall";
  // For a font it knows, resourcestatus leaves status, size and true, so with the copied name
  // three values are popped. For an unknown one it leaves only false, and the name is printed.
  // Empty output therefore means that no name is missing.
  host::InterpreterResult r = host::Interpreter::Instance().Run(job);
  ASSERT_TRUE(r.ok) << r.errorMessage;
  EXPECT_EQ(r.output, "") << "fonts the interpreter lacks";
}

TEST_F(FontMgrTest, FindsFontsByFamilyAndStyleOrByPostScriptName) {
  struct Case {
    const char* family;
    const char* style;
    const char* postScriptName;  // nullptr: no font
  } cases[] = {
      {"Helvetica", "Bold", "Helvetica-Bold"},
      {"Helvetica", "bold oblique", "Helvetica-BoldOblique"},  // styles ignore case
      {"Times", "", "Times-Roman"},                             // no style: the regular face
      {"Times", "Heavy", nullptr},
      {"helvetica", "Bold", nullptr},  // family names are exact
      {"No Such Family", "Regular", nullptr},
  };
  for (const auto& c : cases) {
    InterfacePtr<IPMFont> font(fonts_->QueryFont(PMString(c.family), PMString(c.style)));
    if (!c.postScriptName) {
      EXPECT_FALSE(font) << c.family << " " << c.style;
      continue;
    }
    ASSERT_TRUE(font) << c.family << " " << c.style;
    EXPECT_EQ(font->GetPostScriptName().GetUTF8String(), c.postScriptName);
  }

  PMReal size(0.7);
  // This overload takes a PostScript name or a family name. A PostScript name already fixes the
  // face, so Oblique is found although the index is 0. With the family Times, index 2 picks
  // Times-Bold.
  InterfacePtr<IPMFont> byName(fonts_->QueryFont(PMString("Courier-Oblique"), 0, 0x40000000, &size, 0));
  ASSERT_TRUE(byName);
  EXPECT_EQ(byName->GetFamilyName().GetUTF8String(), "Courier");
  EXPECT_EQ(byName->GetStyleName().GetUTF8String(), "Oblique");
  InterfacePtr<IPMFont> byFamily(fonts_->QueryFont(PMString("Times"), 2, 0x40000000, &size, 0));
  ASSERT_TRUE(byFamily);
  EXPECT_EQ(byFamily->GetPostScriptName().GetUTF8String(), "Times-Bold");
  EXPECT_FALSE(InterfacePtr<IPMFont>(fonts_->QueryFont(PMString("Nope-Bold"), 0, 0x40000000, &size, 0)));

  InterfacePtr<IFontFamily> family(fonts_->QueryFontFamily(PMString("Helvetica")));
  ASSERT_TRUE(family);
  // An empty style asks for the regular face here too, as it does in the manager's lookup by
  // family and style.
  InterfacePtr<IPMFont> regular(family->QueryFace(PMString(), 0, &size));
  ASSERT_TRUE(regular);
  EXPECT_EQ(regular->GetStyleName().GetUTF8String(), "Regular");
  EXPECT_FALSE(fonts_->QueryFontFamily(PMString("Nope")));
}

TEST_F(FontMgrTest, DefaultFontIsAnAvailableFont) {
  PMString name = fonts_->GetDefaultFontName();
  EXPECT_TRUE(fonts_->IsFontAvailable(name, 0x40000000));
  PMReal size(0.7);
  InterfacePtr<IPMFont> font(fonts_->QueryFont(name, 0, 0x40000000, &size, 0));
  ASSERT_TRUE(font);
  // The default font's name is a PostScript name, so the font found by it must report exactly that
  // name.
  EXPECT_EQ(font->GetPostScriptName(), name);
  EXPECT_FALSE(font->GetStyleName().IsEmpty());
}

TEST_F(FontMgrTest, FamiliesWithUnusableFaces) {
  auto& catalog = host::FontCatalog::Instance();
  // One usable face makes a family available: Mixed Sans has its Bold, Broken Serif has nothing.
  // Asked by PostScript name, only that one face counts, so MixedSans is not available although
  // its family is.
  catalog.AddFamily({"Mixed Sans", {{"Regular", "MixedSans", IPMFont::kUnusableFont}, {"Bold", "MixedSans-Bold", 1}}});
  catalog.AddFamily({"Broken Serif", {{"Regular", "BrokenSerif", IPMFont::kUnusableFont}}});
  EXPECT_TRUE(fonts_->IsFontAvailable(PMString("Mixed Sans"), 0x40000000));
  EXPECT_FALSE(fonts_->IsFontAvailable(PMString("Broken Serif"), 0x40000000));
  EXPECT_FALSE(fonts_->IsFontAvailable(PMString("MixedSans"), 0x40000000)) << "that face itself is unusable";
  // A lookup by family and style still returns an unusable face. Callers have to look at the font
  // type and cannot take a non-null result as a font that draws.
  InterfacePtr<IPMFont> face(fonts_->QueryFont(PMString("Broken Serif"), PMString("Regular")));
  ASSERT_TRUE(face);
  EXPECT_EQ(face->GetFontType(), IPMFont::kUnusableFont);
  std::vector<std::string> names = FamilyNames();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));

  // A reset drops the families added by hand, which the other tests rely on.
  catalog.Reset();
  EXPECT_FALSE(fonts_->QueryFontFamily(PMString("Mixed Sans")));
}

TEST_F(FontMgrTest, FamilyObjectNamedLaterFindsItsFaces) {
  // As a database would make one and read its name back.
  InterfacePtr<IFontFamily> family(fonts_->QueryFontFamily(PMString("Courier")));
  ASSERT_TRUE(family);
  // The faces follow the name the object has now, not the one it was created with: the Courier
  // object lists Palatino's four faces, and none once its name is unknown.
  family->SetFamilyName(PMString("Palatino"));
  EXPECT_EQ(family->GetNumFaces(), 4);
  EXPECT_EQ(family->GetFaceStyleName(1).GetUTF8String(), "Italic");
  family->SetFamilyName(PMString("Gone"));
  EXPECT_EQ(family->GetNumFaces(), 0);
  EXPECT_FALSE(InterfacePtr<IPMFont>(family->QueryFace(PMString())));
}

}  // namespace

namespace {

// The interpreter's answer about OCR-B is kept in the cache folder for the
// next start; an answer kept for another interpreter or font set is not used.
TEST_F(FontMgrTest, TheInterpretersFontAnswerIsKeptForTheNextStart) {
  auto& catalog = host::FontCatalog::Instance();
  // Asking the catalog directly for its families also settles the OCR-B question, which writes the
  // file that the rest of the test edits.
  catalog.Families();
  const std::filesystem::path kept = dir_ / "cache" / "interpreter-fonts.txt";
  ASSERT_TRUE(std::filesystem::exists(kept));
  std::ifstream in(kept);
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The file holds a key, an empty line and then the answer. The key ties the answer to an
  // interpreter and a font set.
  const size_t answer = content.find("\n\n");
  ASSERT_NE(answer, std::string::npos);
  const std::string key = content.substr(0, answer);
  // The key stays and the answer becomes a name no interpreter would give, so finding it later
  // proves that the file was used. The unnamed stream closes at the end of the statement, so the
  // text is on disk before the catalog is reset.
  std::ofstream(kept, std::ios::trunc) << key << "\n\nTslKeptOCRB\n";
  catalog.Reset();
  const host::FontFamilyInfo* ocrb = catalog.FindFamily("OCR-B");
  ASSERT_NE(ocrb, nullptr);
  EXPECT_EQ(ocrb->faces.at(0).postScriptName, "TslKeptOCRB");

  // With a longer key the same answer no longer fits this interpreter and must be ignored. OCR-B
  // may then be missing or have its real name, depending on the installed fonts.
  std::ofstream(kept, std::ios::trunc) << key << " another gs\n\nTslKeptOCRB\n";
  catalog.Reset();
  ocrb = catalog.FindFamily("OCR-B");
  EXPECT_TRUE(ocrb == nullptr || ocrb->faces.at(0).postScriptName != "TslKeptOCRB");
}

// The kept answer is outside input: a name that could end the PostScript name
// it becomes is not taken, the interpreter is asked again and its answer kept.
TEST_F(FontMgrTest, AKeptAnswerThatIsNoFontNameIsAskedAgain) {
  auto& catalog = host::FontCatalog::Instance();
  catalog.Families();
  const std::filesystem::path kept = dir_ / "cache" / "interpreter-fonts.txt";
  ASSERT_TRUE(std::filesystem::exists(kept));
  std::string content;
  {
    std::ifstream in(kept);
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const std::string key = content.substr(0, content.find("\n\n"));
  // The names contain delimiters, blanks or a tab, which end a PostScript name, or are far too
  // long at 200 characters.
  for (const std::string& crafted : std::vector<std::string>{"Helvetica)(PWNED)print/x(", "OCRB/x", "OCR B", "OCRB{}", "OCRB\tx",
                                    std::string(200, 'A')}) {
    std::ofstream(kept, std::ios::trunc) << key << "\n\n" << crafted << "\n";
    catalog.Reset();
    const host::FontFamilyInfo* ocrb = catalog.FindFamily("OCR-B");
    EXPECT_TRUE(ocrb == nullptr || ocrb->faces.at(0).postScriptName != crafted) << crafted.size();
    std::ifstream in(kept);
    std::string again((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file must equal the one first written, which shows that the bad answer was replaced as
    // well as refused.
    EXPECT_EQ(again, content) << crafted.size();
  }
}

// Saving the answer never writes through a name planted in the cache folder.
TEST_F(FontMgrTest, SavingTheAnswerWritesThroughNoPlantedLink) {
  const std::filesystem::path cache = dir_ / "cache";
  std::filesystem::create_directories(cache);
  const std::filesystem::path target = dir_ / "victim.txt";
  std::ofstream(target) << "keep me\n";
  // The link has the cache file's name followed by this process's ID. A save that opened that name
  // for writing would follow the link and overwrite victim.txt.
  std::filesystem::create_symlink(target, cache / ("interpreter-fonts.txt." + std::to_string(getpid())));
  host::FontCatalog::Instance().Families();
  std::ifstream in(target);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "keep me\n");
  EXPECT_TRUE(std::filesystem::exists(cache / "interpreter-fonts.txt"));
  // No temporary is left behind.
  for (const auto& entry : std::filesystem::directory_iterator(cache))
    if (entry.path().filename().string().rfind("interpreter-fonts.txt.", 0) == 0) {
      // The link made above may stay; an ordinary file with this prefix would be a leftover of the
      // save.
      EXPECT_TRUE(entry.is_symlink()) << entry.path();
    }
}

}  // namespace

namespace {

// Listing the fonts, as every barcode provider does when it starts, takes the
// kept answer about OCR-B or none: a start with an empty cache folder never
// waits on the interpreter. The end of a run that has the interpreter running
// asks it, and keeps its answer.
TEST_F(FontMgrTest, ListingTheFontsNeverAsksTheInterpreter) {
  const std::filesystem::path kept = dir_ / "cache" / "interpreter-fonts.txt";
  ASSERT_FALSE(std::filesystem::exists(kept));
  // The interpreter counts jobs for the whole process, so the test compares with the count at its
  // start and not with zero.
  const long long jobs = host::Interpreter::Instance().GetCounts().jobs;
  int faces = 0;
  for (int32 i = 0; i < fonts_->GetNumFontFamilies(); ++i) {
    InterfacePtr<IFontFamily> family(fonts_->QueryFontFamily(i));
    ASSERT_TRUE(family);
    for (int32 n = 0; n < family->GetNumFaces(); ++n) {
      InterfacePtr<IPMFont> face(fonts_->QueryFace(family.get(), n, 0, nullptr, 0));
      ASSERT_TRUE(face);
      EXPECT_FALSE(face->GetPostScriptName().IsEmpty());
      EXPECT_NE(face->GetFontType(), IPMFont::kUnusableFont);
      ++faces;
    }
  }
  EXPECT_TRUE(fonts_->IsFontAvailable(PMString("Helvetica")));
  EXPECT_TRUE(InterfacePtr<IPMFont>(fonts_->QueryFont(PMString("Times"), PMString("Bold"))));
  EXPECT_GE(faces, 35);
  EXPECT_EQ(host::Interpreter::Instance().GetCounts().jobs, jobs);
  EXPECT_FALSE(std::filesystem::exists(kept));

  // The empty job makes sure that the interpreter is running and counts as one. Completing the
  // catalog adds the second, the OCR-B question, which gives jobs + 2.
  host::Interpreter::Instance().Run("");
  host::FontCatalog::Instance().CompleteWhileInterpreterRuns();
  EXPECT_EQ(host::Interpreter::Instance().GetCounts().jobs, jobs + 2);
  EXPECT_TRUE(std::filesystem::exists(kept));
  // Asked once: the answer is known from now on.
  EXPECT_FALSE(fonts_->QueryFontFamily(PMString("No Such Family")));
  EXPECT_EQ(host::Interpreter::Instance().GetCounts().jobs, jobs + 2);
}

// A font the standard ones are not is looked for only once the interpreter
// has been asked; a kept answer that names OCR-B lists it without asking.
TEST_F(FontMgrTest, AFontBeyondTheStandardOnesIsLookedForAfterAsking) {
  // Unlike a standard family, OCR-B cannot be ruled out from the built-in list, so this lookup
  // costs one job whether or not the font exists.
  const long long jobs = host::Interpreter::Instance().GetCounts().jobs;
  // Present or not, OCR-B is asked about, once.
  (void)InterfacePtr<IFontFamily>(fonts_->QueryFontFamily(PMString("OCR-B")));
  EXPECT_EQ(host::Interpreter::Instance().GetCounts().jobs, jobs + 1);
  const std::filesystem::path kept = dir_ / "cache" / "interpreter-fonts.txt";
  std::ifstream in(kept);
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string key = content.substr(0, content.find("\n\n"));
  std::ofstream(kept, std::ios::trunc) << key << "\n\nTslKeptOCRB\n";
  host::FontCatalog::Instance().Reset();
  bool listed = false;
  for (int32 i = 0; i < fonts_->GetNumFontFamilies(); ++i) {
    InterfacePtr<IFontFamily> family(fonts_->QueryFontFamily(i));
    // The family can only come from the name just written to the file: the catalog was reset, and
    // the job count below stays at jobs + 1.
    listed = listed || (family && family->GetFamilyName() == PMString("OCR-B"));
  }
  EXPECT_TRUE(listed);
  EXPECT_EQ(host::Interpreter::Instance().GetCounts().jobs, jobs + 1);
}

}  // namespace
