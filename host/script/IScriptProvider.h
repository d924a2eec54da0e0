#pragma once
// Script providers: the object types and script IDs a plug-in serves, and
// the operations the host calls for them.
#include <vector>

#include "host/script/IScript.h"
#include "host/script/IScriptRequestData.h"

constexpr PMIID IID_ISCRIPTPROVIDER{0x7742};
// Service of the bosses that carry a script provider.
constexpr ServiceID kScriptProviderService{0x7743};

class IScriptProvider : public IPMUnknown {
 public:
  DECLARE_IID(0x7742);
  virtual ErrorCode HandleMethod(ScriptID methodID, IScriptRequestData* data, IScript* target) = 0;
  virtual ErrorCode AccessProperty(ScriptID propID, IScriptRequestData* data, IScript* target) = 0;
  virtual int32 GetNumObjects(IScriptRequestData const* data, IScript* parent) = 0;
  virtual ErrorCode AppendNthObject(IScriptRequestData const* data, IScript* parent, int32 n,
                                    std::vector<InterfacePtr<IScript>>& objects) = 0;
  // The script dictionary: whether this provider serves an ID on an object type
  // (a collection is served under the object type of its elements).
  virtual bool16 Serves(ScriptID objectType, ScriptID id) const = 0;
};

// Base of providers of properties and methods: serves nothing by itself.
class HOST_API CScriptProvider : public CPMUnknown<IScriptProvider> {
 public:
  explicit CScriptProvider(IPMUnknown* boss) : CPMUnknown<IScriptProvider>(boss) {}
  ErrorCode HandleMethod(ScriptID, IScriptRequestData*, IScript*) override { return kNotHandledScriptError; }
  ErrorCode AccessProperty(ScriptID, IScriptRequestData*, IScript*) override { return kNotHandledScriptError; }
  int32 GetNumObjects(IScriptRequestData const*, IScript*) override { return 0; }
  ErrorCode AppendNthObject(IScriptRequestData const*, IScript*, int32, std::vector<InterfacePtr<IScript>>&) override {
    return kNotHandledScriptError;
  }

 protected:
  // Recorded for the host; nothing reads them back.
  void RecordValues(uint32 number, ScriptID id) {
    number_ = number;
    id_ = id;
  }

 private:
  uint32 number_ = 0;
  ScriptID id_;
};

// Base of providers that also represent a collection of objects.
class HOST_API RepresentScriptProvider : public CScriptProvider {
 public:
  explicit RepresentScriptProvider(IPMUnknown* boss) : CScriptProvider(boss) {}
};
