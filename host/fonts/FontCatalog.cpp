#include "host/fonts/FontCatalog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/interp/Interpreter.h"
#include "host/place/FileUtils.h"

namespace host {

namespace {

// Ghostscript's standard fonts (the 35 base fonts of PostScript printers).
std::vector<FontFamilyInfo> StandardFamilies() {
  return {
      {"AvantGarde",
       {{"Book", "AvantGarde-Book"}, {"Book Oblique", "AvantGarde-BookOblique"}, {"Demi", "AvantGarde-Demi"},
        {"Demi Oblique", "AvantGarde-DemiOblique"}}},
      {"Bookman",
       {{"Light", "Bookman-Light"}, {"Light Italic", "Bookman-LightItalic"}, {"Demi", "Bookman-Demi"},
        {"Demi Italic", "Bookman-DemiItalic"}}},
      {"Courier",
       {{"Regular", "Courier"}, {"Oblique", "Courier-Oblique"}, {"Bold", "Courier-Bold"},
        {"Bold Oblique", "Courier-BoldOblique"}}},
      {"Helvetica",
       {{"Regular", "Helvetica"}, {"Oblique", "Helvetica-Oblique"}, {"Bold", "Helvetica-Bold"},
        {"Bold Oblique", "Helvetica-BoldOblique"}}},
      {"Helvetica Narrow",
       {{"Regular", "Helvetica-Narrow"}, {"Oblique", "Helvetica-Narrow-Oblique"}, {"Bold", "Helvetica-Narrow-Bold"},
        {"Bold Oblique", "Helvetica-Narrow-BoldOblique"}}},
      {"New Century Schoolbook",
       {{"Roman", "NewCenturySchlbk-Roman"}, {"Italic", "NewCenturySchlbk-Italic"}, {"Bold", "NewCenturySchlbk-Bold"},
        {"Bold Italic", "NewCenturySchlbk-BoldItalic"}}},
      {"Palatino",
       {{"Roman", "Palatino-Roman"}, {"Italic", "Palatino-Italic"}, {"Bold", "Palatino-Bold"},
        {"Bold Italic", "Palatino-BoldItalic"}}},
      {"Symbol", {{"Regular", "Symbol"}}},
      {"Times",
       {{"Roman", "Times-Roman"}, {"Italic", "Times-Italic"}, {"Bold", "Times-Bold"},
        {"Bold Italic", "Times-BoldItalic"}}},
      {"Zapf Chancery", {{"Medium Italic", "ZapfChancery-MediumItalic"}}},
      {"Zapf Dingbats", {{"Regular", "ZapfDingbats"}}},
  };
}

// What the interpreter's answer about its fonts depends on: the Ghostscript
// found on the path, its font settings and the folders fonts are installed in.
std::string InterpreterFontsKey() {
  std::string key = "fonts 1";
  auto stamp = [&key](const std::string& path) {
    struct stat st {};
    key += "\n" + path;
    if (stat(path.c_str(), &st) == 0)
      key += " " + std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
             std::to_string(st.st_mtim.tv_nsec);
  };
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "";
  for (size_t at = 0; at <= dirs.size();) {
    size_t end = std::min(dirs.find(':', at), dirs.size());
    std::string gs = (end > at ? dirs.substr(at, end - at) : std::string(".")) + "/gs";
    if (access(gs.c_str(), X_OK) == 0) {
      stamp(gs);
      break;
    }
    at = end + 1;
  }
  for (const char* var : {"GS_LIB", "GS_FONTPATH", "HOME", "XDG_DATA_HOME"}) {
    const char* v = std::getenv(var);
    key += std::string("\n") + var + "=" + (v ? v : "");
  }
  for (const char* dir : {"/usr/share/fonts", "/usr/local/share/fonts", "/var/cache/fontconfig", "/usr/share/ghostscript",
                          "/etc/ghostscript", "/var/lib/ghostscript", "/etc/fonts"})
    stamp(dir);
  if (const char* home = std::getenv("HOME")) {
    stamp(std::string(home) + "/.fonts");
    stamp(std::string(home) + "/.local/share/fonts");
  }
  return key;
}

// The interpreter's answer, kept in the cache folder: asking means starting
// the interpreter, which costs more than the rest of starting up.
std::filesystem::path FontsCacheFile() {
  IDFile folder;
  if (!FileUtils::GetAppLocalCachedDataFolder(&folder)) return {};
  return folder / "interpreter-fonts.txt";
}

// A PostScript font name as the interpreter's font resources spell them: it
// goes into the EPS as a name, so nothing that could end or leave it.
bool IsFontName(const std::string& name) {
  if (name.size() > 127) return false;
  return std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '+';
  });
}

// The file is outside input like any other: an answer that is no font name is
// not taken, and the interpreter is asked again.
bool ReadCachedOcrB(const std::string& key, std::string* name) {
  std::filesystem::path file = FontsCacheFile();
  if (file.empty()) return false;
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string content = text.str();
  if (!in.good() && !in.eof()) return false;
  if (content.size() <= key.size() + 2 || content.compare(0, key.size(), key) != 0 ||
      content.compare(key.size(), 2, "\n\n") != 0)
    return false;
  std::string cached = content.substr(key.size() + 2);
  if (!cached.empty() && cached.back() == '\n') cached.pop_back();
  if (!IsFontName(cached)) return false;
  *name = cached;
  return true;
}

void CacheOcrB(const std::string& key, const std::string& name) {
  std::filesystem::path file = FontsCacheFile();
  if (file.empty()) return;
  // A name of its own, made by the system and opened exclusively: a planted
  // file or symbolic link in a shared cache folder is never written through.
  std::string temporary = file.string() + ".XXXXXX";
  int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return;
  const std::string text = key + "\n\n" + name + "\n";
  bool ok = true;
  for (size_t done = 0; ok && done < text.size();) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += size_t(n);
  }
  ok = close(fd) == 0 && ok;
  std::error_code ec;
  if (ok) std::filesystem::rename(temporary, file, ec);
  if (!ok || ec) std::filesystem::remove(temporary, ec);
}

// OCR-B under one of its usual PostScript names, when the interpreter has it:
// the kept answer, without asking; false when there is none to take.
bool AddKeptOcrB(const std::string& key, std::vector<FontFamilyInfo>* families) {
  std::string name;
  if (!ReadCachedOcrB(key, &name)) return false;
  if (!name.empty()) families->push_back({"OCR-B", {{"Regular", name}}});
  return true;
}

// The interpreter's own answer, kept for the next start.
void AskForOcrB(const std::string& key, std::vector<FontFamilyInfo>* families) {
  InterpreterResult r = Interpreter::Instance().Run(
      "[/OCRB /OCR-B /OCRB10PitchBT-Regular] { dup /Font resourcestatus { pop pop =only exit } { pop } ifelse } forall",
      5);
  // An interpreter that could not answer is asked again next time.
  if (!r.ok) return;
  std::string name;
  if (IsFontName(r.output)) name = r.output;
  CacheOcrB(key, name);
  if (!name.empty()) families->push_back({"OCR-B", {{"Regular", name}}});
}

void Sort(std::vector<FontFamilyInfo>* families) {
  std::sort(families->begin(), families->end(),
            [](const FontFamilyInfo& a, const FontFamilyInfo& b) { return a.name < b.name; });
}

}  // namespace

FontCatalog& FontCatalog::Instance() {
  static FontCatalog catalog;
  return catalog;
}

void FontCatalog::Load() {
  if (loaded_) return;
  loaded_ = true;
  families_ = StandardFamilies();
  key_ = InterpreterFontsKey();
  complete_ = AddKeptOcrB(key_, &families_);
  Sort(&families_);
}

void FontCatalog::Complete() {
  Load();
  if (complete_) return;
  complete_ = true;
  AskForOcrB(key_, &families_);
  Sort(&families_);
}

void FontCatalog::CompleteWhileInterpreterRuns() {
  Load();
  if (!complete_ && Interpreter::Instance().ProcessId() != 0) Complete();
}

const std::vector<FontFamilyInfo>& FontCatalog::Families() {
  Complete();
  return families_;
}

const std::vector<FontFamilyInfo>& FontCatalog::KnownFamilies() {
  Load();
  return families_;
}

const FontFamilyInfo* FontCatalog::Find(const std::string& name) const {
  for (const auto& f : families_)
    if (f.name == name) return &f;
  return nullptr;
}

const FontFamilyInfo* FontCatalog::FindFamily(const std::string& name) {
  Load();
  if (const FontFamilyInfo* f = Find(name); f || complete_) return f;
  Complete();
  return Find(name);
}

bool FontCatalog::FindPostScriptName(const std::string& psName, const FontFamilyInfo** family, int32* face) {
  Load();
  for (bool asked = complete_;; asked = true) {
    for (const auto& f : families_)
      for (size_t i = 0; i < f.faces.size(); ++i)
        if (f.faces[i].postScriptName == psName) {
          if (family) *family = &f;
          if (face) *face = int32(i);
          return true;
        }
    if (asked) return false;
    Complete();
  }
}

void FontCatalog::AddFamily(const FontFamilyInfo& family) {
  Complete();
  RemoveFamily(family.name);
  families_.push_back(family);
  Sort(&families_);
}

void FontCatalog::RemoveFamily(const std::string& name) {
  Complete();
  families_.erase(std::remove_if(families_.begin(), families_.end(),
                                 [&](const FontFamilyInfo& f) { return f.name == name; }),
                  families_.end());
}

void FontCatalog::Reset() {
  loaded_ = false;
  complete_ = false;
  families_.clear();
}

}  // namespace host
