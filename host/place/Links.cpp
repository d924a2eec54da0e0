// Links, link resources, the link manager, and embedding and unembedding.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <set>
#include <unordered_map>

#include "host/place/FileBytes.h"
#include "host/place/FileUtils.h"
#include "host/place/ILinks.h"
#include "host/place/PlaceClasses.h"
#include "host/base/ErrorUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/model/IDataBase.h"
#include "host/model/IPMStream.h"
#include "host/model/IPageItem.h"
#include "host/model/Layout.h"
#include "host/model/SnapshotBytes.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/ObjectModel.h"
#include "host/place/PlaceErrors.h"

namespace fs = std::filesystem;

namespace host {
namespace {

using place::Fail;
using place::Text;


class LinkResourceImpl : public CPMUnknown<ILinkResource>, public Persistent {
 public:
  using CPMUnknown::CPMUnknown;
  ResourceState GetState() const override { return state_; }
  const URI& GetURI() const override { return uri_; }
  PMString GetName() const override { return name_; }
  void Set(const URI& uri, const PMString& name, ResourceState state) override {
    PreDirty();
    uri_ = uri;
    name_ = name;
    state_ = state;
  }
  void ReadWrite(IPMStream* s, ImplementationID) override {
    std::string text = uri_.GetURI();
    s->XferString(text);
    name_.ReadWrite(s);
    int32 st = state_;
    s->XferInt32(st);
    if (s->IsReading()) {
      uri_ = URI(text);
      state_ = st == kLinked || st == kEmbedded ? ResourceState(st) : kUnknown;
    }
  }

 private:
  URI uri_;
  PMString name_;
  ResourceState state_ = kUnknown;
};

class LinkManagerImpl;
// The link manager of a link's document (the only implementation of it).
LinkManagerImpl* ManagerOf(IDataBase* db);

class LinkImpl : public CPMUnknown<ILink>, public Persistent {
 public:
  using CPMUnknown::CPMUnknown;
  UID GetObject() const override { return object_; }
  UID GetResource() const override { return resource_; }
  ILinkResource* QueryResource() const override {
    return static_cast<ILinkResource*>(InstantiateInterface(::GetDataBase(this), resource_, IID_ILINKRESOURCE));
  }
  void Set(UID object, UID resource) override;
  void ReadWrite(IPMStream* s, ImplementationID) override;

 private:
  UID object_ = kInvalidUID, resource_ = kInvalidUID;
};

// The link list, kept as its record as ReadWrite writes it (a count, then
// each link as a little-endian 32-bit number) in blocks of a few links, each
// block's bytes shared by every undo image taken while that block did not
// change: an image of a list of thousands costs a pointer per block. Which
// block holds a link is known, so a link added or removed costs one block's
// copy, not a walk of the list.
class LinkList {
 public:
  size_t Size() const { return count_; }
  bool Contains(UID link) const { return where_.count(link) > 0; }
  void Assign(const std::vector<UID>& links) {
    blocks_.clear();
    where_.clear();
    count_ = 0;
    empty_ = 0;
    duplicates_ = false;
    for (UID l : links) {
      duplicates_ = duplicates_ || Contains(l);
      Append(l);
    }
  }
  void Append(UID link) {
    bool const fresh = blocks_.empty() || blocks_.back()->size() >= kBlockBytes;
    auto block = fresh ? std::make_shared<Chunk>() : std::make_shared<Chunk>(*blocks_.back());
    block->reserve(block->size() + 4);
    for (int i = 0; i < 4; ++i) block->push_back(uchar(link >> (8 * i)));
    if (fresh) blocks_.push_back(std::move(block));
    else blocks_.back() = std::move(block);
    where_.emplace(link, uint32(blocks_.size() - 1));  // the first one, if read twice
    ++count_;
  }
  // Its first place in the list; false when it is not listed.
  bool Remove(UID link) {
    auto w = where_.find(link);
    if (w == where_.end()) return false;
    Chunk const& old = *blocks_[w->second];
    size_t at = 0;
    while (at < old.size() && At(old, at) != link) at += 4;
    auto block = std::make_shared<Chunk>(old);
    block->erase(block->begin() + std::ptrdiff_t(at), block->begin() + std::ptrdiff_t(at) + 4);
    if (block->empty()) ++empty_;
    blocks_[w->second] = std::move(block);
    --count_;
    where_.erase(w);
    // A list read with a link twice (a damaged file) finds the next one by looking.
    if (duplicates_) Relocate(link);
    // Emptied blocks are kept, so that the others keep their places, until
    // they are most of the list.
    if (empty_ > 8 && empty_ * 2 > blocks_.size()) Assign(All());
    return true;
  }
  UID Nth(size_t n) const {
    for (const auto& b : blocks_) {
      if (n * 4 < b->size()) return At(*b, n * 4);
      n -= b->size() / 4;
    }
    return kInvalidUID;
  }
  std::vector<UID> All() const {
    std::vector<UID> links;
    links.reserve(count_);
    for (const auto& b : blocks_)
      for (size_t at = 0; at < b->size(); at += 4) links.push_back(At(*b, at));
    return links;
  }
  SnapshotBytes Image() const {
    std::vector<std::shared_ptr<const Chunk>> chunks;
    chunks.reserve(blocks_.size() + 1);
    auto head = std::make_shared<Chunk>(4);
    for (int i = 0; i < 4; ++i) (*head)[size_t(i)] = uchar(uint32(count_) >> (8 * i));
    chunks.push_back(std::move(head));
    chunks.insert(chunks.end(), blocks_.begin(), blocks_.end());
    return SnapshotBytes::FromChunks(std::move(chunks));
  }

 private:
  using Chunk = SnapshotBytes::Chunk;
  static constexpr size_t kBlockBytes = 128 * 4;
  static UID At(const Chunk& b, size_t at) {
    return UID(b[at]) | UID(b[at + 1]) << 8 | UID(b[at + 2]) << 16 | UID(b[at + 3]) << 24;
  }
  void Relocate(UID link) {
    for (size_t i = 0; i < blocks_.size(); ++i)
      for (size_t at = 0; at < blocks_[i]->size(); at += 4)
        if (At(*blocks_[i], at) == link) {
          where_.emplace(link, uint32(i));
          return;
        }
  }
  std::vector<std::shared_ptr<const Chunk>> blocks_;
  std::unordered_map<UID, uint32> where_;  // link -> the block that holds it
  size_t count_ = 0, empty_ = 0;
  bool duplicates_ = false;
};

class LinkManagerImpl : public CPMUnknown<ILinkManager>, public Persistent, public SnapshotSource {
 public:
  using CPMUnknown::CPMUnknown;
  int32 GetLinkCount() const override { return int32(links_.Size()); }
  UID GetNthLinkUID(int32 n) const override { return n >= 0 && n < GetLinkCount() ? links_.Nth(size_t(n)) : kInvalidUID; }
  int32 QueryLinksByObjectUID(UID object, UIDList& links) const override {
    links = UIDList(::GetDataBase(this));
    if (object == kInvalidUID) return 0;
    Index();
    auto it = byObject_.find(object);
    if (it == byObject_.end()) return 0;
    for (UID l : it->second) links.Append(l);
    return links.Length();
  }
  // Whether any listed link shows the resource.
  bool IsResourceShown(UID resource) const {
    Index();
    auto it = shown_.find(resource);
    return it != shown_.end() && it->second > 0;
  }
  void AddLink(UID link) override {
    if (links_.Contains(link)) return;
    PreDirty();
    links_.Append(link);
    if (indexed_) Enter(link);
  }
  void RemoveLink(UID link) override {
    if (!links_.Contains(link)) return;
    PreDirty();
    links_.Remove(link);
    if (indexed_) Leave(link);
  }
  // A listed link changed what it points at, or was read again.
  void LinkChanged(UID link) {
    if (indexed_ && entries_.count(link)) indexed_ = false;
  }
  void ReadWrite(IPMStream* s, ImplementationID) override {
    std::vector<UID> links = s->IsReading() ? std::vector<UID>() : links_.All();
    s->XferUIDs(links);
    if (!s->IsReading()) return;
    links_.Assign(links);
    indexed_ = false;
  }
  SnapshotBytes Snapshot(ImplementationID) const override { return links_.Image(); }

 private:
  // Listed links by object, and how many show each resource, kept up to date
  // as links come and go (made again only after a listed link changed or the
  // list was read): finding a frame's links must not scan them all.
  void Index() const {
    if (indexed_) return;
    entries_.clear();
    byObject_.clear();
    shown_.clear();
    for (UID l : links_.All()) Enter(l);
    indexed_ = true;
  }
  void Enter(UID l) const {
    InterfacePtr<ILink> link(::GetDataBase(this), l, IID_ILINK);
    if (!link) return;
    entries_[l] = {link->GetObject(), link->GetResource()};
    byObject_[link->GetObject()].push_back(l);
    ++shown_[link->GetResource()];
  }
  void Leave(UID l) const {
    auto e = entries_.find(l);
    if (e == entries_.end()) return;
    auto [object, resource] = e->second;
    entries_.erase(e);
    auto b = byObject_.find(object);
    if (b != byObject_.end()) {
      std::erase(b->second, l);
      if (b->second.empty()) byObject_.erase(b);
    }
    if (--shown_[resource] <= 0) shown_.erase(resource);
  }

  LinkList links_;
  mutable std::unordered_map<UID, std::pair<UID, UID>> entries_;  // link -> object, resource
  mutable std::unordered_map<UID, std::vector<UID>> byObject_;     // in list order
  mutable std::unordered_map<UID, int32> shown_;
  mutable bool indexed_ = false;
};

LinkManagerImpl* ManagerOf(IDataBase* db) {
  if (!db) return nullptr;
  InterfacePtr<ILinkManager> mgr(db, db->GetRootUID(), IID_ILINKMANAGER);
  // The document boss holds no other implementation of the link manager.
  return static_cast<LinkManagerImpl*>(mgr.get());
}

void LinkImpl::Set(UID object, UID resource) {
  PreDirty();
  object_ = object;
  resource_ = resource;
  if (LinkManagerImpl* mgr = ManagerOf(::GetDataBase(this))) mgr->LinkChanged(::GetUID(this));
}

void LinkImpl::ReadWrite(IPMStream* s, ImplementationID) {
  s->XferReference(object_);
  s->XferReference(resource_);
  if (!s->IsReading()) return;
  if (LinkManagerImpl* mgr = ManagerOf(::GetDataBase(this))) mgr->LinkChanged(::GetUID(this));
}

class LinksCmdDataImpl : public CPMUnknown<ILinksCmdData> {
 public:
  using CPMUnknown::CPMUnknown;
  void Set(const URI& folder, const PMString& prefix) override {
    folder_ = folder;
    prefix_ = prefix;
  }
  const URI& GetFolder() const override { return folder_; }
  const PMString& GetNamePrefix() const override { return prefix_; }

 private:
  URI folder_;
  PMString prefix_;
};

// A link with its resource and the item that shows it.
struct LinkParts {
  InterfacePtr<ILink> link;
  InterfacePtr<ILinkResource> resource;
  InterfacePtr<IGraphicItemData> data;
};

bool GetParts(const UIDRef& ref, LinkParts* parts) {
  parts->link = InterfacePtr<ILink>(ref, IID_ILINK);
  if (!parts->link) return false;
  parts->resource = InterfacePtr<ILinkResource>(parts->link->QueryResource());
  parts->data = InterfacePtr<IGraphicItemData>(ref.GetDataBase(), parts->link->GetObject(), IID_IGRAPHICITEMDATA);
  return parts->resource && parts->data;
}

bool ReadLinkedFile(const LinkParts& p, const fs::path& file, SnapshotBytes* bytes) {
  std::shared_ptr<const std::string> read =
      place::ReadImportedFile(::GetDataBase(p.link.get()), p.link->GetObject(), file);
  if (!read) return false;
  *bytes = SnapshotBytes(reinterpret_cast<const uchar*>(read->data()), read->size());
  return true;
}

class EmbedLinksCmd : public Command {
 public:
  using Command::Command;
  void Do() override {
    if (items_.IsEmpty() || !items_.GetDataBase()) return Fail("There are no links to embed");
    for (int32 i = 0; i < items_.Length(); ++i) {
      LinkParts p;
      if (!GetParts(items_.GetRef(i), &p)) return Fail("A link to embed is not a link of a placed graphic");
      if (p.resource->GetState() == ILinkResource::kEmbedded) continue;
      fs::path file;
      SnapshotBytes bytes;
      if (!URIToFile(p.resource->GetURI(), &file) || !ReadLinkedFile(p, file, &bytes))
        return Fail("The linked file \"" + p.resource->GetURI().GetURI() + "\" cannot be read");
      p.data->Set(p.data->GetFileName(), std::move(bytes));
      p.resource->Set(p.resource->GetURI(), p.resource->GetName(), ILinkResource::kEmbedded);
    }
  }
  PMString* CreateName() override { return new PMString("Embed Links", PMString::kNotTranslatable); }
};

// The name of a written-out file: the rule for names made from data, never
// hidden, never empty.
std::string SafeName(const std::string& prefix, const std::string& name) {
  std::string out = FileUtils::SafeFileNameText(prefix + name);
  size_t dots = out.find_first_not_of('.');
  out = dots == std::string::npos ? std::string() : out.substr(dots);
  return out.empty() ? std::string("graphic.eps") : out;
}

// Makes a new file in the folder under the name, or the first of "name 2",
// "name 3", ... (before the extension) that no file or link has, and writes
// the bytes into it. The file is created exclusively, so nothing that is
// there, nor a file that appears meanwhile, is ever overwritten. The empty
// path when no file can be made.
fs::path WriteNewFile(const fs::path& folder, const std::string& name, const SnapshotBytes& bytes) {
  fs::path const stem = fs::path(name).stem(), ext = fs::path(name).extension();
  for (int n = 1; n < 100000; ++n) {
    fs::path const file = folder / (n == 1 ? name : stem.string() + " " + std::to_string(n) + ext.string());
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return {};
    bool ok = true;
    for (const auto& c : bytes.Chunks()) ok = ok && FileUtils::WriteWhole(fd, c->data(), c->size());
    ok = ::close(fd) == 0 && ok;
    if (ok) return file;
    std::error_code ec;
    fs::remove(file, ec);
    return {};
  }
  return {};
}

bool FolderIsWritable(const URI& folder, fs::path* path) {
  return URIToFile(folder, path) && FileUtils::IsDirectory(*path) && access(path->c_str(), W_OK | X_OK) == 0;
}

class UnembedLinksCmd : public Command {
 public:
  using Command::Command;
  void Do() override {
    InterfacePtr<ILinksCmdData> data(this, IID_ILINKSCMDDATA);
    fs::path folder;
    if (!data || items_.IsEmpty() || !items_.GetDataBase()) return Fail("There are no links to write out");
    if (!FolderIsWritable(data->GetFolder(), &folder))
      return Fail("Files cannot be written into \"" + data->GetFolder().GetURI() + "\"");
    std::set<fs::path> written;
    auto undo = [&written](const std::string& why) {
      std::error_code ec;
      for (const auto& f : written) fs::remove(f, ec);
      Fail(why);
    };
    for (int32 i = 0; i < items_.Length(); ++i) {
      LinkParts p;
      if (!GetParts(items_.GetRef(i), &p)) return undo("A link to write out is not a link of a placed graphic");
      if (p.resource->GetState() != ILinkResource::kEmbedded)
        return undo("The graphic \"" + p.resource->GetName().GetUTF8String() + "\" is not embedded");
      std::string const name =
          SafeName(data->GetNamePrefix().GetUTF8String(), p.resource->GetName().GetUTF8String());
      fs::path const file = WriteNewFile(folder, name, p.data->GetBytes());
      if (file.empty()) return undo("The file \"" + (folder / name).string() + "\" cannot be written");
      written.insert(file);
      p.resource->Set(FileToURI(file), Text(file.filename().string()), ILinkResource::kLinked);
      p.data->Set(p.data->GetFileName(), {});
    }
  }
  PMString* CreateName() override { return new PMString("Unembed Links", PMString::kNotTranslatable); }
};

class LinkUtilsImpl : public CPMUnknown<ILinkUtils> {
 public:
  using CPMUnknown::CPMUnknown;
  ErrorCode EmbedLinks(const UIDList& links) const override {
    if (links.IsEmpty()) return kSuccess;
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kEmbedLinksCmdBoss));
    if (!cmd) return kFailure;
    cmd->SetItemList(links);
    return CmdUtils::ProcessCommand(cmd);
  }
  bool16 CanUnembedLinks(const UIDList& links, const URI& folder, int32 check) const override {
    fs::path path;
    if (!FolderIsWritable(folder, &path)) return kFalse;
    if (check < kCheckAll) return kTrue;
    for (int32 i = 0; i < links.Length(); ++i) {
      LinkParts p;
      if (!GetParts(links.GetRef(i), &p) || p.resource->GetState() != ILinkResource::kEmbedded) return kFalse;
    }
    return kTrue;
  }
  ErrorCode UnembedLinks(const UIDList& links, const URI& folder, const PMString& prefix, int32,
                         UIDList* newLinks) const override {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kUnembedLinksCmdBoss));
    InterfacePtr<ILinksCmdData> data(cmd, IID_ILINKSCMDDATA);
    if (!cmd || !data) return kFailure;
    cmd->SetItemList(links);
    data->Set(folder, prefix);
    ErrorCode err = CmdUtils::ProcessCommand(cmd);
    if (err == kSuccess && newLinks) *newLinks = links;
    return err;
  }
};

}  // namespace

void DeleteLinksOfObject(IDataBase* db, uint32 object) {
  if (!db || object == kInvalidUID) return;
  InterfacePtr<ILinkManager> mgr(db, db->GetRootUID(), IID_ILINKMANAGER);
  if (!mgr || mgr->GetLinkCount() == 0) return;
  UIDList links;
  if (mgr->QueryLinksByObjectUID(object, links) == 0) return;
  for (UID l : links.UIDs()) {
    UID resource = kInvalidUID;
    {
      InterfacePtr<ILink> link(db, l, IID_ILINK);
      if (link) resource = link->GetResource();
    }
    mgr->RemoveLink(l);
    db->DeleteUID(l);
    // A resource goes with the last link that shows it.
    if (!static_cast<LinkManagerImpl*>(mgr.get())->IsResourceShown(resource) && db->IsValidUID(resource)) db->DeleteUID(resource);
  }
}

void DeclareLinkClasses() {
  auto& om = ObjectModel::Instance();
  const PluginID h = kHostPluginID;
  om.Register<LinkResourceImpl>(kLinkResourceImpl, h);
  om.Register<LinkImpl>(kLinkImpl, h);
  om.Register<LinkManagerImpl>(kLinkManagerImpl, h);
  om.Register<LinkUtilsImpl>(kLinkUtilsImpl, h);
  om.Register<LinksCmdDataImpl>(kLinksCmdDataImpl, h);
  om.Register<EmbedLinksCmd>(kEmbedLinksCmdImpl, h);
  om.Register<UnembedLinksCmd>(kUnembedLinksCmdImpl, h);
  om.DeclareClass(kLinkResourceBoss, kInvalidClass, h, {{IID_ILINKRESOURCE, kLinkResourceImpl}});
  om.DeclareClass(kLinkBoss, kInvalidClass, h, {{IID_ILINK, kLinkImpl}});
  om.DeclareClass(kEmbedLinksCmdBoss, kInvalidClass, h, {{IID_ICOMMAND, kEmbedLinksCmdImpl}});
  om.DeclareClass(kUnembedLinksCmdBoss, kInvalidClass, h,
                  {{IID_ICOMMAND, kUnembedLinksCmdImpl}, {IID_ILINKSCMDDATA, kLinksCmdDataImpl}});
  om.AddInToClass(kDocBoss, IID_ILINKMANAGER, kLinkManagerImpl, h);
  om.AddInToClass(kUtilsBoss, IID_ILINKUTILS, kLinkUtilsImpl, h);
}

}  // namespace host
