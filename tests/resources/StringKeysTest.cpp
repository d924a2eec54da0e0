// Every string key that a deliverable's code names has a text in its string
// tables (or the core's, which is loaded beside every other deliverable), and
// every error code of the core has a text through the host's error strings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "host/base/ErrorUtils.h"
#include "host/base/PMString.h"
#include "host/base/StringTable.h"
#include "host/objects/Application.h"
#include "host/objects/CErrorStringService.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = TESSALY_SOURCE_DIR;
constexpr const char* kCore = "OrvaneTessalyModel";

struct Deliverable {
  const char* name;
  std::vector<const char*> folders;  // its own code and the libraries linked into it
};

void PrintTo(const Deliverable& d, std::ostream* os) { *os << d.name; }

const Deliverable kDeliverables[] = {
    {"OrvaneTessalyModel", {"core", "patterndata"}},
    {"OrvaneStavix", {"linearbarcodes", "barcodebase", "patterndata"}},
    {"OrvaneStavix2DModel", {"barcodes2d", "barcodebase", "patterndata"}},
    {"OrvaneQuiltra", {"decorative", "patterndata"}},
    {"OrvaneTessalyGUI", {"panel"}},
};

// Key-shaped texts that are never shown: English sides of the table of names
// that older releases stored, turned into other keys when read.
const std::set<std::string> kNeverShown = {"0xA9B00kBarcodeStartSeqC128Name"};

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Key literal -> first file that names it.
std::map<std::string, std::string> KeysInCode(const Deliverable& d) {
  static const std::regex key(R"re("(0x[0-9A-Fa-f]+[A-Za-z0-9_]*k[A-Za-z0-9_]+)")re");
  std::map<std::string, std::string> keys;
  for (const char* folder : d.folders)
    for (const auto& e : fs::recursive_directory_iterator(kSource / folder)) {
      auto ext = e.path().extension();
      if (ext != ".cpp" && ext != ".h" && ext != ".inc") continue;
      std::string text = ReadFile(e.path());
      for (std::sregex_iterator it(text.begin(), text.end(), key), end; it != end; ++it)
        keys.emplace((*it)[1].str(), fs::relative(e.path(), kSource).string());
    }
  return keys;
}

void LoadStringTables(host::StringTables& tables, const char* deliverable) {
  for (const auto& e : fs::directory_iterator(kSource / "resources" / deliverable)) {
    if (e.path().filename().string().rfind("strings", 0) == 0) {
      ASSERT_TRUE(tables.LoadFile(e.path())) << e.path();
    }
  }
}

class StringKeys : public ::testing::TestWithParam<Deliverable> {};

TEST_P(StringKeys, EveryKeyTheCodeNamesHasAText) {
  const Deliverable& d = GetParam();
  host::StringTables tables;
  LoadStringTables(tables, d.name);
  LoadStringTables(tables, kCore);
  auto keys = KeysInCode(d);
  for (const auto& [k, file] : keys) {
    if (kNeverShown.count(k)) continue;
    const std::string* text = tables.Find(k);
    EXPECT_TRUE(text && !text->empty()) << k << " (named in " << file << ") has no text";
  }
}

INSTANTIATE_TEST_SUITE_P(Deliverables, StringKeys, ::testing::ValuesIn(kDeliverables),
                         [](const auto& info) { return std::string(info.param.name); });

// The codes the core returns in its own number space (script access, presets, fonts).
const ErrorCode kCoreErrors[] = {0xA9B00, 0xA9B01, 0xA9B02, 0xA9B03, 0xA9B04, 0xA9B05,
                                 0xA9B06, 0xA9B07, 0xA9B0A, 0xA9B0B, 0xA9B0C};

TEST(ErrorStrings, EveryCoreErrorCodeHasAText) {
  auto& app = host::Application::Instance();
  app.LoadPlugIns(TESSALY_PLUGIN_DIR, TESSALY_RESOURCE_DIR);
  app.Startup();
  for (ErrorCode code : kCoreErrors) {
    PMString key = ErrorUtils::PMGetErrorString(code);
    ASSERT_FALSE(key.IsEmpty()) << std::hex << code << " has no error string";
    std::string shown = key.GetUTF8String();
    key.Translate();
    EXPECT_NE(key.GetUTF8String(), shown) << std::hex << code << ": " << shown << " has no text";
  }
  EXPECT_TRUE(ErrorUtils::PMGetErrorString(0xA9B7F).IsEmpty());
  app.Shutdown();
}

}  // namespace
