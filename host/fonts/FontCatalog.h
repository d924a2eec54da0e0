#pragma once
// The fonts behind the font manager: Ghostscript's 35 standard fonts, plus
// OCR-B when the interpreter has it. Whether it has OCR-B is asked once (the
// answer kept in the cache folder for the next start), and only when a font
// is needed that the standard ones are not, or at the end of a run that drew
// (the interpreter runs then anyway): listing the families takes the kept
// answer or none, so a start never waits on the interpreter.
// Tests may add families (for example one with unusable faces) and reset the list.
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

  // Families sorted by name (PMString order: by code units), the interpreter
  // asked about OCR-B when no kept answer says.
  const std::vector<FontFamilyInfo>& Families();
  // The same without asking: OCR-B only when the kept answer names it.
  const std::vector<FontFamilyInfo>& KnownFamilies();
  // Asks the interpreter now unless its answer is known.
  void Complete();
  // The same only when the interpreter is running already.
  void CompleteWhileInterpreterRuns();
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
  const FontFamilyInfo* Find(const std::string& name) const;
  bool loaded_ = false;
  bool complete_ = false;  // OCR-B's presence is known
  std::string key_;
  std::vector<FontFamilyInfo> families_;
};

}  // namespace host
