#pragma once
// The carried library texts as the build step stripped them, and every
// section of each cut and compacted at build time (by the functions of
// BarcodeLibraryCutting.h), sorted by name: a provider looks sections up
// instead of cutting them when it starts.
#include <algorithm>
#include <span>
#include <string>
#include <string_view>

namespace mossgate {

struct LibrarySection {
  std::string_view name;  // "ENCODER ean13"
  std::string_view text;  // as CutLibrarySection gives it
};

std::string_view StrippedLibraryText();
std::string_view StrippedLegacyLibraryText();
std::span<const LibrarySection> LibrarySections();
std::span<const LibrarySection> LegacyLibrarySections();

// The text of the named section; nullptr when there is none.
inline const std::string_view* FindLibrarySection(std::span<const LibrarySection> sections, std::string_view name) {
  auto it = std::lower_bound(sections.begin(), sections.end(), name,
                             [](const LibrarySection& s, std::string_view n) { return s.name < n; });
  return it != sections.end() && it->name == name ? &it->text : nullptr;
}

}  // namespace mossgate
