#pragma once
// A database: the objects of one document (or of the application defaults),
// each known by its UID. Objects are made on first use from their stored
// state; their persistent state is saved with the database.
#include "host/model/UIDRef.h"
#include "host/base/IDFile.h"

class HOST_API IDataBase {
 public:
  virtual ~IDataBase() = default;
  // The root object: the document, or the session workspace of the defaults.
  virtual UID GetRootUID() const = 0;
  // A new object of a class; kInvalidUID for an unknown class.
  virtual UID NewUID(ClassID cls) = 0;
  // An interface of an object, referenced; nullptr when the object or interface is missing.
  virtual IPMUnknown* Instantiate(UID uid, PMIID iid) = 0;
  virtual bool16 IsValidUID(UID uid) const = 0;
  virtual ClassID GetClass(UID uid) const = 0;
  // Deletes an object (undoable inside a command).
  virtual ErrorCode DeleteUID(UID uid) = 0;
  // The file the database was opened from or last saved to; nullptr when none.
  virtual const IDFile* GetSysFile() const = 0;
  // Changed since it was opened or last saved.
  virtual bool16 IsModified() const = 0;
  // Whether commands on this database keep an undo history.
  virtual bool16 KeepsUndoHistory() const = 0;
};

// A new object in a database, queried for an interface (referenced).
HOST_API IPMUnknown* CreateObject(IDataBase* db, ClassID cls, PMIID iid);
