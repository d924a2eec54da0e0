/*
 * Turns error codes into text keys. A service fills its map from one tab-separated file on the
 * first query, and later queries read only the map. PMGetErrorString asks the providers of the
 * error string service in the order the application lists them and stops at the first that has the
 * code.
 */
#include "host/objects/CErrorStringService.h"

#include <fstream>

#include "host/objects/Application.h"
#include "host/objects/InterfacePtr.h"

namespace host {
std::filesystem::path ResourceDirOf(PluginID plugin);
}

CErrorStringService::CErrorStringService(IPMUnknown* boss, PluginID plugin, int32 table)
    : CPMUnknown<IErrorStringService>(boss), plugin_(plugin), table_(table) {}

void CErrorStringService::Load() {
  if (loaded_) return;
  // Set before the file is tried, so a missing folder or file is not looked for again and the map
  // stays empty.
  loaded_ = true;
  auto dir = host::ResourceDirOf(plugin_);
  if (dir.empty()) return;
  std::ifstream in(dir / ("errors-" + std::to_string(table_) + ".tsv"));
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    auto tab = line.find('\t');
    if (tab == std::string::npos) continue;
    try {
      // Base 0 lets the prefix choose the base: "0x10" and "16" both give 16.
      ErrorCode code = ErrorCode(std::stol(line.substr(0, tab), nullptr, 0));
      // When a code is repeated, the key of its last line stays.
      strings_[code] = PMString(line.substr(tab + 1));
    } catch (...) {
      // a line that is no number is skipped
    }
  }
}

bool16 CErrorStringService::HasUserErrorString(ErrorCode code) {
  Load();
  return strings_.count(code) ? kTrue : kFalse;
}

PMString CErrorStringService::GetUserErrorString(ErrorCode code) {
  Load();
  auto it = strings_.find(code);
  return it == strings_.end() ? PMString() : it->second;
}

namespace ErrorUtils {
PMString PMGetErrorString(ErrorCode code) {
  auto& app = host::Application::Instance();
  for (ClassID cls : app.ProvidersOf(kErrorStringService)) {
    InterfacePtr<IK2ServiceProvider> sp(app.QueryProvider(cls));
    InterfacePtr<IErrorStringService> s(sp, IID_IERRORSTRINGSERVICE);
    if (s && s->HasUserErrorString(code)) return s->GetUserErrorString(code);
  }
  return PMString();
}
}  // namespace ErrorUtils
