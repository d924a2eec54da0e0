#include "FontCatalog.h"

#include <algorithm>

#include "host/interp/Interpreter.h"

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

// OCR-B under one of its usual PostScript names, when the interpreter has it.
void AddOcrB(std::vector<FontFamilyInfo>* families) {
  InterpreterResult r = Interpreter::Instance().Run(
      "[/OCRB /OCR-B /OCRB10PitchBT-Regular] { dup /Font resourcestatus { pop pop =only exit } { pop } ifelse } forall",
      5);
  if (r.ok && !r.output.empty() && r.output.find_first_of(" \n") == std::string::npos)
    families->push_back({"OCR-B", {{"Regular", r.output}}});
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
  AddOcrB(&families_);
  Sort(&families_);
}

const std::vector<FontFamilyInfo>& FontCatalog::Families() {
  Load();
  return families_;
}

const FontFamilyInfo* FontCatalog::FindFamily(const std::string& name) {
  Load();
  for (const auto& f : families_)
    if (f.name == name) return &f;
  return nullptr;
}

bool FontCatalog::FindPostScriptName(const std::string& psName, const FontFamilyInfo** family, int32* face) {
  Load();
  for (const auto& f : families_)
    for (size_t i = 0; i < f.faces.size(); ++i)
      if (f.faces[i].postScriptName == psName) {
        if (family) *family = &f;
        if (face) *face = int32(i);
        return true;
      }
  return false;
}

void FontCatalog::AddFamily(const FontFamilyInfo& family) {
  Load();
  RemoveFamily(family.name);
  families_.push_back(family);
  Sort(&families_);
}

void FontCatalog::RemoveFamily(const std::string& name) {
  Load();
  families_.erase(std::remove_if(families_.begin(), families_.end(),
                                 [&](const FontFamilyInfo& f) { return f.name == name; }),
                  families_.end());
}

void FontCatalog::Reset() {
  loaded_ = false;
  families_.clear();
}

}  // namespace host
