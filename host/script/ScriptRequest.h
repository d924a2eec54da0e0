#pragma once
// A script request as the host's script engine builds it, and the dispatch
// of a request to the provider that serves its object type and script ID.
// Each request that may change a document runs in one command sequence: it
// is one undo step, and a request that fails leaves nothing behind.
#include <map>
#include <vector>

#include "host/script/IScriptProvider.h"

namespace host {

class HOST_API ScriptRequest final : public IScriptRequestData {
 public:
  enum class Kind { kMethod, kGet, kPut, kCount, kNth };

  ScriptRequest(Kind kind, ScriptID id, IScript* target, bool interchange = false);
  ScriptRequest& With(ScriptID id, ScriptData const& value);  // an argument, or the put value under the property ID

  bool16 IsPropertyGet() const override { return kind_ == Kind::kGet; }
  bool16 IsPropertyPut() const override { return kind_ == Kind::kPut; }
  ErrorCode ExtractRequestData(ScriptID id, ScriptData& value) const override;
  void AppendReturnData(IScript* target, ScriptID id, ScriptData const& value) override;
  ScriptInfo::RequestContext const& GetRequestContext() const override { return context_; }

  Kind GetKind() const { return kind_; }
  ScriptID GetID() const { return id_; }
  IScript* GetTarget() const { return target_; }
  std::vector<ScriptData> const& Returned() const { return returned_; }
  // Errors recorded for arguments by the script error utilities.
  std::map<ScriptID, ErrorCode> const& ArgumentErrors() const { return argumentErrors_; }
  void RecordArgumentError(ScriptID id, ErrorCode code) { argumentErrors_[id] = code; }

 private:
  Kind kind_;
  ScriptID id_;
  IScript* target_;
  ScriptInfo::RequestContext context_;
  std::map<ScriptID, ScriptData> values_;
  std::vector<ScriptData> returned_;
  std::map<ScriptID, ErrorCode> argumentErrors_;
};

// Runs the request on the provider that serves it; kNotHandledScriptError
// when none does. Count requests return their count in *count, listing
// requests (kNth, object number in n) their object among the returned values.
HOST_API ErrorCode DispatchScript(ScriptRequest& request, int32* count = nullptr, int32 n = 0);

}  // namespace host
