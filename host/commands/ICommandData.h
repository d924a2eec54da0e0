#pragma once
// Data interfaces of command bosses: arguments in, results out.
#include "host/commands/CommandIDs.h"
#include "host/model/UIDRef.h"
#include "host/base/PMString.h"
#include "host/objects/IPMUnknown.h"

class IIntData : public IPMUnknown {
 public:
  DECLARE_IID(IID_IINTDATA);
  virtual void Set(int32 v) = 0;
  virtual int32 GetInt() const = 0;
};

class IBoolData : public IPMUnknown {
 public:
  DECLARE_IID(IID_IBOOLDATA);
  virtual void Set(bool16 v) = 0;
  virtual bool16 GetBool() const = 0;
};

class IUIDData : public IPMUnknown {
 public:
  DECLARE_IID(IID_IUIDDATA);
  virtual void Set(const UIDRef& ref) = 0;
  virtual void Set(IDataBase* db, UID uid) = 0;
  virtual const UIDRef& GetRef() const = 0;
  virtual IDataBase* GetItemDataBase() const = 0;
  virtual UID GetItemUID() const = 0;
};

class IUIDListData : public IPMUnknown {
 public:
  DECLARE_IID(IID_IUIDLISTDATA);
  virtual void Set(const UIDList& list) = 0;
  virtual const UIDList& GetRef() const = 0;
};

class IStringData : public IPMUnknown {
 public:
  DECLARE_IID(IID_ISTRINGDATA);
  virtual void Set(const PMString& s) = 0;
  virtual const PMString& GetString() const = 0;
};
