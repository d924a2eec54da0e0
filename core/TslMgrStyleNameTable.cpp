// A workspace's preset table: the UIDs of its presets in the order of their
// upper-cased names. The table neither creates nor deletes presets.
#include <map>
#include <vector>

#include "contracts/ITslMgrPreset.h"
#include "contracts/ITslMgrStyleNameTable.h"
#include "host/model/UIDRef.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/Persistent.h"
#include "host/objects/PlugIn.h"

class TslMgrStyleNameTable : public CPMUnknown<ITslMgrStyleNameTable>, public host::Persistent {
 public:
  explicit TslMgrStyleNameTable(IPMUnknown* boss) : CPMUnknown<ITslMgrStyleNameTable>(boss) {}

  int32 GetNumStyles() const override { return int32(uids_.size()); }
  UID GetNthStyle(int n) const override {
    return n >= 0 && n < GetNumStyles() ? uids_[size_t(n)] : kInvalidUID;
  }
  bool IsStyleInTable(UID uid) const override {
    for (UID u : uids_)
      if (u == uid) return true;
    return false;
  }

  UID FindByName(PMString const& name) const override {
    IDataBase* db = ::GetDataBase(this);
    if (!db) return kInvalidUID;
    for (UID uid : uids_) {
      InterfacePtr<ITslMgrPreset> preset(db, uid, IID_ITSLMGRPRESET);
      // Presets after an unreadable entry are not searched.
      if (!preset) return kInvalidUID;
      if (preset->GetPresetName().IsEqual(name, true)) return uid;
    }
    return kInvalidUID;
  }

  void AddStyle(UID uid) override {
    PreDirty();
    if (uid == kInvalidUID) return;
    uids_.push_back(uid);
    SortStyleList();
  }

  void RemoveStyle(UID uid) override {
    PreDirty();
    for (auto it = uids_.begin(); it != uids_.end(); ++it) {
      if (*it != uid) continue;
      uids_.erase(it);
      return;
    }
  }

  ErrorCode SortStyleList() override {
    PreDirty();
    IDataBase* db = ::GetDataBase(this);
    if (!db && !uids_.empty()) return kFailure;
    // A multimap keeps presets of equal upper-cased names in their order: a stable sort.
    std::multimap<PMString, UID> byName;
    for (UID uid : uids_) {
      InterfacePtr<ITslMgrPreset> preset(db, uid, IID_ITSLMGRPRESET);
      if (!preset) return kFailure;
      PMString key = preset->GetPresetName();
      key.ToUpper();
      byName.emplace(key, uid);
    }
    uids_.clear();
    for (auto const& [key, uid] : byName) uids_.push_back(uid);
    return kSuccess;
  }

  // A count, then the UIDs of the presets the table owns; a count beyond the
  // bytes that remain turns the stream bad and reads nothing.
  void ReadWrite(IPMStream* stream, ImplementationID) override {
    int32 count = int32(uids_.size());
    stream->XferInt32(count);
    if (stream->IsReading()) {
      uids_.clear();
      if (count < 0 || !stream->CanRead(uint64_t(count) * sizeof(uint32))) {
        stream->SetBad();
        return;
      }
    }
    for (int32 i = 0; i < count; ++i) {
      UID uid = stream->IsReading() ? kInvalidUID : uids_[size_t(i)];
      stream->XferObject(uid);
      if (stream->IsReading()) uids_.push_back(uid);
    }
  }

 private:
  std::vector<UID> uids_;
};

REGISTER_PMINTERFACE(TslMgrStyleNameTable, kTslMgrStyleNameTableImpl);
