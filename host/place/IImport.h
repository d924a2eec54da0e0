#pragma once
// Importing files: the import service (kImportService, provider
// kImportProviderBoss) with its manager and preferences, and the data of the
// import command (kImportAndLoadPlaceGunCmdBoss).
//
// The import command reads the file its URI names into the document: an EPS
// file (text starting with "%!", or a DOS EPS binary file) becomes an EPS
// item (kEPSItem) of the size of its %%BoundingBox, linked to the file (see
// ILinks.h), and is loaded into the document's place gun in place of what the
// gun held (items in it that were never placed are deleted); afterwards the
// command's item list holds the new item. The file is run through the
// interpreter as it is imported (as a host does to make its preview): a file
// without a usable box or one the interpreter stops on is refused with global
// error code 1 and an error string that gives the interpreter's message; the
// document is then as it was.
#include "host/place/PlaceIDs.h"
#include "host/place/URI.h"
#include "host/model/UIDRef.h"
#include "host/objects/IPMUnknown.h"

class IImportPreferences;

class IImportManager : public IPMUnknown {
 public:
  DECLARE_IID(IID_IIMPORTMANAGER);
  // Referenced; nullptr when none.
  virtual IImportPreferences* QueryImportPreferences() const = 0;
};

// Two settings handed to every import; EPS files do not use them.
class IImportPreferences : public IPMUnknown {
 public:
  DECLARE_IID(IID_IIMPORTPREFERENCES);
  virtual bool16 GetRetainFormat() const = 0;
  virtual bool16 GetConvertQuotes() const = 0;
  virtual void SetRetainFormat(bool16 v) = 0;
  virtual void SetConvertQuotes(bool16 v) = 0;
};

class IImportResourceCmdData : public IPMUnknown {
 public:
  DECLARE_IID(IID_IIMPORTRESOURCECMDDATA);
  // The database to import into, the file, the user-interface flags (0: no
  // dialogs), the two preference settings, whether to apply a layout grid
  // (taken as callers pass it; this host lays out no grid), and the item to
  // import into (kInvalidUID: the place gun).
  virtual void Set(IDataBase* db, const URI& uri, int32 uiFlags, bool16 retainFormat, bool16 convertQuotes,
                   bool16 applyGrid, UID target) = 0;
  virtual IDataBase* GetDataBase() const = 0;
  virtual const URI& GetURI() const = 0;
  virtual int32 GetUIFlags() const = 0;
  virtual bool16 GetRetainFormat() const = 0;
  virtual bool16 GetConvertQuotes() const = 0;
  virtual UID GetTarget() const = 0;
};

// The data of the place-item-in-frame command (kPlaceItemInGraphicFrameCmdBoss).
// The command puts an imported item into a frame in place of everything the
// frame held (its old graphic or text goes), at its own size with its top-left
// corner at the frame's, and takes it out of the place gun. A frame that is
// locked, or an item that is placed already, gives global error code 1.
class IPlaceItemInFrameCmdData : public IPMUnknown {
 public:
  DECLARE_IID(IID_IPLACEITEMINFRAMECMDDATA);
  // flags: 0, nothing else is defined.
  virtual void Set(IDataBase* db, UID frame, UID item, int32 flags) = 0;
  virtual IDataBase* GetDataBase() const = 0;
  virtual UID GetFrame() const = 0;
  virtual UID GetItem() const = 0;
  virtual int32 GetFlags() const = 0;
};

// The clear-place-gun command (kClearPlaceGunCmdBoss) takes the place gun in
// its IUIDData (the document's reference) and empties it; items still in it
// that were never placed are deleted.
