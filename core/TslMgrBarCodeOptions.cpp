// The barcode options of a workspace: a small table from the widget ID of the
// control that edits an option to its type tag and value text, with the keys
// kept in the order in which they were first added.
#include <map>
#include <utility>
#include <vector>

#include "contracts/ITslMgrBarCodeOptions.h"
#include "host/model/IPMStream.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/Persistent.h"
#include "host/objects/PlugIn.h"

class TslMgrBarCodeOptions : public CPMUnknown<ITslMgrBarCodeOptions>, public host::Persistent {
 public:
  explicit TslMgrBarCodeOptions(IPMUnknown* boss) : CPMUnknown<ITslMgrBarCodeOptions>(boss) {}
  ~TslMgrBarCodeOptions() override = default;

  std::vector<WidgetID> const& GetIDs() const override { return ids_; }

  OptionType GetOptionType(WidgetID const& id) const override {
    auto const it = options_.find(id);
    return it == options_.end() ? 0 : it->second.first;
  }

  void RemoveOption(WidgetID const& id) override {
    PreDirty();
    options_.erase(id);
    for (auto it = ids_.begin(); it != ids_.end(); ++it) {
      if (*it != id) continue;
      ids_.erase(it);
      return;
    }
  }

  ErrorCode GetUnformattedOption(WidgetID const& id, PMString& value) const override {
    auto const it = options_.find(id);
    if (it == options_.end()) return kFailure;
    value = it->second.second;
    return kSuccess;
  }

  void AddOption(WidgetID const& id, OptionType type, PMString const& value) override {
    PreDirty();
    Store(id, type, value);
  }

  // A count, then the options in ascending key order; no version field.
  // A later record of a key replaces an earlier one. Reading starts from an
  // empty table: the host also reads into a live object when it restores one.
  void ReadWrite(IPMStream* stream, ImplementationID) override {
    int32 count = int32(options_.size());
    stream->XferInt32(count);
    if (stream->IsWriting()) {
      for (auto& [id, option] : options_) {
        WidgetID key = id;
        stream->XferID(key);
        stream->XferInt32(option.first);
        option.second.ReadWrite(stream);
      }
      return;
    }
    options_.clear();
    ids_.clear();
    // Each record takes at least a key, a type and a string length.
    if (count < 0 || !stream->CanRead(uint64_t(count) * 12)) {
      stream->SetBad();
      return;
    }
    for (int32 i = 0; i < count && !stream->IsBad(); ++i) {
      WidgetID id;
      OptionType type = 0;
      PMString value;
      stream->XferID(id);
      stream->XferInt32(type);
      value.ReadWrite(stream);
      if (stream->IsBad()) return;
      Store(id, type, value);
    }
  }

 private:
  void Store(WidgetID const& id, OptionType type, PMString const& value) {
    bool const known = options_.count(id) != 0;
    options_[id] = {type, value};
    if (!known) ids_.push_back(id);
  }

  std::map<WidgetID, std::pair<OptionType, PMString>> options_;
  std::vector<WidgetID> ids_;
};

REGISTER_PMINTERFACE(TslMgrBarCodeOptions, kTslMgrBarCodeOptionsImpl);
