#pragma once
// Texts of definitions that the interpreter keeps loaded (a barcode
// library's resource sections): found in a job by their exact text and cut
// out of it, so that each is run once per interpreter process instead of in
// every job.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host::interp {

class ResidentTexts {
 public:
  // Texts shorter than this are not worth finding.
  static constexpr size_t kMinLength = 128;

  // Adds a text (once; a shorter one is ignored).
  void Add(std::string_view text);

  struct Cut {
    std::string job;             // the job without the texts it carried
    std::vector<size_t> texts;   // the texts cut out, in the job's order
  };
  // Cuts every added text that the job carries (not overlapping, first
  // found first) and that is not refused; false when it carries none.
  bool CutFrom(std::string_view job, Cut* cut) const;

  const std::string& Text(size_t i) const { return texts_[i].text; }
  bool IsLoaded(size_t i) const { return texts_[i].loaded; }
  void SetLoaded(size_t i) { texts_[i].loaded = true; }
  // A text that failed to load is never cut out again.
  void Refuse(size_t i) { texts_[i].refused = true; }
  // A new interpreter process has nothing loaded.
  void ForgetLoaded();

 private:
  struct Entry {
    std::string text;
    bool loaded = false;
    bool refused = false;
  };
  static constexpr size_t kWindow = 64;  // texts are found by the hash of their first bytes
  static uint64_t Hash(std::string_view s);
  std::vector<Entry> texts_;
  std::unordered_multimap<uint64_t, size_t> byHead_;
};

}  // namespace host::interp
