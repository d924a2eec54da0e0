#pragma once
// The host's script utilities (utils boss): the request kind and the
// workspace of a script object; and the script error utilities.
#include "host/script/IScriptRequestData.h"

class IWorkspace;

constexpr PMIID IID_ISCRIPTUTILS{0x7744};
constexpr PMIID IID_ISCRIPTERRORUTILS{0x770C};

class IScriptUtils : public IPMUnknown {
 public:
  DECLARE_IID(0x7744);
  virtual bool16 IsINXRequest(ScriptInfo::RequestContext const& context) const = 0;
  // The workspace of the database the object lives in (a document's
  // workspace, or the application's), referenced; nullptr without one.
  virtual IWorkspace* QueryWorkspace(IScript* object, ScriptInfo::RequestContext const& context) const = 0;
};

class IScriptErrorUtils : public IPMUnknown {
 public:
  DECLARE_IID(0x770C);
  // Records the code for an argument of the request and returns it.
  virtual ErrorCode SetErrorForArgument(IScriptRequestData* data, ScriptID argument, ErrorCode code) = 0;
};
