#pragma once
// The host's own commands:
//  - delete page item (kDeletePageItemCmdBoss 0xF03, also kDeleteCmdBoss 0x6609):
//    the items and everything under them; "Delete Page Item";
//  - lock or unlock (kSetLockPositionCmdBoss 0x2C21): IIntData 1 locks, 0 unlocks;
//  - delete UID (kDeleteUIDCmdBoss 0x155): deletes the objects from their database;
//  - new page item (kNewPageItemCmdBoss): INewPageItemCmdData and the parent in
//    IUIDData; afterwards the item list holds the new item.
// Each sets the global error code 1 for an empty item list or an item that
// does not exist.
#include "host/commands/ICommand.h"
#include "host/base/Geometry.h"
#include "host/commands/CommandIDs.h"

class INewPageItemCmdData : public IPMUnknown {
 public:
  DECLARE_IID(IID_INEWPAGEITEMCMDDATA);
  virtual void Set(ClassID cls, const PMRect& bounds) = 0;
  virtual ClassID GetClass() const = 0;
  virtual const PMRect& GetBounds() const = 0;
};
