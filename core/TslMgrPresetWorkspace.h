#pragma once
// The workspace whose presets live in a database: a document's workspace, or
// the session workspace of the application defaults.
#include "contracts/ITslMgrStyleNameTable.h"
#include "host/model/IDataBase.h"
#include "host/model/IDocument.h"
#include "host/objects/InterfacePtr.h"

namespace mossgate {

inline UIDRef PresetWorkspaceOf(IDataBase* db) {
  if (!db) return UIDRef::gNull;
  UID root = db->GetRootUID();
  InterfacePtr<IDocument> doc(db, root, IID_IDOCUMENT);
  if (doc) return doc->GetDocWorkSpace();
  InterfacePtr<IWorkspace> ws(db, root, IID_IWORKSPACE);
  return ws ? UIDRef(db, root) : UIDRef::gNull;
}

// The preset table of a workspace; nullptr without one.
inline InterfacePtr<ITslMgrStyleNameTable> PresetTableOf(IWorkspace* ws) {
  return InterfacePtr<ITslMgrStyleNameTable>(ws, IID_ITSLMGRSTYLENAMETABLE);
}

}  // namespace mossgate
