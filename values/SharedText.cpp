#include "values/SharedText.h"

#include <functional>
#include <mutex>
#include <string_view>
#include <unordered_map>

namespace {

// Texts shorter than this are copied rather than looked up.
constexpr std::size_t kInternFrom = 1024;

// Long texts by content, shared while anyone holds them.
class Pool {
 public:
  std::shared_ptr<host::ChunkedText> Intern(std::string text) {
    std::size_t const h = std::hash<std::string_view>{}(text);
    std::lock_guard<std::mutex> lock(mutex_);
    auto [first, last] = texts_.equal_range(h);
    for (auto it = first; it != last; ++it)
      if (auto held = it->second.lock(); held && held->text == text) return held;
    auto made = host::ChunkedText::Make(std::move(text));
    texts_.emplace(h, made);
    if (texts_.size() >= sweepAt_) Sweep();
    return made;
  }

 private:
  void Sweep() {
    for (auto it = texts_.begin(); it != texts_.end();) it = it->second.expired() ? texts_.erase(it) : std::next(it);
    sweepAt_ = std::max<std::size_t>(256, texts_.size() * 2);
  }
  std::mutex mutex_;
  std::unordered_multimap<std::size_t, std::weak_ptr<host::ChunkedText>> texts_;
  std::size_t sweepAt_ = 256;
};

Pool& Texts() {
  // Destroyed with its plug-in: a text destroyed later needs no pool, it holds
  // its own share, and the pool only looks on (weak references).
  static Pool pool;
  return pool;
}

}  // namespace

const std::string& SharedText::Empty() {
  static const std::string empty;
  return empty;
}

SharedText SharedText::Interned(std::string text) {
  SharedText t;
  if (text.size() < kInternFrom) t.Assign(std::move(text));
  else t.text_ = Texts().Intern(std::move(text));
  return t;
}

std::string& SharedText::Edit() {
  if (!text_) text_ = host::ChunkedText::Make(std::string());
  else if (text_.use_count() > 1) text_ = host::ChunkedText::Make(text_->text);
  else text_->Changed();
  return text_->text;
}

const host::SnapshotBytes& SharedText::Chunks() const {
  static const host::SnapshotBytes none;
  return text_ ? text_->Chunks() : none;
}
