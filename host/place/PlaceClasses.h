#pragma once
// Registration of the classes of files, placing and links, run by
// DeclarePlaceClasses (declared with the model's start, as is the model's hook
// for deleted items).
#include "host/base/Types.h"
#include "host/model/ModelImpls.h"

class IDataBase;

namespace host {
void DeclareFileClasses();
void DeclarePlaceCommandClasses();
void DeclareLinkClasses();
void DeclarePlacedGraphicClasses();
}  // namespace host
