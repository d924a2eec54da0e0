#pragma once
// The plug-ins' string tables: key -> translated text.
#include <filesystem>
#include <map>
#include <string>

#include "host/base/Types.h"

namespace host {

class HOST_API StringTables {
 public:
  static StringTables& Instance();
  // Reads "key<TAB>text" lines; blank lines and lines starting with '#' are skipped.
  // Returns false when the file cannot be read.
  bool LoadFile(const std::filesystem::path& file);
  // A key of no table file (tests).
  void Add(const std::string& key, const std::string& text) { table_[key] = text; }
  // The text of a key, or nullptr when no table has it.
  const std::string* Find(const std::string& key) const;

 private:
  std::map<std::string, std::string> table_;
};

}  // namespace host
