#include "host/base/StringTable.h"

#include <fstream>

namespace host {

StringTables& StringTables::Instance() {
  static StringTables tables;
  return tables;
}

bool StringTables::LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    auto tab = line.find('\t');
    if (tab == std::string::npos) continue;
    std::string text = line.substr(tab + 1);
    // "\n" in a table stands for a line break
    std::string unescaped;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') { unescaped += '\n'; ++i; }
      else unescaped += text[i];
    }
    table_[line.substr(0, tab)] = unescaped;
  }
  return true;
}

const std::string* StringTables::Find(const std::string& key) const {
  auto it = table_.find(key);
  return it == table_.end() ? nullptr : &it->second;
}

}  // namespace host
