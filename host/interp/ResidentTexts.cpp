/*
 * Finds kept texts inside a job with a rolling hash: Add files each text under the hash of its
 * first kWindow bytes, and CutFrom slides a window of that size along the job, comparing whole
 * texts only where a hash agrees. The indexes given out in Cut point into texts_, so entries are
 * appended and never moved or removed.
 */
#include "host/interp/ResidentTexts.h"

namespace host::interp {

namespace {

constexpr uint64_t kBase = 1099511628211ull;

uint64_t Power(uint64_t base, size_t n) {
  uint64_t p = 1;
  while (n--) p *= base;
  return p;
}

}  // namespace

uint64_t ResidentTexts::Hash(std::string_view s) {
  uint64_t h = 0;
  for (unsigned char c : s) h = h * kBase + c;
  return h;
}

void ResidentTexts::Add(std::string_view text) {
  if (text.size() < kMinLength) return;
  uint64_t const head = Hash(text.substr(0, kWindow));
  auto [first, last] = byHead_.equal_range(head);
  for (auto it = first; it != last; ++it)
    if (texts_[it->second].text == text) return;
  byHead_.emplace(head, texts_.size());
  texts_.push_back(Entry{std::string(text)});
}

void ResidentTexts::ForgetLoaded() {
  for (Entry& e : texts_) e.loaded = false;
}

bool ResidentTexts::CutFrom(std::string_view job, Cut* cut) const {
  cut->job.clear();
  cut->texts.clear();
  if (texts_.empty() || job.size() < kMinLength) return false;
  // The weight of the byte that leaves the window, kBase to the power 63. Overflow wraps modulo
  // 2^64 alike in Hash and in the rolling step, so both give the same value for the same bytes.
  static const uint64_t kTop = Power(kBase, kWindow - 1);
  size_t kept = 0;  // job[kept, i) is copied once a text is found after it
  size_t i = 0;
  uint64_t h = Hash(job.substr(0, kWindow));
  while (i + kWindow <= job.size()) {
    size_t found = SIZE_MAX;
    auto [first, last] = byHead_.equal_range(h);
    for (auto it = first; it != last && found == SIZE_MAX; ++it) {
      const Entry& e = texts_[it->second];
      // Equal hashes only nominate a text. Near the job's end substr returns a shorter piece,
      // which compares unequal.
      if (!e.refused && job.substr(i, e.text.size()) == e.text) found = it->second;
    }
    if (found != SIZE_MAX) {
      cut->job.append(job.substr(kept, i - kept));
      cut->job.push_back(' ');  // what stood on either side stays apart
      cut->texts.push_back(found);
      i += texts_[found].text.size();
      kept = i;
      if (i + kWindow <= job.size()) h = Hash(job.substr(i, kWindow));
      continue;
    }
    if (i + kWindow < job.size())
      h = (h - kTop * (unsigned char)job[i]) * kBase + (unsigned char)job[i + kWindow];
    ++i;
  }
  if (cut->texts.empty()) return false;
  cut->job.append(job.substr(kept));
  return true;
}

}  // namespace host::interp
