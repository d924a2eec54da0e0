#pragma once
// One value of a script request: nothing, a text, a boolean or an object.
#include "host/base/PMString.h"
#include "host/objects/InterfacePtr.h"

class IScript;

class HOST_API ScriptData {
 public:
  enum class Type { kEmpty, kText, kBoolean, kObject };

  ScriptData() = default;
  explicit ScriptData(PMString const& text) { SetPMString(text); }
  explicit ScriptData(bool16 b) { SetBoolean(b); }
  explicit ScriptData(IScript* object);
  ScriptData(ScriptData const& other);
  ScriptData& operator=(ScriptData const& other);
  ~ScriptData();

  bool IsEmpty() const { return type_ == Type::kEmpty; }
  // 0 with the text; 1 when the value is no text.
  ErrorCode GetPMString(PMString& text) const;
  void SetPMString(PMString const& text);
  ErrorCode GetBoolean(bool16* b) const;
  void SetBoolean(bool16 b);
  // The object, referenced and queried for an interface; nullptr for a value that is no object.
  IPMUnknown* QueryObject(PMIID iid) const;

 private:
  void Clear();
  Type type_ = Type::kEmpty;
  PMString text_;
  bool16 boolean_ = kFalse;
  IScript* object_ = nullptr;
};
