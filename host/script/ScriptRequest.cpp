#include "host/script/ScriptRequest.h"

#include "host/base/ErrorUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/objects/Application.h"
#include "host/objects/HostInterfaces.h"

namespace host {

ScriptRequest::ScriptRequest(Kind kind, ScriptID id, IScript* target, bool interchange)
    : kind_(kind), id_(id), target_(target) {
  context_.interchange = interchange;
}

ScriptRequest& ScriptRequest::With(ScriptID id, ScriptData const& value) {
  values_[id] = value;
  return *this;
}

ErrorCode ScriptRequest::ExtractRequestData(ScriptID id, ScriptData& value) const {
  auto it = values_.find(id);
  if (it == values_.end()) return kFailure;
  value = it->second;
  return kSuccess;
}

void ScriptRequest::AppendReturnData(IScript*, ScriptID, ScriptData const& value) { returned_.push_back(value); }

namespace {

// The provider that serves the ID on the object type, referenced.
IScriptProvider* QueryProvider(ScriptID objectType, ScriptID id) {
  InterfacePtr<IK2ServiceRegistry> registry(GetExecutionContextSession(), IID_IK2SERVICEREGISTRY);
  if (!registry) return nullptr;
  for (int32 n = 0; n < registry->GetServiceProviderCount(kScriptProviderService); ++n) {
    InterfacePtr<IK2ServiceProvider> sp(registry->QueryNthServiceProvider(kScriptProviderService, n));
    InterfacePtr<IScriptProvider> provider(sp, IID_ISCRIPTPROVIDER);
    if (provider && provider->Serves(objectType, id)) return provider.forget();
  }
  return nullptr;
}

}  // namespace

ErrorCode DispatchScript(ScriptRequest& request, int32* count, int32 n) {
  IScript* target = request.GetTarget();
  ScriptInfo::RequestContext const& context = request.GetRequestContext();
  const ScriptID type = target ? target->GetObjectType(context) : kApplicationObjectScriptElement;
  InterfacePtr<IScriptProvider> provider(QueryProvider(type, request.GetID()));
  if (!provider) return kNotHandledScriptError;
  switch (request.GetKind()) {
    case ScriptRequest::Kind::kCount: {
      const int32 c = provider->GetNumObjects(&request, target);
      if (count) *count = c;
      return kSuccess;
    }
    case ScriptRequest::Kind::kNth: {
      std::vector<InterfacePtr<IScript>> objects;
      const ErrorCode r = provider->AppendNthObject(&request, target, n, objects);
      for (auto& o : objects) request.AppendReturnData(target, request.GetID(), ScriptData(o.get()));
      return r;
    }
    default:
      break;
  }
  // One undo step per request, named by what the request did first; a failed
  // request is rolled back whole. The request's code reports a failure: the
  // host's error state is left as it was.
  GlobalErrorStatePreserver keep;
  ICommandSequence* seq = CmdUtils::BeginCommandSequence();
  const ErrorCode r = request.GetKind() == ScriptRequest::Kind::kMethod
                          ? provider->HandleMethod(request.GetID(), &request, target)
                          : provider->AccessProperty(request.GetID(), &request, target);
  if (!seq) return r;
  if (r != kSuccess) {
    CmdUtils::AbortCommandSequence(seq);
    return r;
  }
  CmdUtils::EndCommandSequence(seq);
  return r;
}

}  // namespace host
