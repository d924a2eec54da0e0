#pragma once
// Script requests as the host's script engine makes them: build a request,
// dispatch it, and read its result, its returned values and its code.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "contracts/TslMgrScriptID.h"
#include "host/model/UIDRef.h"
#include "host/objects/Application.h"
#include "host/objects/HostInterfaces.h"
#include "host/script/IScriptProvider.h"
#include "host/script/ScriptRequest.h"

namespace scripttest {

using Kind = host::ScriptRequest::Kind;
using Args = std::vector<std::pair<ScriptID, ScriptData>>;

struct Answer {
  ErrorCode code = kSuccess;
  std::vector<ScriptData> returned;
  std::map<ScriptID, ErrorCode> argumentErrors;
  std::string Text() const {
    PMString t;
    return !returned.empty() && returned[0].GetPMString(t) == kSuccess ? t.GetUTF8String() : "<no text>";
  }
};

inline InterfacePtr<IScript> ScriptOf(const UIDRef& object) { return InterfacePtr<IScript>(object, IID_ISCRIPT); }

inline Answer Request(Kind kind, ScriptID id, IScript* target, Args args = {}, bool interchange = false) {
  host::ScriptRequest request(kind, id, target, interchange);
  for (auto& [arg, value] : args) request.With(arg, value);
  Answer a;
  a.code = host::DispatchScript(request);
  a.returned = request.Returned();
  a.argumentErrors = request.ArgumentErrors();
  return a;
}

// A script provider itself, for targets the dispatch never gives it.
inline InterfacePtr<IScriptProvider> Provider(ClassID boss) {
  InterfacePtr<IK2ServiceRegistry> reg(GetExecutionContextSession(), IID_IK2SERVICEREGISTRY);
  InterfacePtr<IK2ServiceProvider> sp(reg->QueryServiceProviderByClassID(kScriptProviderService, boss));
  return InterfacePtr<IScriptProvider>(sp, IID_ISCRIPTPROVIDER);
}

inline ScriptData Text(const char* s) { return ScriptData(PMString(s, PMString::kNotTranslatable)); }

}  // namespace scripttest
