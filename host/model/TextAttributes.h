#pragma once
#include "host/model/IDataBase.h"

namespace host {
void DeclareTextAttributeClasses();
// Gives a workspace Helvetica Regular as its default text attributes, unless
// it has a font family already.
HOST_API void AddDefaultTextAttributes(IDataBase* db, UID workspace);
}  // namespace host
