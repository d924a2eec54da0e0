#pragma once
// Links of placed graphics. Importing a file makes, in the document, a link
// resource (the file: its URI, its name and whether it is linked or embedded)
// and a link (from the placed item to the resource), listed by the
// document's link manager. A linked graphic reads its file from disk; an
// embedded one keeps the file's bytes in the document (the item's
// IGraphicItemData), so the file may be deleted. Deleting an item deletes its
// links and their resources.
#include "host/place/PlaceIDs.h"
#include "host/place/URI.h"
#include "host/base/PMString.h"
#include "host/model/UIDRef.h"
#include "host/objects/IPMUnknown.h"

class ILinkResource : public IPMUnknown {
 public:
  DECLARE_IID(IID_ILINKRESOURCE);
  enum ResourceState : int32 { kUnknown = 0, kLinked = 1, kEmbedded = 2 };
  virtual ResourceState GetState() const = 0;
  virtual const URI& GetURI() const = 0;
  // The file name the resource was imported from ("symbol.eps").
  virtual PMString GetName() const = 0;
  virtual void Set(const URI& uri, const PMString& name, ResourceState state) = 0;
};

class ILink : public IPMUnknown {
 public:
  DECLARE_IID(IID_ILINK);
  // The page item that shows the resource.
  virtual UID GetObject() const = 0;
  virtual UID GetResource() const = 0;
  // Referenced; nullptr when the resource is gone.
  virtual ILinkResource* QueryResource() const = 0;
  virtual void Set(UID object, UID resource) = 0;
};

// On the document.
class ILinkManager : public IPMUnknown {
 public:
  DECLARE_IID(IID_ILINKMANAGER);
  virtual int32 GetLinkCount() const = 0;
  virtual UID GetNthLinkUID(int32 n) const = 0;
  // Sets links to the links (of this database) whose object is the given
  // one, in the order they were made; returns their number.
  virtual int32 QueryLinksByObjectUID(UID object, UIDList& links) const = 0;
  // The host's own bookkeeping.
  virtual void AddLink(UID link) = 0;
  virtual void RemoveLink(UID link) = 0;
};

// On the utils boss. Both changes are made by a command each (one undo step
// at top level, part of the outer step inside a command or sequence).
class ILinkUtils : public IPMUnknown {
 public:
  DECLARE_IID(IID_ILINKUTILS);
  enum UnembedCheck : int32 {
    kCheckFolder = 1,  // the folder exists and files can be made in it
    kCheckAll = 2,     // also: every link is embedded and holds its file's bytes
  };
  // Reads each linked file into the document; the resources become embedded.
  // Links that are embedded already are passed over. 0, or 1 (global error
  // code and string say which file) when a file cannot be read.
  virtual ErrorCode EmbedLinks(const UIDList& links) const = 0;
  virtual bool16 CanUnembedLinks(const UIDList& links, const URI& folder, int32 check) const = 0;
  // Writes the bytes of embedded links as files into a folder: each is named
  // namePrefix and the resource's name (made safe by the rule for names made
  // from data; a name that a file in the folder has already gets " 2", " 3",
  // ... before its extension; no file is ever overwritten), and its
  // resource becomes linked to the written file; the bytes leave the
  // document. newLinks (when given) receives the links now linked. flags: 0,
  // nothing else is defined. 0, or 1 with nothing changed when a link is not
  // embedded or a file cannot be written.
  virtual ErrorCode UnembedLinks(const UIDList& links, const URI& folder, const PMString& namePrefix, int32 flags,
                                 UIDList* newLinks) const = 0;
};

// Data of the host's embed and unembed commands (their item list holds the links).
class ILinksCmdData : public IPMUnknown {
 public:
  DECLARE_IID(IID_ILINKSCMDDATA);
  virtual void Set(const URI& folder, const PMString& namePrefix) = 0;
  virtual const URI& GetFolder() const = 0;
  virtual const PMString& GetNamePrefix() const = 0;
};
