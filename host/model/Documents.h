#pragma once
// Documents and the application defaults: making, opening, saving, closing.
#include <string>
#include <vector>

#include "host/model/IDocument.h"
#include "host/model/IDataBase.h"
#include "host/base/HostResult.h"

namespace host {

// A new document: its workspace with the swatches "None" and "Black", the
// pages layer and "Layer 1", one spread. It becomes the active document.
HOST_API UIDRef NewDocument(const PMString& name = PMString());
// Opens a document file into *doc; fails with a message (and *doc the nil
// reference) when the file is not a whole, sound document.
HOST_API HostResult OpenDocument(const IDFile& file, UIDRef* doc);
// Saves to a file (empty: the file it came from).
HOST_API HostResult SaveDocument(const UIDRef& doc, const IDFile& file = {});
HOST_API ErrorCode CloseDocument(const UIDRef& doc);
HOST_API void CloseAllDocuments();
HOST_API std::vector<IDataBase*> GetOpenDocuments();
// Whether the database is an open document or the application defaults
// (observers of a closed one must not reach it).
HOST_API bool IsOpenDataBase(const IDataBase* db);

// The application defaults: read from the defaults file at first use (a file
// that cannot be read is set aside as "<name>.damaged" and fresh defaults are
// used), saved at shutdown when this run changed them.
HOST_API IDataBase* GetApplicationDefaults();
HOST_API IDFile ApplicationDefaultsFile();
// Saves under the defaults' lock; refused (the other run's defaults kept)
// when another run saved the file since this one read it.
HOST_API HostResult SaveApplicationDefaults();
HOST_API void CloseApplicationDefaults(bool save);
// Locks the defaults file against other runs (waiting up to 30 s), so that
// reading, changing and saving the defaults is one step: lock before the
// defaults are first read. Nested calls count; fails with the reason.
HOST_API HostResult LockApplicationDefaults();
HOST_API void UnlockApplicationDefaults();

}  // namespace host
