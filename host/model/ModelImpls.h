#pragma once
// Registration of the model's classes (called once by the model's start), and
// what the model calls in the parts above it, declared here and defined by
// the part named.
#include "host/base/HostAPI.h"
#include "host/base/Types.h"
#include "host/objects/HostStart.h"

class IDataBase;

namespace host {

class Application;

// Declares the model's classes (once; every entry point of the documents calls it).
HOST_API void EnsureModel();

void DeclareModelClasses();
void DeclareSelectionClasses();
void DeclareCommandClasses();
// Tells a selection change that a command made, once it has ended.
void DeliverPendingSelectionChange();

// place: the classes of files, placing and links, and the import service.
HOST_API void DeclarePlaceClasses();
// place: deletes the links (and their resources) of an object that is being deleted.
HOST_API void DeleteLinksOfObject(IDataBase* db, uint32 object);
}  // namespace host
