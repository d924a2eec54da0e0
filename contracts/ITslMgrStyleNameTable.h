/*
 * Lets callers walk the table by position, search it by name and add or remove entries. Entries go
 * in and out as bare UIDs, so reading a preset itself also needs its database.
 */
#pragma once
// A workspace's table of presets: the UIDs of its preset objects.
#include "contracts/TslMgrID.h"
#include "host/base/PMString.h"
#include "host/model/IPMStream.h"
#include "host/objects/IPMUnknown.h"

class ITslMgrStyleNameTable : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITSLMGRSTYLENAMETABLE);
  virtual int32 GetNumStyles() const = 0;
  virtual UID GetNthStyle(int n) const = 0;
  virtual bool IsStyleInTable(UID uid) const = 0;
  virtual UID FindByName(PMString const& name) const = 0;
  virtual void AddStyle(UID uid) = 0;
  virtual void RemoveStyle(UID uid) = 0;
  [[nodiscard]] virtual ErrorCode SortStyleList() = 0;
};
