#pragma once
// The fonts behind the font manager: Ghostscript's 35 standard fonts, plus
// OCR-B when the interpreter has it. Tests may add families (for example one
// with unusable faces) and reset the list.
#include <string>
#include <vector>

#include "host/base/Types.h"
#include "host/objects/HostStart.h"

namespace host {

struct FontFaceInfo {
  std::string style;
  std::string postScriptName;
  int32 type = 1;  // IPMFont::FontType
};

struct FontFamilyInfo {
  std::string name;
  std::vector<FontFaceInfo> faces;
};

class HOST_API FontCatalog {
 public:
  static FontCatalog& Instance();

  // Families sorted by name (PMString order: by code units).
  const std::vector<FontFamilyInfo>& Families();
  const FontFamilyInfo* FindFamily(const std::string& name);
  // The family and face index of a PostScript name; false when unknown.
  bool FindPostScriptName(const std::string& psName, const FontFamilyInfo** family, int32* face);
  // "Helvetica"
  std::string DefaultPostScriptName() const { return "Helvetica"; }

  // Adds a family, or replaces the family of that name: fonts a test needs
  // that the interpreter does not have.
  void AddFamily(const FontFamilyInfo& family);
  void RemoveFamily(const std::string& name);
  // Back to the interpreter's fonts.
  void Reset();

 private:
  FontCatalog() = default;
  void Load();
  bool loaded_ = false;
  std::vector<FontFamilyInfo> families_;
};

}  // namespace host
