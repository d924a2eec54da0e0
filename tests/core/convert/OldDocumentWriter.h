#pragma once
// Writes the core's records as releases 1.3 and 2.0 stored them, and real
// documents of the host whose frames hold such records and that claim the
// older format of the core.
#include <optional>
#include <string>
#include <vector>

#include "host/base/IDFile.h"
#include "host/model/DataBase.h"

namespace convert_test {

using Bytes = std::vector<uchar>;

struct OldParam {
  std::string name;  // an English display name, as those releases stored it
  int32 type = 11;
  std::string value;
  int32 number = 0;
  // Stored by format 1.3 only.
  double minimum = 0, maximum = 1000;
  int32 widgetFlags = -1, maxChars = -1, minChars = 0;
  std::vector<std::string> choices{};
};

struct OldPattern {
  int32 major = 1, minor = 3;  // the record's data version
  std::string name;             // an English display name
  std::string file = "/old/cache/pattern.eps";
  std::vector<std::string> templateChunks{"%!PS-Adobe-3.0 EPSF-3.0\n", "% stored template\n"};
  bool linked = true;
  double width = 144, height = 72;
  std::vector<OldParam> params;
  // Damage: written in place of the true counts.
  std::optional<std::string> chunkCountText;
  std::optional<int32> paramCount, choiceCount, templateBytes;
  size_t cutAt = 0;  // keep only this many bytes of the record (0: all)
};

// The stored record of the pattern data on a frame: version pair, then the pattern.
Bytes PageItemRecord1_3(const OldPattern& p);
Bytes PageItemRecord2_0(const OldPattern& p);
// The stored record of a preset of format 2.0: version pair, name, pattern.
Bytes PresetRecord2_0(const std::string& presetName, const OldPattern& p);

struct OldFrame {
  Bytes record;          // empty: a frame without pattern data
  bool artwork = true;   // a placed EPS graphic inside the frame
};

struct OldPreset {
  std::string name;  // the name in the document's preset table; the record should carry it too
  Bytes record;
};

// A document file whose frames (in order) hold the records, and whose
// workspace holds the presets, claiming the core's stored format `format`.
// Returns the frames' UIDs.
std::vector<UID> WriteOldDocument(const IDFile& file, host::FormatVersion format, const std::vector<OldFrame>& frames,
                                  const std::vector<OldPreset>& presets = {});

}  // namespace convert_test
