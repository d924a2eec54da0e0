// Build step: strips the carried library texts and cuts every section of
// each, with the provider base's own functions, and writes a C++ source that
// embeds the results (see BarcodeLibraryIndex.h).
//
//   IndexLibraryText <output.cpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "barcodebase/BarcodeLibraryCutting.h"
#include "barcodebase/BarcodeLibrarySource.h"
#include "barcodebase/tools/WriteArray.h"

namespace {

using mossgate_tools::WriteArray;

std::string Quoted(const std::string& s) {
  std::string q = "\"";
  for (const unsigned char c : s) {
    if (c == '"' || c == '\\') {
      q += '\\';
      q += char(c);
    } else if (c < 0x20 || c > 0x7E) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", unsigned(c));
      q += buf;
    } else {
      q += char(c);
    }
  }
  return q + "\"";
}

// Writes the stripped text, the texts of its sections and a table sorted by name.
void WriteIndex(std::ostream& out, const std::string& prefix, std::string_view carried) {
  const std::string stripped = mossgate::StripLibraryComments(std::string(carried));
  if (stripped.empty())
    throw std::runtime_error("the library text cannot be stripped");
  std::vector<std::pair<std::string, std::string>> sections;
  for (const std::string& name : mossgate::LibrarySectionNames(stripped))
    sections.emplace_back(name, mossgate::CutLibrarySection(stripped, name));
  std::sort(sections.begin(), sections.end());
  std::string texts;
  std::vector<std::pair<std::size_t, std::size_t>> at;
  for (const auto& [name, text] : sections) {
    at.emplace_back(texts.size(), text.size());
    texts += text;
  }
  WriteArray(out, (prefix + "Stripped").c_str(), stripped);
  WriteArray(out, (prefix + "Texts").c_str(), texts);
  out << "constexpr LibrarySection " << prefix << "Sections[] = {\n";
  for (std::size_t i = 0; i < sections.size(); ++i)
    out << "    {" << Quoted(sections[i].first) << ", {" << prefix << "Texts + " << at[i].first << ", "
        << at[i].second << "}},\n";
  out << "};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: IndexLibraryText <output.cpp>\n";
    return 2;
  }
  try {
    std::ostringstream out;
    out << "// Generated at build time from the carried library texts; do not edit.\n"
           "#include \"barcodebase/BarcodeLibraryIndex.h\"\n\n"
           "namespace mossgate {\nnamespace {\n\n";
    WriteIndex(out, "kFull", mossgate::CarriedLibraryText());
    WriteIndex(out, "kLegacy", mossgate::CarriedLegacyLibraryText());
    out << "}  // namespace\n\n"
           "std::string_view StrippedLibraryText() { return {kFullStripped, sizeof(kFullStripped) - 1}; }\n"
           "std::string_view StrippedLegacyLibraryText() { return {kLegacyStripped, sizeof(kLegacyStripped) - 1}; }\n"
           "std::span<const LibrarySection> LibrarySections() { return kFullSections; }\n"
           "std::span<const LibrarySection> LegacyLibrarySections() { return kLegacySections; }\n\n"
           "}  // namespace mossgate\n";
    const std::string target = argv[1];
    const std::string temporary = target + ".tmp";
    {
      std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
      file << out.str();
      if (!file.flush())
        throw std::runtime_error("cannot write " + temporary);
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0)
      throw std::runtime_error("cannot write " + target);
  } catch (const std::exception& e) {
    std::cerr << "IndexLibraryText: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
