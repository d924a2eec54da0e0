#pragma once
// The script object of a boss: its object type and its parent.
#include "host/script/ScriptTypes.h"
#include "host/objects/CPMUnknown.h"

constexpr PMIID IID_ISCRIPT{0x7741};

class IScript : public IPMUnknown {
 public:
  DECLARE_IID(0x7741);
  virtual ScriptID GetObjectType(ScriptInfo::RequestContext const& context) const = 0;
  // The parent object queried for an interface, referenced; nullptr without one.
  virtual IPMUnknown* QueryParent(PMIID const& iid, ScriptInfo::RequestContext const& context) const = 0;
};

// Base of script objects: no parent unless a subclass gives one.
class CScript : public CPMUnknown<IScript> {
 public:
  explicit CScript(IPMUnknown* boss) : CPMUnknown<IScript>(boss) {}
  IPMUnknown* QueryParent(PMIID const&, ScriptInfo::RequestContext const&) const override { return nullptr; }
};
