#pragma once
// What a provider sees of one script request: its kind, its arguments or
// property value, where it returns values, and its context.
#include "host/script/ScriptData.h"
#include "host/script/ScriptTypes.h"

class IScript;

class IScriptRequestData {
 public:
  virtual ~IScriptRequestData() = default;
  virtual bool16 IsPropertyGet() const = 0;
  virtual bool16 IsPropertyPut() const = 0;
  // The value of a property (put) or of an argument; 1 when the request does not carry it.
  virtual ErrorCode ExtractRequestData(ScriptID id, ScriptData& value) const = 0;
  virtual void AppendReturnData(IScript* target, ScriptID id, ScriptData const& value) = 0;
  virtual ScriptInfo::RequestContext const& GetRequestContext() const = 0;
};
