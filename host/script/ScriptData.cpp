#include "host/script/ScriptData.h"

#include "host/script/IScript.h"

ScriptData::ScriptData(IScript* object) {
  type_ = Type::kObject;
  object_ = object;
  if (object_) object_->AddRef();
}

ScriptData::ScriptData(ScriptData const& other) { *this = other; }

ScriptData& ScriptData::operator=(ScriptData const& other) {
  if (this == &other) return *this;
  if (other.object_) other.object_->AddRef();
  Clear();
  type_ = other.type_;
  text_ = other.text_;
  boolean_ = other.boolean_;
  object_ = other.object_;
  return *this;
}

ScriptData::~ScriptData() { Clear(); }

void ScriptData::Clear() {
  if (object_) object_->Release();
  object_ = nullptr;
  type_ = Type::kEmpty;
}

ErrorCode ScriptData::GetPMString(PMString& text) const {
  if (type_ != Type::kText) return kFailure;
  text = text_;
  return kSuccess;
}

void ScriptData::SetPMString(PMString const& text) {
  Clear();
  type_ = Type::kText;
  text_ = text;
}

ErrorCode ScriptData::GetBoolean(bool16* b) const {
  if (type_ != Type::kBoolean || !b) return kFailure;
  *b = boolean_;
  return kSuccess;
}

void ScriptData::SetBoolean(bool16 b) {
  Clear();
  type_ = Type::kBoolean;
  boolean_ = b;
}

IPMUnknown* ScriptData::QueryObject(PMIID iid) const {
  return type_ == Type::kObject && object_ ? object_->QueryInterface(iid) : nullptr;
}
