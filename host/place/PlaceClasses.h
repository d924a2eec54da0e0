#pragma once
// Registration of the classes of files, placing and links (called once by the
// model's start), and the model's hook for deleted items.
#include "host/base/Types.h"

class IDataBase;

namespace host {
void DeclareFileClasses();
void DeclarePlaceCommandClasses();
void DeclareLinkClasses();
void DeclarePlacedGraphicClasses();
// All of the above, and the import service.
HOST_API void DeclarePlaceClasses();
// Deletes the links (and their resources) of an object that is being deleted.
HOST_API void DeleteLinksOfObject(IDataBase* db, uint32 object);
}  // namespace host
