#pragma once
// A document and its structure: workspace, spreads, layers.
#include "host/model/ModelIDs.h"
#include "host/model/UIDRef.h"
#include "host/base/PMString.h"
#include "host/objects/IPMUnknown.h"
#include "host/objects/HostIDs.h"

class IHierarchy;
class IDocumentLayer;
class ISpreadLayer;

class IDocument : public IPMUnknown {
 public:
  DECLARE_IID(IID_IDOCUMENT);
  virtual PMString GetName() const = 0;
  virtual void SetName(const PMString& name) = 0;
  // The document's workspace (swatches, presets of the document).
  virtual UIDRef GetDocWorkSpace() const = 0;
  virtual IDataBase* GetDocumentDataBase() const = 0;
};

// The session workspace (application defaults) and each document's workspace.
class IWorkspace : public IPMUnknown {
 public:
  DECLARE_IID(IID_IWORKSPACE);
  virtual IDataBase* GetDataBase() const = 0;
};

// Visits page items; false stops the walk.
class ItemManipulator {
 public:
  virtual ~ItemManipulator() = default;
  virtual bool16 ManipulateItem(IHierarchy* item) = 0;
};

class ISpreadList : public IPMUnknown {
 public:
  DECLARE_IID(IID_ISPREADLIST);
  virtual int32 GetSpreadCount() const = 0;
  // kInvalidUID past the end.
  virtual UID GetNthSpreadUID(int32 n) const = 0;
  virtual void AppendSpread(UID spread) = 0;
};

class ISpread : public IPMUnknown {
 public:
  DECLARE_IID(IID_ISPREAD);
  // Visits every page item of the spread, parents before their children, in
  // layer order; false when the visitor stopped the walk.
  virtual bool16 ManipulateItems(ItemManipulator* visitor, int32 options) = 0;
  // The spread layer of a document layer, referenced; nullptr when none.
  virtual ISpreadLayer* QueryLayer(IDocumentLayer* docLayer, bool16 flag = kFalse) = 0;
};

class ISpreadLayer : public IPMUnknown {
 public:
  DECLARE_IID(IID_ISPREADLAYER);
  virtual UID GetDocLayerUID() const = 0;
  virtual void SetDocLayerUID(UID layer) = 0;
};

// Layers of a document: index 0 is the pages layer, 1 the first layer for items.
class ILayerList : public IPMUnknown {
 public:
  DECLARE_IID(IID_ILAYERLIST);
  virtual int32 GetCount() const = 0;
  virtual UID GetNthLayerUID(int32 n) const = 0;
  // Referenced; nullptr past the end.
  virtual IDocumentLayer* QueryLayer(int32 n) const = 0;
  virtual void AppendLayer(UID layer) = 0;
};

class IDocumentLayer : public IPMUnknown {
 public:
  DECLARE_IID(IID_IDOCUMENTLAYER);
  virtual PMString GetName() const = 0;
  virtual void SetName(const PMString& name) = 0;
};
