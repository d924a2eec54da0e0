#pragma once
// Building and changing documents directly. Inside a command these changes
// belong to the command's undo step; outside any command they are kept without
// undo (documents being set up, readers upgrading stored data). The text
// frames, inline frames, tables and placed graphics made here stand in for a
// user laying out a page: tests make them; the plug-ins never do.
#include <string>
#include <vector>

#include "host/model/IDataBase.h"
#include "host/model/IDocument.h"
#include "host/model/IPageItem.h"
#include "host/model/ISwatch.h"
#include "host/base/Geometry.h"

namespace host {

// The workspace of a database: the document's, or the session workspace of the defaults. Referenced.
HOST_API IWorkspace* QueryWorkspaceOf(IDataBase* db);
// The document of a database, referenced; nullptr for the application defaults.
HOST_API IDocument* QueryDocumentOf(IDataBase* db);

// The spread layer of a document layer in a spread; the nil reference when either is missing.
HOST_API UIDRef GetSpreadLayer(IDataBase* doc, int32 spreadIndex, int32 layerIndex);

// A new page item of a class under a parent (spread layer, group or frame).
HOST_API UIDRef NewPageItem(ClassID cls, const UIDRef& parent, const PMRect& bounds);
// Removes a page item and everything under it from its parent and the database.
HOST_API ErrorCode DeletePageItem(const UIDRef& item);

// A new text frame (frame, multi-column item, one column) showing a story;
// with a null story a new one holding `text` is made.
HOST_API UIDRef NewTextFrame(const UIDRef& parent, const PMRect& bounds, const UIDRef& story, const PMString& text = {});
// The story shown by a text frame; the nil reference for other items.
HOST_API UIDRef GetStoryOfFrame(const UIDRef& frame);
// A new rectangle frame held at a character index of a text (a story or a
// cell's text), as an inline graphic; the nil reference when the text has no owned items.
HOST_API UIDRef NewInlineFrame(const UIDRef& text, int32 index, const PMRect& bounds);
// A new table of `cells` empty cells appended to a story's tables; the nil reference for other objects.
HOST_API UIDRef NewTable(const UIDRef& story, int32 cells);
// The text of a table's n-th cell; the nil reference when there is none.
HOST_API UIDRef GetCellText(const UIDRef& table, int32 n);

// A placed graphic (EPS item or image item) holding a file's bytes, as the first child of a frame.
HOST_API UIDRef NewPlacedGraphic(const UIDRef& frame, ClassID cls, const PMString& fileName, std::vector<uchar> bytes);

// Swatches
struct SwatchSpec {
  PMString name;
  int32 space = kPMCsCMYK;
  std::vector<PMReal> components;
  bool16 spot = kFalse;
  PMReal tint = -1;
};
// A new swatch appended to the swatch list of the database's workspace.
HOST_API UID NewSwatch(IDataBase* db, const SwatchSpec& desc);

}  // namespace host
