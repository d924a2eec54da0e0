#pragma once
// Page items: their place in the hierarchy, geometry, lock, and content.
#include <string>
#include <vector>

#include "host/model/ModelIDs.h"
#include "host/model/SnapshotBytes.h"
#include "host/model/UIDRef.h"
#include "host/base/Geometry.h"
#include "host/base/PMString.h"
#include "host/objects/IPMUnknown.h"

// Parent and children of a page item (spreads and spread layers have one too).
class IHierarchy : public IPMUnknown {
 public:
  DECLARE_IID(IID_IHIERARCHY);
  virtual UID GetParentUID() const = 0;
  // Referenced; nullptr at the top.
  virtual IHierarchy* QueryParent() const = 0;
  virtual int32 GetChildCount() const = 0;
  virtual UID GetChildUID(int32 n) const = 0;
  // Referenced; nullptr past the end.
  virtual IHierarchy* QueryChild(int32 n) const = 0;
  virtual std::vector<UID> GetChildren() const = 0;
  // Puts a child at a position (-1: last) and sets its parent.
  virtual void AddChild(IHierarchy* child, int32 at = -1) = 0;
  virtual void RemoveChild(UID child) = 0;
  virtual void SetParentUID(UID parent) = 0;
};

class IGeometry : public IPMUnknown {
 public:
  DECLARE_IID(IID_IGEOMETRY);
  // The item's bounds in page coordinates (y downwards).
  virtual PMRect GetBoundingBox() const = 0;
  virtual PMRect GetPathBoundingBox() const = 0;
  virtual void SetBoundingBox(const PMRect& r) = 0;
};

class IItemLockData : public IPMUnknown {
 public:
  DECLARE_IID(IID_IITEMLOCKDATA);
  virtual bool16 IsLocked() const = 0;
  virtual void SetLocked(bool16 locked) = 0;
};

// A frame's content: a graphic frame holds a placed graphic as its first child.
class IGraphicFrameData : public IPMUnknown {
 public:
  DECLARE_IID(IID_IGRAPHICFRAMEDATA);
  virtual bool16 IsGraphicFrame() const = 0;
  virtual bool16 HasContent() const = 0;
  // The placed graphic, kInvalidUID when the frame is empty.
  virtual UID GetGraphicContent() const = 0;
};

// The placed file of a graphic item: its name and bytes, kept in the document.
// The bytes are shared, never copied: items that hold equal files (or equal
// parts of files, such as the library text of every barcode of a kind) and the
// undo images of the item hold the same chunks. Readers take a view of them.
class IGraphicItemData : public IPMUnknown {
 public:
  DECLARE_IID(IID_IGRAPHICITEMDATA);
  virtual PMString GetFileName() const = 0;
  virtual const host::SnapshotBytes& GetBytes() const = 0;
  virtual void Set(const PMString& fileName, host::SnapshotBytes bytes) = 0;
};

// A column of a text frame, and the multi-column item that holds the columns:
// both lead to the story shown.
class ITextFrameColumn : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITEXTFRAMECOLUMN);
  virtual UID GetTextModelUID() const = 0;
  virtual void SetTextModelUID(UID story) = 0;
};

// A story.
class ITextModel : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITEXTMODEL);
  // Characters including the end-of-story mark: an empty story has length 1.
  virtual int32 TotalLength() const = 0;
  virtual PMString GetText() const = 0;
  virtual void SetText(const PMString& text) = 0;
};

// The text columns a story runs through, in reading order.
class IFrameList : public IPMUnknown {
 public:
  DECLARE_IID(IID_IFRAMELIST);
  virtual int32 GetFrameCount() const = 0;
  virtual UID GetNthFrameUID(int32 n) const = 0;
  // Referenced; nullptr past the end.
  virtual ITextFrameColumn* QueryNthFrame(int32 n) const = 0;
  virtual void AppendFrame(UID column) = 0;
  virtual void RemoveFrame(UID column) = 0;
};

// Page items that a text holds (inline and anchored graphics): each sits at a
// character index as the child of an inline object (class kInlineBoss) that
// the text owns. Stories and the texts of table cells have them.
class IOwnedItems : public IPMUnknown {
 public:
  DECLARE_IID(IID_IOWNEDITEMS);
  // The inline objects at indexes start <= i < end, in text order.
  virtual std::vector<UID> GetOwnedItems(int32 start, int32 end) const = 0;
  virtual void AddOwnedItem(int32 index, UID inlineObject) = 0;
};

// The tables in a story's text.
class ITableList : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITABLELIST);
  virtual int32 GetTableCount() const = 0;
  virtual UID GetNthTableUID(int32 n) const = 0;
  virtual void AddTable(UID table) = 0;
};

// A table's cells, row by row; each cell's text is an object of its own
// (ITextModel, IOwnedItems) that the table owns.
class ITableModel : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITABLEMODEL);
  virtual int32 GetCellCount() const = 0;
  virtual UID GetNthCellText(int32 n) const = 0;
  virtual void AddCell(UID text) = 0;
};

// Utilities on the utils boss.

class IPageItemUtils : public IPMUnknown {
 public:
  DECLARE_IID(IID_IPAGEITEMUTILS);
  // Tells the observers of the database's document about a change.
  virtual void NotifyDocumentObservers(IDataBase* db, ClassID change, PMIID protocol, void* changedBy,
                                       void* data = nullptr) = 0;
  // Whether the item holds other page items as a group does.
  virtual bool16 IsContainer(const UIDRef& item) const = 0;
};

class IFrameUtils : public IPMUnknown {
 public:
  DECLARE_IID(IID_IFRAMEUTILS);
  // A spline item whose first child is a text frame.
  virtual bool16 IsTextFrame(IPMUnknown* item) const = 0;
  virtual bool16 IsTextFrame(const UIDRef& item) const = 0;
};

class IPathUtils : public IPMUnknown {
 public:
  DECLARE_IID(IID_IPATHUTILS);
  enum CoordinateSpace { kPasteboardCoordinates = 0, kInnerCoordinates = 1, kParentCoordinates = 2 };
  // A new rectangle frame under a parent (a spread layer or a group), made by a
  // command; the nil reference when it cannot be made.
  virtual UIDRef CreateRectangleSpline(const UIDRef& parent, const PMRect& rect, int32 graphicAttributes,
                                       bool16 flag, int32 space, const PMMatrix& matrix) = 0;
};
