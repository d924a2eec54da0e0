#pragma once
// Writes pattern records byte by byte in the stored form, independently of the
// record's own ReadWrite, so that tests can build records as older releases
// stored them, or corrupt ones.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "values/TslMgrPatternData.h"

namespace persist_test {

struct OldParam {
  std::string name = "";
  int32_t number = 0;
  int32_t type = 11;
  std::string value = "";
  int32_t nameState = 0;  // a key
  uint32_t swatch = 0;
};

struct OldRecord {
  std::string file;
  std::string name;
  int32_t nameState = 0;  // a key
  std::string templateText = "% stored template\n";
  std::string workingText = "% stored template\n";
  bool linked = true;
  double width = 144.5;
  double height = 72.25;
  bool valuesInFileName = false;
  std::vector<int32_t> fileNameParams{1};
  std::vector<OldParam> params;
  // Counts written in place of the true ones.
  std::optional<int32_t> templateCount, fileNameCount, paramCount;
};

std::vector<unsigned char> WriteRecord(OldRecord const& record);

// Reads a record at the given version pair into a fresh pattern.
TslMgrPatternData ReadRecord(std::vector<unsigned char> bytes, int32_t major, int32_t minor, bool* bad = nullptr);

// Parameters numbered by their place, from 1.
std::vector<OldParam> Numbered(std::vector<OldParam> params);

}  // namespace persist_test
