#pragma once
// Script IDs, the context of a request and the host's scripting error codes.
#include <cstdint>

#include "host/base/IDs.h"
#include "host/base/Types.h"

// A four-character script ID: the characters read as one big-endian number.
constexpr ScriptID MakeScriptID(const char (&c)[5]) {
  return ScriptID((std::uint32_t(std::uint8_t(c[0])) << 24) | (std::uint32_t(std::uint8_t(c[1])) << 16) |
                  (std::uint32_t(std::uint8_t(c[2])) << 8) | std::uint32_t(std::uint8_t(c[3])));
}

namespace ScriptInfo {
// Where a request comes from: a script, or the document interchange export or import.
struct RequestContext {
  bool interchange = false;
};
}  // namespace ScriptInfo

// Object types of the host's own script objects.
constexpr ScriptID kApplicationObjectScriptElement = MakeScriptID("capp");
constexpr ScriptID kDocumentObjectScriptElement = MakeScriptID("docu");
constexpr ScriptID kPageItemObjectScriptElement = MakeScriptID("pitm");

// The host's standard name property and create/delete methods.
constexpr ScriptID p_Name = MakeScriptID("pnam");
constexpr ScriptID e_Create = MakeScriptID("crel");
constexpr ScriptID e_Delete = MakeScriptID("delo");

// Scripting error codes of the host.
constexpr ErrorCode kInvalidParameterScriptError = 0x770D;   // a value the request cannot take
constexpr ErrorCode kObjectNotSupportedScriptError = 0x7796; // the request does not apply to the object
constexpr ErrorCode kNotHandledScriptError = 0x7797;         // no provider serves the request
