// Links of placed graphics: embedding, writing embedded graphics out to a
// folder, and what deleting an item does to its links. Also the workspaces'
// default text attributes.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>

#include "tests/host/place/PlaceSteps.h"
#include "tests/harness/Harness.h"
#include "host/base/ErrorUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/model/IFontFamily.h"
#include "host/model/DataBase.h"
#include "host/model/IPMStream.h"
#include "host/model/IPageItem.h"
#include "host/model/ModelIDs.h"
#include "host/model/ITextAttributes.h"
#include "tests/harness/TestSupport.h"
#include "host/objects/Application.h"
#include "host/place/ILinks.h"
#include "host/place/PlaceIDs.h"
#include "host/place/PlacedGraphics.h"
#include "host/place/URI.h"

namespace {

namespace fs = std::filesystem;
using placetest::ContentOf;

std::string ReadAll(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class LinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    doc_ = host::test::NewDocument();
  }
  void TearDown() override {
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    host::CloseAllDocuments();
    // The session's objects (service providers the place steps asked for) go too.
    host::Application::Instance().Shutdown();
  }
  // A frame holding an embedded graphic made from bytes in a file of that name (deleted afterwards).
  UIDRef EmbeddedFrame(const std::string& name, const std::string& bytes, double left = 0) {
    fs::path dir = folders_ / "cache" / ("src" + std::to_string(n_++));
    fs::create_directories(dir);
    std::ofstream(dir / name, std::ios::binary) << bytes;
    UIDRef frame = host::test::AddRectangleFrame(doc_, PMRect(left, 0, left + 50, 50));
    EXPECT_EQ(placetest::PlaceFileIntoFrame(dir / name, frame), kSuccess);
    EXPECT_EQ(placetest::EmbedContentLinks(frame), kSuccess);
    fs::remove_all(dir);
    return frame;
  }
  UIDList LinksOf(const UIDRef& item) {
    InterfacePtr<ILinkManager> mgr(doc_, IID_ILINKMANAGER);
    UIDList links;
    mgr->QueryLinksByObjectUID(item.GetUID(), links);
    return links;
  }
  InterfacePtr<ILinkResource> ResourceOf(UID link) {
    InterfacePtr<ILink> l(doc_.GetDataBase(), link, IID_ILINK);
    return InterfacePtr<ILinkResource>(l ? l->QueryResource() : nullptr);
  }

  harness::FreshFolders folders_;
  UIDRef doc_;
  int n_ = 0;
};

// Bytes that no text conversion may touch: CR LF, NUL, high bytes.
const std::string kBinaryish = [] {
  std::string s = harness::MakeEPS(20, 20, "0 0 20 20 rectfill\r\n% \xC3\xA9\xFF");
  s.push_back('\0');
  s += "\r\n";
  return s;
}();

TEST_F(LinksTest, EmbeddedGraphicsAreWrittenOutByteForByteAndLinkedToTheFiles) {
  UIDRef a = EmbeddedFrame("symbol.eps", kBinaryish);
  UIDRef b = EmbeddedFrame("symbol.eps", harness::MakeEPS(10, 10, "0 0 5 5 rectfill"), 60);
  UIDRef c = EmbeddedFrame(".hidden.eps", harness::MakeEPS(10, 10, "0 0 1 1 rectfill"), 120);
  UIDList links(doc_.GetDataBase());
  for (const UIDRef& f : {a, b, c}) links.Append(LinksOf(ContentOf(f)).At(0));

  fs::path out = folders_ / "unembedded";
  fs::create_directories(out);
  std::ofstream(out / "symbol.eps") << "a file the user had there";
  Utils<ILinkUtils> utils;
  URI folder = host::FileToURI(out);
  ASSERT_EQ(utils->CanUnembedLinks(links, folder, ILinkUtils::kCheckAll), kTrue);
  UIDList written;
  ASSERT_EQ(utils->UnembedLinks(links, folder, PMString(), 0, &written), kSuccess)
      << ErrorUtils::PMGetGlobalErrorString().GetUTF8String();
  EXPECT_EQ(written, links);

  // Nothing the folder held is replaced; names stay inside the folder.
  EXPECT_EQ(ReadAll(out / "symbol.eps"), "a file the user had there");
  EXPECT_EQ(ReadAll(out / "symbol 2.eps"), kBinaryish);
  EXPECT_EQ(ReadAll(out / "symbol 3.eps"), harness::MakeEPS(10, 10, "0 0 5 5 rectfill"));
  EXPECT_EQ(ReadAll(out / "hidden.eps"), harness::MakeEPS(10, 10, "0 0 1 1 rectfill"));

  auto res = ResourceOf(links.At(0));
  EXPECT_EQ(res->GetState(), ILinkResource::kLinked);
  EXPECT_EQ(res->GetURI(), host::FileToURI(out / "symbol 2.eps"));
  InterfacePtr<IGraphicItemData> data(ContentOf(a), IID_IGRAPHICITEMDATA);
  EXPECT_TRUE(data->GetBytes().empty());  // the document now links to the file
  std::string eps;
  ASSERT_TRUE(host::GetPlacedGraphicData(ContentOf(a), &eps));
  EXPECT_EQ(eps, kBinaryish);

  // Linked again: they can be embedded once more, from the written files.
  EXPECT_EQ(utils->CanUnembedLinks(links, folder, ILinkUtils::kCheckAll), kFalse);
  ASSERT_EQ(utils->EmbedLinks(links), kSuccess);
  EXPECT_EQ(ResourceOf(links.At(0))->GetState(), ILinkResource::kEmbedded);
  InterfacePtr<IGraphicItemData> again(ContentOf(a), IID_IGRAPHICITEMDATA);
  EXPECT_EQ(again->GetBytes().String(), kBinaryish);
}

struct NameCase {
  const char* name;
  std::string kept;     // the resource's name, as a document may carry it
  std::string written;  // the file's name in the folder
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class WrittenNames : public LinksTest, public ::testing::WithParamInterface<NameCase> {};

// A name kept in a document is data: only the characters the file-name rule
// allows reach the folder, so the file never lands elsewhere nor hides.
TEST_P(WrittenNames, StayInsideTheFolderUnderTheFileNameRule) {
  const NameCase& c = GetParam();
  UIDRef frame = EmbeddedFrame("any.eps", kBinaryish);
  UIDList links = LinksOf(ContentOf(frame));
  auto res = ResourceOf(links.At(0));
  res->Set(res->GetURI(), PMString(c.kept, PMString::kNotTranslatable), ILinkResource::kEmbedded);
  fs::path out = folders_ / "deep" / "out";
  fs::create_directories(out);
  ASSERT_EQ(Utils<ILinkUtils>()->UnembedLinks(links, host::FileToURI(out), PMString(), 0, nullptr), kSuccess)
      << ErrorUtils::PMGetGlobalErrorString().GetUTF8String();
  std::vector<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(folders_ / "deep"))
    if (e.is_regular_file()) files.push_back(fs::relative(e.path(), out).string());
  EXPECT_EQ(files, std::vector<std::string>{c.written});
  EXPECT_EQ(ReadAll(out / c.written), kBinaryish);
}

INSTANTIATE_TEST_SUITE_P(
    Names, WrittenNames,
    ::testing::Values(NameCase{"Plain", "EAN-13 5901234123457.12.eps", "EAN-13 5901234123457.12.eps"},
                      NameCase{"Parent_folders", "../../escape.eps", "escape.eps"},
                      NameCase{"Absolute_path", "/tmp/x/abs.eps", "tmpxabs.eps"},
                      NameCase{"Backslashes_and_reserved", "a\\b:c*d?e\"f<g>h|i.eps", "abcdefghi.eps"},
                      NameCase{"Control_characters", "line\nbreak\ttab\x01.eps", "linebreaktab.eps"},
                      NameCase{"Other_scripts_kept", "\xC3\xA9t\xC3\xA9 \xE5\x90\x8D.eps",
                               "\xC3\xA9t\xC3\xA9 \xE5\x90\x8D.eps"},
                      NameCase{"Only_dots", "..", "graphic.eps"},
                      NameCase{"Nothing_safe", "///", "graphic.eps"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinksTest, UnembeddingThatCannotBeDoneChangesNothing) {
  UIDRef a = EmbeddedFrame("a.eps", kBinaryish);
  UIDList links = LinksOf(ContentOf(a));
  Utils<ILinkUtils> utils;
  URI missing = host::FileToURI(folders_ / "no-such-folder");
  EXPECT_EQ(utils->CanUnembedLinks(links, missing, ILinkUtils::kCheckFolder), kFalse);
  EXPECT_NE(utils->UnembedLinks(links, missing, PMString(), 0, nullptr), kSuccess);
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);

  // One linked graphic among embedded ones: nothing is written and every link stays as it was.
  fs::path src = folders_ / "linked.eps";
  std::ofstream(src) << harness::MakeEPS(10, 10, "");
  UIDRef b = host::test::AddRectangleFrame(doc_, PMRect(100, 0, 150, 50));
  ASSERT_EQ(placetest::PlaceFileIntoFrame(src, b), kSuccess);
  links.Append(LinksOf(ContentOf(b)).At(0));
  fs::path out = folders_ / "out";
  fs::create_directories(out);
  URI folder = host::FileToURI(out);
  EXPECT_EQ(utils->CanUnembedLinks(links, folder, ILinkUtils::kCheckFolder), kTrue);
  EXPECT_EQ(utils->CanUnembedLinks(links, folder, ILinkUtils::kCheckAll), kFalse);
  EXPECT_NE(utils->UnembedLinks(links, folder, PMString(), 0, nullptr), kSuccess);
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  EXPECT_TRUE(fs::is_empty(out));
  EXPECT_EQ(ResourceOf(links.At(0))->GetState(), ILinkResource::kEmbedded);
  InterfacePtr<IGraphicItemData> data(ContentOf(a), IID_IGRAPHICITEMDATA);
  EXPECT_EQ(data->GetBytes().size(), kBinaryish.size());
}

TEST_F(LinksTest, EmbeddingAMissingFileFailsAndDeletingAnItemDeletesItsLinks) {
  fs::path src = folders_ / "gone.eps";
  std::ofstream(src) << harness::MakeEPS(10, 10, "0 0 1 1 rectfill");
  UIDRef frame = host::test::AddRectangleFrame(doc_, PMRect(0, 0, 50, 50));
  ASSERT_EQ(placetest::PlaceFileIntoFrame(src, frame), kSuccess);
  fs::remove(src);
  EXPECT_NE(placetest::EmbedContentLinks(frame), kSuccess);
  EXPECT_NE(ErrorUtils::PMGetGlobalErrorString().GetUTF8String().find("gone.eps"), std::string::npos);
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  UIDRef graphic = ContentOf(frame);
  UIDList links = LinksOf(graphic);
  ASSERT_EQ(links.Length(), 1);
  EXPECT_EQ(ResourceOf(links.At(0))->GetState(), ILinkResource::kLinked);
  InterfacePtr<ILink> link(links.GetRef(0), IID_ILINK);
  UID resource = link->GetResource();
  link.reset();

  InterfacePtr<ICommand> del(CmdUtils::CreateCommand(kDeletePageItemCmdBoss));
  del->SetItemList(UIDList(frame));
  ASSERT_EQ(CmdUtils::ProcessCommand(del), kSuccess);
  InterfacePtr<ILinkManager> mgr(doc_, IID_ILINKMANAGER);
  EXPECT_EQ(mgr->GetLinkCount(), 0);
  EXPECT_FALSE(doc_.GetDataBase()->IsValidUID(links.At(0)));
  EXPECT_FALSE(doc_.GetDataBase()->IsValidUID(resource));
  ASSERT_EQ(host::GetUndoHistory(doc_.GetDataBase())->Undo(), kSuccess);
  EXPECT_EQ(mgr->GetLinkCount(), 1);
  EXPECT_EQ(LinksOf(graphic).Length(), 1);
}

// Finding an item's links stays right as links are made, re-pointed, deleted,
// undone and redone; a resource goes with the last link that shows it.
TEST_F(LinksTest, LinksAreFoundByTheirItemThroughChangesUndoAndRedo) {
  UIDRef a = EmbeddedFrame("a.eps", harness::MakeEPS(10, 10, "0 0 1 1 rectfill"));
  UIDRef b = EmbeddedFrame("b.eps", harness::MakeEPS(10, 10, "0 0 2 2 rectfill"), 60);
  UIDRef c = EmbeddedFrame("c.eps", harness::MakeEPS(10, 10, "0 0 3 3 rectfill"), 120);
  UIDRef ga = ContentOf(a), gb = ContentOf(b), gc = ContentOf(c);
  for (const UIDRef& g : {ga, gb, gc}) ASSERT_EQ(LinksOf(g).Length(), 1) << g.GetUID();
  UID linkA = LinksOf(ga).At(0), linkB = LinksOf(gb).At(0);

  InterfacePtr<ILink> la(doc_.GetDataBase(), linkA, IID_ILINK);
  InterfacePtr<ILink> lb(doc_.GetDataBase(), linkB, IID_ILINK);
  UID resourceB = lb->GetResource();
  la->Set(gb.GetUID(), resourceB);
  EXPECT_EQ(LinksOf(ga).Length(), 0);
  UIDList both = LinksOf(gb);
  ASSERT_EQ(both.Length(), 2);
  EXPECT_EQ(both.At(0), linkA);  // in the order the links were made
  EXPECT_EQ(both.At(1), linkB);
  la.reset();
  lb.reset();

  InterfacePtr<ICommand> del(CmdUtils::CreateCommand(kDeletePageItemCmdBoss));
  del->SetItemList(UIDList(b));
  ASSERT_EQ(CmdUtils::ProcessCommand(del), kSuccess);
  EXPECT_EQ(LinksOf(gb).Length(), 0);
  EXPECT_FALSE(doc_.GetDataBase()->IsValidUID(resourceB));
  EXPECT_EQ(LinksOf(gc).Length(), 1);
  host::UndoHistory* history = host::GetUndoHistory(doc_.GetDataBase());
  ASSERT_EQ(history->Undo(), kSuccess);
  EXPECT_EQ(LinksOf(gb).Length(), 2);
  EXPECT_TRUE(doc_.GetDataBase()->IsValidUID(resourceB));
  ASSERT_EQ(history->Redo(), kSuccess);
  EXPECT_EQ(LinksOf(gb).Length(), 0);
  EXPECT_EQ(LinksOf(gc).Length(), 1);
}

// The font and style a workspace gives new text: Helvetica Regular, kept as
// a font family object of the workspace's database.
TEST_F(LinksTest, WorkspacesDefaultToHelveticaRegular) {
  fs::path file = folders_ / "doc.tsl";
  ASSERT_TRUE(host::SaveDocument(doc_, file));
  host::CloseDocument(doc_);
  ASSERT_TRUE(host::OpenDocument(file, &doc_));
  ASSERT_NE(doc_, UIDRef::gNull);
  for (IDataBase* db : {doc_.GetDataBase(), host::GetApplicationDefaults()}) {
    InterfacePtr<IWorkspace> ws(host::QueryWorkspaceOf(db));
    InterfacePtr<ITextAttributes> attrs(ws, IID_ITEXTATTRIBUTES);
    ASSERT_TRUE(attrs);
    InterfacePtr<ITextAttrUID> family(static_cast<ITextAttrUID*>(attrs->QueryByClassID(kTextAttrFontUIDBoss, IID_ITEXTATTRUID)));
    InterfacePtr<ITextAttrFont> style(static_cast<ITextAttrFont*>(attrs->QueryByClassID(kTextAttrFontStyleBoss, IID_ITEXTATTRFONT)));
    ASSERT_TRUE(family && style);
    EXPECT_EQ(style->GetFontName().GetUTF8String(), "Regular");
    InterfacePtr<IFontFamily> f(db, family->GetUIDData(), IFontFamily::kDefaultIID);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->GetFamilyName().GetUTF8String(), "Helvetica");
    InterfacePtr<IPMFont> face(f->QueryFace(style->GetFontName()));
    ASSERT_TRUE(face);
    EXPECT_EQ(face->GetPostScriptName().GetUTF8String(), "Helvetica");
    EXPECT_EQ(attrs->QueryByClassID(kSplineItemBoss, IID_ITEXTATTRUID), nullptr);
  }
}

// Long files that differ only at their end, as the barcodes of one kind all
// carry the same library text.
std::string LongEPS(const std::string& corner) {
  std::mt19937 gen(11);
  std::string body;
  while (body.size() < 24000) {
    body += "% ";
    for (int i = 0; i < 70; ++i) body.push_back(char('a' + gen() % 26));
    body += "\n";
  }
  return harness::MakeEPS(20, 20, body + "0 0 " + corner + " rectfill");
}

// Embedded files hold their common text once, shared between items and with
// the undo images; a change to one item's file (in place, or by placing a new
// file) shows in no other item and in no undo image, and the record stays
// the name, the length and the file's bytes.
TEST_F(LinksTest, EmbeddedFilesShareTheirCommonTextAndAChangeShowsOnlyWhereItIsMade) {
  const std::string first = LongEPS("1 1"), second = LongEPS("2 2"), changed = LongEPS("3 3");
  UIDRef a = EmbeddedFrame("a.eps", first);
  UIDRef b = EmbeddedFrame("b.eps", second, 60);
  auto fileOf = [](const UIDRef& frame) {
    InterfacePtr<IGraphicItemData> data(ContentOf(frame), IID_IGRAPHICITEMDATA);
    return data ? data->GetBytes() : host::SnapshotBytes();
  };
  auto expectFiles = [&](const std::string& inA, const std::string& inB, const char* after) {
    EXPECT_TRUE(fileOf(a).String() == inA) << after << ": the first frame's file";
    EXPECT_TRUE(fileOf(b).String() == inB) << after << ": the second frame's file";
  };
  expectFiles(first, second, "embedding");
  size_t shared = 0;
  host::SnapshotBytes const inA = fileOf(a), inB = fileOf(b);
  for (const auto& c : inA.Chunks())
    if (std::find(inB.Chunks().begin(), inB.Chunks().end(), c) != inB.Chunks().end()) shared += c->size();
  EXPECT_GT(shared, first.size() * 3 / 4);

  {
    InterfacePtr<IGraphicItemData> data(ContentOf(a), IID_IGRAPHICITEMDATA);
    auto* record = dynamic_cast<host::Persistent*>(data.get());
    ASSERT_TRUE(record);
    host::MemoryStream layout;
    PMString name = data->GetFileName();
    name.ReadWrite(&layout);
    int32 length = int32(first.size());
    layout.XferInt32(length);
    layout.XferBytes(reinterpret_cast<uchar*>(const_cast<char*>(first.data())), length);
    std::vector<uchar> const written = host::DataBase::Serialize(record, kGraphicItemDataImpl);
    EXPECT_TRUE(written == layout.Bytes());
    EXPECT_TRUE(host::DataBase::Snapshot(record, kGraphicItemDataImpl) == written);
  }
  fs::path const saved = folders_ / "saved.tsl";
  ASSERT_TRUE(host::SaveDocument(doc_, saved));
  host::UndoHistory* history = host::GetUndoHistory(doc_.GetDataBase());
  int32 const mark = history->UndoCount();

  // The first frame's file changed in place: written out, edited, embedded again.
  fs::path out = folders_ / "out";
  fs::create_directories(out);
  Utils<ILinkUtils> utils;
  UIDList links = LinksOf(ContentOf(a));
  ASSERT_EQ(utils->UnembedLinks(links, host::FileToURI(out), PMString(), 0, nullptr), kSuccess);
  EXPECT_TRUE(ReadAll(out / "a.eps") == first);
  std::ofstream(out / "a.eps", std::ios::binary | std::ios::trunc) << changed;
  ASSERT_EQ(utils->EmbedLinks(links), kSuccess);
  expectFiles(changed, second, "changing the first file");
  // The second frame's file replaced by placing a new one.
  UID const oldB = ContentOf(b).GetUID();
  fs::path const newB = folders_ / "new-b.eps";
  std::ofstream(newB, std::ios::binary) << changed;
  ASSERT_EQ(placetest::PlaceFileIntoFrame(newB, b), kSuccess);
  ASSERT_EQ(placetest::EmbedContentLinks(b), kSuccess);
  ASSERT_NE(ContentOf(b).GetUID(), oldB);
  expectFiles(changed, changed, "replacing the second file");

  while (history->UndoCount() > mark) ASSERT_EQ(history->Undo(), kSuccess);
  expectFiles(first, second, "undoing");
  EXPECT_FALSE(doc_.GetDataBase()->IsModified());
  while (history->CanRedo()) ASSERT_EQ(history->Redo(), kSuccess);
  expectFiles(changed, changed, "redoing");

  host::CloseDocument(doc_);
  ASSERT_TRUE(host::OpenDocument(saved, &doc_));
  ASSERT_NE(doc_, UIDRef::gNull);
  a = UIDRef(doc_.GetDataBase(), a.GetUID());
  b = UIDRef(doc_.GetDataBase(), b.GetUID());
  expectFiles(first, second, "reopening");
}

// The list's undo image is kept in blocks as links come and go: it must stay
// the record ReadWrite writes, through appends, removals at either end and
// inside a block, a block emptied, and undo and redo that read images back.
TEST_F(LinksTest, TheLinkListsUndoImageIsItsRecordThroughEveryChange) {
  InterfacePtr<ILinkManager> mgr(doc_, IID_ILINKMANAGER);
  auto* record = dynamic_cast<host::Persistent*>(mgr.get());
  ASSERT_TRUE(record);
  auto expectImageIsRecord = [&](const char* after) {
    EXPECT_TRUE(host::DataBase::Snapshot(record, kLinkManagerImpl) == host::DataBase::Serialize(record, kLinkManagerImpl))
        << after << ", " << mgr->GetLinkCount() << " links";
  };
  expectImageIsRecord("no link yet");
  std::vector<UID> listed;
  for (UID l = 70000; l < 70000 + 300; ++l) {  // past two blocks; numbers no object has
    mgr->AddLink(l);
    listed.push_back(l);
  }
  expectImageIsRecord("appending");
  std::mt19937 gen(7);
  for (size_t at : {size_t(0), size_t(298), size_t(130), size_t(5)}) {  // the first, the last, inside
    ASSERT_LT(at, listed.size());
    mgr->RemoveLink(listed[at]);
    listed.erase(listed.begin() + std::ptrdiff_t(at));
    expectImageIsRecord("removing");
  }
  while (listed.size() > 100) {  // the first block emptied, then more in any order
    size_t const at = listed.size() > 200 ? 0 : gen() % listed.size();
    mgr->RemoveLink(listed[at]);
    listed.erase(listed.begin() + std::ptrdiff_t(at));
  }
  mgr->AddLink(99999);
  listed.push_back(99999);
  expectImageIsRecord("removing in any order, then appending");

  auto expectListed = [&](const std::vector<UID>& links, const char* after) {
    ASSERT_EQ(mgr->GetLinkCount(), int32(links.size())) << after;
    for (size_t i = 0; i < links.size(); ++i) EXPECT_EQ(mgr->GetNthLinkUID(int32(i)), links[i]) << after << ", " << i;
  };
  expectListed(listed, "the changes");
  ICommandSequence* seq = CmdUtils::BeginCommandSequence();
  mgr->RemoveLink(listed[50]);
  mgr->AddLink(88888);
  ASSERT_EQ(CmdUtils::EndCommandSequence(seq), kSuccess);
  std::vector<UID> changed = listed;
  changed.erase(changed.begin() + 50);
  changed.push_back(88888);
  host::UndoHistory* history = host::GetUndoHistory(doc_.GetDataBase());
  ASSERT_EQ(history->Undo(), kSuccess);
  expectListed(listed, "undo");
  expectImageIsRecord("undo");
  ASSERT_EQ(history->Redo(), kSuccess);
  expectListed(changed, "redo");
  mgr->RemoveLink(changed[0]);
  expectImageIsRecord("changing after a redo");

  // Many blocks emptied from the front, so that the list is packed again.
  std::vector<UID> many = changed;
  many.erase(many.begin());
  for (UID l = 100000; l < 100000 + 3000; ++l) {
    mgr->AddLink(l);
    many.push_back(l);
  }
  while (many.size() > 400) {
    mgr->RemoveLink(many.front());
    many.erase(many.begin());
    if (many.size() % 250 == 0) expectImageIsRecord("emptying blocks");
  }
  mgr->RemoveLink(many[many.size() / 2]);
  many.erase(many.begin() + std::ptrdiff_t(many.size() / 2));
  mgr->AddLink(77777);
  many.push_back(77777);
  expectListed(many, "emptying many blocks");
  expectImageIsRecord("emptying many blocks");

  // A damaged list with a link twice: removed, it goes from its first place,
  // then from its second.
  host::MemoryStream damaged;
  std::vector<UID> twice = {500001, 500002, 500001, 500003};
  damaged.XferUIDs(twice);
  host::MemoryStream in(damaged.Bytes());
  record->ReadWrite(&in, kLinkManagerImpl);
  expectListed(twice, "reading a link twice");
  mgr->RemoveLink(500001);
  expectListed({500002, 500001, 500003}, "removing it once");
  mgr->RemoveLink(500001);
  expectListed({500002, 500003}, "removing it again");
  expectImageIsRecord("a link read twice");
}

}  // namespace
