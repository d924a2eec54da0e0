#pragma once
// A URI ("file:///tmp/a%20b.eps") and the utility that turns files into URIs
// and back.
#include <string>

#include "host/place/PlaceIDs.h"
#include "host/base/IDFile.h"
#include "host/objects/IPMUnknown.h"

class HOST_API URI {
 public:
  URI() = default;
  explicit URI(std::string text) : text_(std::move(text)) {}
  const std::string& GetURI() const { return text_; }
  friend bool operator==(const URI& a, const URI& b) { return a.text_ == b.text_; }
  friend bool operator!=(const URI& a, const URI& b) { return !(a == b); }

 private:
  std::string text_;
};

namespace host {
// "file://" and the absolute path, every byte outside A-Z a-z 0-9 - . _ ~ /
// percent-encoded. A relative path is taken from the current folder.
HOST_API URI FileToURI(const IDFile& file);
// The file of a "file:" URI (host empty or "localhost"); false for other
// URIs, bad percent-encoding and encoded NUL characters.
HOST_API bool URIToFile(const URI& uri, IDFile* file);
}  // namespace host

// On the utils boss.
class IURIUtils : public IPMUnknown {
 public:
  DECLARE_IID(IID_IURIUTILS);
  virtual bool16 IDFileToURI(const IDFile& file, URI& uri) const = 0;
  virtual bool16 URIToIDFile(const URI& uri, IDFile& file) const = 0;
};
