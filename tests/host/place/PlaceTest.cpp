// Importing and placing files into frames, outline bounds and pictures of
// placed graphics, on real documents with the real interpreter.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/host/place/PlaceSteps.h"
#include "tests/harness/Harness.h"
#include "host/base/ErrorUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/commands/ICommandData.h"
#include "host/model/DataBase.h"
#include "tests/harness/TestSupport.h"
#include "host/objects/Application.h"
#include "host/place/IFileObject.h"
#include "host/place/IGeometryUtils.h"
#include "host/place/IImport.h"
#include "host/place/ILinks.h"
#include "host/place/IPlaceGun.h"
#include "host/place/PlacedGraphics.h"
#include "host/place/URI.h"

namespace {

namespace fs = std::filesystem;
using placetest::ContentOf;
using placetest::PlaceFileIntoFrame;

// Binary mode keeps the bytes of a PNG as they are on disk. A file that cannot be opened reads as
// an empty string, so a comparison of two files also needs a check on size.
std::string ReadAll(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Gives -1 when there is no link manager, which keeps that case apart from a document with zero
// links.
int32 LinkCount(const UIDRef& doc) {
  InterfacePtr<ILinkManager> mgr(doc, IID_ILINKMANAGER);
  return mgr ? mgr->GetLinkCount() : -1;
}

// Finds the graphic's link through the manager on the document's root. No link, or more than one,
// gives kUnknown, so a test that expects kLinked or kEmbedded also proves that the graphic has
// exactly one link.
ILinkResource::ResourceState StateOf(const UIDRef& graphic) {
  InterfacePtr<ILinkManager> mgr(graphic.GetDataBase(), graphic.GetDataBase()->GetRootUID(), IID_ILINKMANAGER);
  UIDList links;
  if (!mgr || mgr->QueryLinksByObjectUID(graphic.GetUID(), links) != 1) return ILinkResource::kUnknown;
  InterfacePtr<ILink> link(links.GetRef(0), IID_ILINK);
  InterfacePtr<ILinkResource> res(link ? link->QueryResource() : nullptr);
  return res ? res->GetState() : ILinkResource::kUnknown;
}

// Gives each test a new document with one empty frame, 100 x 100 points, whose top left corner is
// at 10,20. The expected boxes in the tests are counted from that corner.
class PlaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The error code is global, so a failure provoked by one test would otherwise still be set
    // when the next begins.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    doc_ = host::test::NewDocument();
    frame_ = host::test::AddRectangleFrame(doc_, PMRect(10, 20, 110, 120));
    ASSERT_NE(frame_, UIDRef::gNull);
  }
  void TearDown() override {
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    // Documents are closed while the session still exists; the shutdown comes after.
    host::CloseAllDocuments();
    // The session's objects (service providers the place steps asked for) go too.
    host::Application::Instance().Shutdown();
  }
  // The stream is a temporary that closes at the end of its statement, so the bytes are on disk
  // before the path is returned. Writing the same name again replaces the file.
  fs::path Write(const std::string& name, const std::string& bytes) {
    fs::path f = folders_ / "cache" / name;
    std::ofstream(f, std::ios::binary) << bytes;
    return f;
  }
  // A document without a place gun gives false, so a missing gun cannot pass for an empty one.
  bool GunIsEmpty() {
    InterfacePtr<IPlaceGun> gun(doc_, IID_IPLACEGUN);
    return gun && !gun->IsLoaded();
  }

  harness::FreshFolders folders_;
  UIDRef doc_, frame_;
};

// A red rectangle, 20 x 10, in a box of 40 x 30 points. Tests rely on the box: placed at 10,20 it
// reaches 50,50.
const std::string kRedSquare = harness::MakeEPS(40, 30, "1 0 0 setrgbcolor 5 5 20 10 rectfill");

TEST_F(PlaceTest, EmbeddedGraphicOutlivesItsFileAndRendersTheSameAfterReopening) {
  fs::path eps = Write("square.eps", kRedSquare);
  ASSERT_EQ(PlaceFileIntoFrame(eps, frame_), kSuccess);
  UIDRef graphic = ContentOf(frame_);
  EXPECT_EQ(graphic.GetDataBase()->GetClass(graphic.GetUID()), kEPSItem);
  EXPECT_EQ(StateOf(graphic), ILinkResource::kLinked);
  EXPECT_TRUE(GunIsEmpty());
  {
    InterfacePtr<IGeometry> g(graphic, IID_IGEOMETRY);
    EXPECT_EQ(g->GetBoundingBox(), PMRect(10, 20, 50, 50));  // its own size, at the frame's corner
  }

  ASSERT_EQ(placetest::EmbedContentLinks(frame_), kSuccess);
  EXPECT_EQ(StateOf(graphic), ILinkResource::kEmbedded);
  // With the file gone, the pictures and bytes checked below can only come from what the document
  // itself holds.
  InterfacePtr<IFileObject> file(CreateObject2<IFileObject>(kFileObjectBoss, IID_IFILEOBJECT));
  ASSERT_EQ(file->SetSysFile(eps), kSuccess);
  ASSERT_EQ(file->Delete(), kSuccess);
  ASSERT_FALSE(fs::exists(eps));

  fs::path before = folders_ / "before.png", after = folders_ / "after.png";
  // Both pictures use the same resolution and the same last argument, since they are compared byte
  // for byte.
  ASSERT_TRUE(host::RenderFrame(frame_, before, 72, 2)) << "render before saving";
  fs::path docFile = folders_ / "placed.tsl";
  ASSERT_TRUE(host::SaveDocument(doc_, docFile));
  // frame_ refers to the database that is about to close. The bare UID is kept so that the frame
  // can be found again in the reopened document.
  UID frameUID = frame_.GetUID();
  host::CloseDocument(doc_);

  HostResult const opened = host::OpenDocument(docFile, &doc_);
  ASSERT_TRUE(opened) << opened.Text();
  UIDRef frame(doc_.GetDataBase(), frameUID);
  UIDRef reopened = ContentOf(frame);
  ASSERT_NE(reopened, UIDRef::gNull);
  EXPECT_EQ(StateOf(reopened), ILinkResource::kEmbedded);
  InterfacePtr<IGraphicItemData> data(reopened, IID_IGRAPHICITEMDATA);
  EXPECT_EQ(data->GetBytes().String(), kRedSquare);
  ASSERT_TRUE(host::RenderFrame(frame, after, 72, 2));
  // Two unreadable files would also compare equal, which is why the size is checked next.
  EXPECT_EQ(ReadAll(before), ReadAll(after));
  EXPECT_GT(ReadAll(after).size(), 0u);
}

// A 1000 x 1000 box whose drawing's origin is at 400,400 (y upwards): the
// rectangle runs from 5 points left of it to 95 right of it, 20 points high.
TEST_F(PlaceTest, OutlineBoundsOfAPlacedDrawingAreInItsBoxWithYDownwards) {
  fs::path eps = Write("tempPatternFile", harness::MakeEPS(1000, 1000, "395 400 100 20 rectfill"));
  ASSERT_EQ(PlaceFileIntoFrame(eps, frame_), kSuccess);
  Utils<IOutlineBounds> outline;
  ASSERT_TRUE(outline);
  PMRect b(-1, -1, -1, -1);
  HostResult const measured = outline->GetPlacedGraphicBounds(ContentOf(frame_), &b);
  ASSERT_TRUE(measured) << measured.Text();
  // The rectangle spans 395 to 495 across and 400 to 420 upwards. Measured downwards in a box 1000
  // high, its top is 1000 - 420 = 580 and its bottom 1000 - 400 = 600, so subtracting 400 and 600
  // leaves -5, 95, -20 and 0.
  EXPECT_NEAR(double(b.left - 400), -5, 1e-3);
  EXPECT_NEAR(double(b.right - 400), 95, 1e-3);
  EXPECT_NEAR(double(b.top - 600), -20, 1e-3);
  EXPECT_NEAR(double(b.bottom - 600), 0, 1e-3);

  // Nothing drawn, or no placed graphic: no bounds.
  UIDRef other = host::test::AddRectangleFrame(doc_, PMRect(0, 0, 10, 10));
  ASSERT_EQ(PlaceFileIntoFrame(Write("empty.eps", harness::MakeEPS(10, 10, "")), other), kSuccess);
  // Recognisable values show that a failed measurement does not write to the result.
  PMRect untouched(1, 2, 3, 4);
  EXPECT_EQ(outline->GetPlacedGraphicBounds(ContentOf(other), &untouched).Text(), "The placed graphic draws nothing");
  EXPECT_EQ(outline->GetPlacedGraphicBounds(other, &untouched).Text(), "The item is not a placed graphic");
  EXPECT_EQ(untouched, PMRect(1, 2, 3, 4));
}

// A good graphic is placed first so that each refusal has something it could damage. Its
// reference, the link count and the undo count are the baseline that every case is compared with.
TEST_F(PlaceTest, ImportRefusesFilesThatCannotBePlacedAndLeavesTheFrameAsItWas) {
  ASSERT_EQ(PlaceFileIntoFrame(Write("good.eps", kRedSquare), frame_), kSuccess);
  const UIDRef old = ContentOf(frame_);
  const int32 links = LinkCount(doc_);
  const int32 undoSteps = host::GetUndoHistory(doc_.GetDataBase())->UndoCount();
  // This file and the one below lie beside the cache folder that holds the EPS files. One case
  // tries to read the first, another to create the second.
  const fs::path secret = folders_ / "secret.txt";
  std::ofstream(secret) << "secret";
  const fs::path outside = folders_ / "written.txt";

  struct Case {
    const char* name;
    std::string bytes;
    const char* message;  // part of the refusal; empty: the interpreter's own message
  };
  // Rows with an empty message fail while their PostScript runs. The last two are refused for
  // their form: one has no bounding box line, the other starts with a PNG signature.
  const Case cases[] = {
      {"undefined.eps", harness::MakeEPS(10, 10, "0 0 moveto nosuchoperator"), ""},
      {"rangecheck.eps", harness::MakeEPS(10, 10, "[1 2] 5 get"), ""},
      {"reads.eps", harness::MakeEPS(10, 10, "(" + host::EscapePostScriptString(secret.string()) + ") (r) file"), ""},
      {"writes.eps",
       harness::MakeEPS(10, 10, "(" + host::EscapePostScriptString(outside.string()) + ") (w) file (x) writestring"), ""},
      {"nobox.eps", "%!PS-Adobe 2.0 EPSF-1.2 \n0 0 10 10 rectfill\n", "%%BoundingBox"},
      {"picture.png", "\x89PNG\r\n\x1a\n", "is not an EPS file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared in each round so that the message read below belongs to this case and not to the one
    // before.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    EXPECT_EQ(PlaceFileIntoFrame(Write(c.name, c.bytes), frame_), kFailure);
    std::string said = ErrorUtils::PMGetGlobalErrorString().GetUTF8String();
    std::string expected = c.message;
    if (expected.empty()) {
      // Running the same bytes directly yields the interpreter's wording, so the test does not
      // have to spell it out. The import's message must contain that text as well as the file's
      // name.
      host::InterpreterResult r = host::Interpreter::Instance().RunEPS(c.bytes);
      ASSERT_FALSE(r.ok);
      expected = r.errorMessage;
    }
    EXPECT_NE(said.find(expected), std::string::npos) << said;
    EXPECT_NE(said.find(c.name), std::string::npos) << said;
    EXPECT_EQ(ContentOf(frame_), old);
    // An equal reference alone would not show that the old graphic is still in the database.
    EXPECT_TRUE(old.ExistsInDB());
    EXPECT_EQ(LinkCount(doc_), links);
    EXPECT_TRUE(GunIsEmpty());
    // A refused import must not leave a step behind that the user could undo.
    EXPECT_EQ(host::GetUndoHistory(doc_.GetDataBase())->UndoCount(), undoSteps);
  }
  EXPECT_FALSE(fs::exists(outside));
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  // PlaceFileIntoFrame turns this down itself, before it creates any command.
  EXPECT_EQ(PlaceFileIntoFrame(folders_ / "cache", frame_), kFailure);  // a folder
}

// Issues the import and clear commands directly, because PlaceFileIntoFrame empties the gun before
// a test could look at what was loaded.
TEST_F(PlaceTest, ImportLoadsThePlaceGunAndClearingItDeletesWhatWasNotPlaced) {
  InterfacePtr<IPlaceGun> gun(doc_, IID_IPLACEGUN);
  ASSERT_TRUE(gun);
  EXPECT_EQ(gun->IsLoaded(), kFalse);
  InterfacePtr<ICommand> import(CmdUtils::CreateCommand(kImportAndLoadPlaceGunCmdBoss));
  InterfacePtr<IImportResourceCmdData> data(import, IID_IIMPORTRESOURCECMDDATA);
  // The system's header is no standard EPS header; the box may hold real numbers.
  std::string eps = harness::MakeEPS(40.5, 30.25, "0 0 1 1 rectfill");
  // Makes sure the fractions really are in the header; without them the size check below would
  // prove nothing about real numbers.
  ASSERT_NE(eps.find("%%BoundingBox: 0 0 40.5 30.25"), std::string::npos);
  data->Set(doc_.GetDataBase(), host::FileToURI(Write("a.eps", eps)), 0, kTrue, kTrue, 0, kInvalidUID);
  ASSERT_EQ(CmdUtils::ProcessCommand(import), kSuccess);
  ASSERT_EQ(import->GetItemList()->Length(), 1);
  UID item = import->GetItemList()->At(0);
  InterfacePtr<IGeometry> size(doc_.GetDataBase(), item, IID_IGEOMETRY);
  // An item that is not yet placed has its box at 0,0, with the size given in the header.
  EXPECT_EQ(size->GetBoundingBox(), PMRect(0, 0, 40.5, 30.25));
  EXPECT_EQ(gun->IsLoaded(), kTrue);
  EXPECT_EQ(gun->CountItems(), 1);
  EXPECT_EQ(gun->GetFirstPlaceGunItemUID(), item);
  EXPECT_EQ(StateOf(UIDRef(doc_.GetDataBase(), item)), ILinkResource::kLinked);

  InterfacePtr<ICommand> clear(CmdUtils::CreateCommand(kClearPlaceGunCmdBoss));
  InterfacePtr<IUIDData> gunRef(clear, IID_IUIDDATA);
  gunRef->Set(GetUIDRef(gun));
  ASSERT_EQ(CmdUtils::ProcessCommand(clear), kSuccess);
  EXPECT_EQ(gun->IsLoaded(), kFalse);
  // Clearing removes the item from the database along with its link, so the count returns to 0.
  EXPECT_FALSE(doc_.GetDataBase()->IsValidUID(item));
  EXPECT_EQ(LinkCount(doc_), 0);

  // Undoing the clear loads the gun again.
  ASSERT_EQ(host::GetUndoHistory(doc_.GetDataBase())->Undo(), kSuccess);
  InterfacePtr<IPlaceGun> again(doc_, IID_IPLACEGUN);
  EXPECT_EQ(again->GetFirstPlaceGunItemUID(), item);
  EXPECT_TRUE(doc_.GetDataBase()->IsValidUID(item));
}

TEST_F(PlaceTest, PlacingReplacesTheFramesContentAsOneUndoStep) {
  ASSERT_EQ(PlaceFileIntoFrame(Write("a.eps", kRedSquare), frame_), kSuccess);
  // Embedding sets this graphic apart from a freshly imported one, so the undo below has to bring
  // back its state as well as the item.
  ASSERT_EQ(placetest::EmbedContentLinks(frame_), kSuccess);
  UIDRef a = ContentOf(frame_);
  IDataBase* db = doc_.GetDataBase();
  host::UndoHistory* history = host::GetUndoHistory(db);
  const int32 steps = history->UndoCount();
  {
    // Importing, placing and clearing are separate commands; inside this sequence they add a
    // single step to the history.
    CmdUtils::SequenceContext seq;
    ASSERT_EQ(PlaceFileIntoFrame(Write("b.eps", harness::MakeEPS(20, 20, "0 0 20 20 rectfill")), frame_), kSuccess);
  }
  UIDRef b = ContentOf(frame_);
  EXPECT_NE(b, a);
  EXPECT_FALSE(a.ExistsInDB());
  InterfacePtr<IHierarchy> fh(frame_, IID_IHIERARCHY);
  EXPECT_EQ(fh->GetChildCount(), 1);
  // The replaced graphic's link went with it, leaving only the new one.
  EXPECT_EQ(LinkCount(doc_), 1);
  EXPECT_EQ(history->UndoCount(), steps + 1);

  // Undo must restore the same item under its old reference, not a copy, and redo must do likewise
  // for the new one.
  ASSERT_EQ(history->Undo(), kSuccess);
  EXPECT_EQ(ContentOf(frame_), a);
  EXPECT_FALSE(b.ExistsInDB());
  EXPECT_EQ(StateOf(a), ILinkResource::kEmbedded);
  ASSERT_EQ(history->Redo(), kSuccess);
  EXPECT_EQ(ContentOf(frame_), b);
  EXPECT_TRUE(GunIsEmpty());
}

TEST_F(PlaceTest, ANewGraphicKeepsTheScaleOfTheOneItReplaces) {
  Utils<IGeometryUtils> geometry;
  ASSERT_EQ(PlaceFileIntoFrame(Write("a.eps", kRedSquare), frame_), kSuccess);
  std::vector<PMPoint> scale;
  ASSERT_EQ(geometry->GetItemsScale(UIDList(ContentOf(frame_)), &scale), kSuccess);
  ASSERT_EQ(scale.size(), 1u);
  EXPECT_EQ(scale[0], PMPoint(1, 1));  // an empty frame gives no scaling

  ASSERT_EQ(geometry->TransformItems(UIDList(ContentOf(frame_)), PMMatrix::Scale(0.5, 0.5)), kSuccess);
  ASSERT_EQ(PlaceFileIntoFrame(Write("b.eps", harness::MakeEPS(60, 80, "0 0 60 80 rectfill")), frame_), kSuccess);
  UIDRef b = ContentOf(frame_);
  ASSERT_EQ(geometry->GetItemsScale(UIDList(b), &scale), kSuccess);
  EXPECT_EQ(scale[0], PMPoint(0.5, 0.5));
  InterfacePtr<IGeometry> g(b, IID_IGEOMETRY);
  // 60 x 80 at 0.5 is 30 x 40, so the box runs from 10,20 to 40,60.
  EXPECT_EQ(g->GetBoundingBox(), PMRect(10, 20, 40, 60));  // half its size, the corner kept
  Utils<IOutlineBounds> outline;
  PMRect drawn;
  ASSERT_TRUE(outline->GetPlacedGraphicBounds(b, &drawn));
  // The drawing fills its 60-point width; a result of 30 would mean the placed scale had been
  // applied to the bounds.
  EXPECT_NEAR(double(drawn.right), 60, 1e-3);  // bounds stay in the graphic's own box

  // A graphic that was not imported is scaled from the box it stands in.
  UIDRef other = host::test::AddRectangleFrame(doc_, PMRect(200, 200, 240, 260));
  UIDRef made = host::test::AddPlacedGraphic(other);
  ASSERT_EQ(geometry->TransformItems(UIDList(made), PMMatrix::Scale(0.5, 0.25)), kSuccess);
  InterfacePtr<IGeometry> mg(made, IID_IGEOMETRY);
  // The frame's box is 40 x 60, so 0.5 and 0.25 give 20 x 15 from the corner at 200,200.
  EXPECT_EQ(mg->GetBoundingBox(), PMRect(200, 200, 220, 215));
}

TEST_F(PlaceTest, LockedFramesAndTextFrames) {
  fs::path eps = Write("a.eps", kRedSquare);
  InterfacePtr<IItemLockData> lock(frame_, IID_IITEMLOCKDATA);
  lock->SetLocked(kTrue);
  EXPECT_NE(PlaceFileIntoFrame(eps, frame_), kSuccess);
  EXPECT_EQ(ContentOf(frame_), UIDRef::gNull);
  EXPECT_NE(ErrorUtils::PMGetGlobalErrorString().GetUTF8String().find("locked"), std::string::npos);
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);

  // The import left in the gun is not what the next placing puts in.
  lock->SetLocked(kFalse);
  // Both files hold the same bytes, so the file name is what tells which import ended up in the
  // frame.
  ASSERT_EQ(PlaceFileIntoFrame(Write("b.eps", kRedSquare), frame_), kSuccess);
  InterfacePtr<IGraphicItemData> placed(ContentOf(frame_), IID_IGRAPHICITEMDATA);
  EXPECT_EQ(placed->GetFileName().GetUTF8String(), "b.eps");
  EXPECT_TRUE(GunIsEmpty());
  EXPECT_EQ(LinkCount(doc_), 1);

  UIDRef text = host::test::AddThreadedTextFrames(doc_, {PMRect(0, 200, 50, 250)}, PMString("Hello"))[0];
  // Taken now, because the frame no longer leads to the story once a graphic has replaced its
  // text.
  UIDRef story = host::GetStoryOfFrame(text);
  // With the flag off, the call returns before importing, so the same frame can be used again for
  // the allowed case.
  EXPECT_EQ(PlaceFileIntoFrame(eps, text, false), kFailure);
  ASSERT_EQ(PlaceFileIntoFrame(eps, text, true), kSuccess);
  EXPECT_FALSE(story.ExistsInDB());
  // Placing a graphic turns the frame into an ordinary one, and its story is deleted.
  EXPECT_EQ(Utils<IFrameUtils>()->IsTextFrame(text), kFalse);
  EXPECT_EQ(StateOf(ContentOf(text)), ILinkResource::kLinked);
}

TEST_F(PlaceTest, PicturesOfFramesAndGraphics) {
  fs::path png = folders_ / "frame.png";
  // An empty frame is reported by a named error instead of yielding a blank picture.
  host::InterpreterResult none = host::RenderFrame(frame_, png, 72);
  EXPECT_FALSE(none.ok);
  EXPECT_EQ(none.errorName, "nographic");

  // A linked graphic is drawn from its file.
  ASSERT_EQ(PlaceFileIntoFrame(Write("a.eps", kRedSquare), frame_), kSuccess);
  ASSERT_TRUE(host::RenderPlacedGraphic(ContentOf(frame_), png, 144, 0, true));
  std::string bytes = ReadAll(png);
  ASSERT_GT(bytes.size(), 24u);
  // Reads a big-endian 32-bit number. A PNG has an 8-byte signature, then the length and type of
  // its first chunk at 4 bytes each, so the width starts at byte 16 and the height at 20; the size
  // check above covers both.
  auto be32 = [&](size_t at) { return (uchar(bytes[at]) << 24) | (uchar(bytes[at + 1]) << 16) | (uchar(bytes[at + 2]) << 8) | uchar(bytes[at + 3]); };
  EXPECT_EQ(be32(16), 80u);  // 40 points at 144 dpi
  // The box is 30 points high, and 30 * 144 / 72 = 60.
  EXPECT_EQ(be32(20), 60u);
}

}  // namespace
