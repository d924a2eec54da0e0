#include "host/model/SnapshotBytes.h"

#include <cstring>
#include <mutex>
#include <unordered_map>

namespace host {

namespace {

// Chunk ends fall where the rolling hash of the last bytes has its low bits
// clear: about every kMinChunk + 1 KiB, never shorter or longer than the bounds,
// so an insertion moves only the chunk ends near it.
constexpr size_t kMinChunk = 256;
constexpr size_t kMaxChunk = 8192;
constexpr uint64_t kEndMask = (uint64_t(1) << 10) - 1;
constexpr size_t kHashWindow = 64;
static_assert(kMinChunk >= kHashWindow);

struct Gear {
  uint64_t value[256];
  Gear() {
    uint64_t x = 0x9E3779B97F4A7C15ull;  // splitmix64: any fixed random table does
    for (uint64_t& v : value) {
      x += 0x9E3779B97F4A7C15ull;
      uint64_t z = x;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      v = z ^ (z >> 31);
    }
  }
};

const Gear& GearTable() {
  static const Gear gear;
  return gear;
}

// Eight bytes a step: chunks are hashed once per snapshot, on every undoable change.
uint64_t HashOf(const uchar* p, size_t n) {
  uint64_t h = 1469598103934665603ull ^ n;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t word;
    std::memcpy(&word, p + i, 8);
    h = (h ^ word) * 1099511628211ull;
    h ^= h >> 29;
  }
  for (; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

// Chunks by content, shared while anyone holds them.
class Pool {
 public:
  // The chunk of these bytes; one cut by the rule (not by the end of its
  // bytes) is also found by its start from then on.
  std::shared_ptr<const std::vector<uchar>> Intern(const uchar* p, size_t n, bool byRule) {
    uint64_t const h = HashOf(p, n);
    std::lock_guard<std::mutex> lock(mutex_);
    auto [it, last] = chunks_.equal_range(h);
    while (it != last) {
      std::shared_ptr<const std::vector<uchar>> c = it->second.lock();
      // A chunk let go is forgotten where it is met: the same bytes made and
      // let go again and again would otherwise pile up under one hash until
      // the next sweep, and every look for them would walk the pile.
      if (!c) {
        it = chunks_.erase(it);
        continue;
      }
      if (c->size() == n && std::memcmp(c->data(), p, n) == 0) return c;
      ++it;
    }
    auto made = std::make_shared<const std::vector<uchar>>(p, p + n);
    chunks_.emplace(h, made);
    if (byRule && n >= kMinChunk) {
      // One chunk per start: many differ only after their first bytes (the
      // head of every placed file), and any one that matches serves.
      std::weak_ptr<const std::vector<uchar>>& slot = starts_[HashOf(p, kMinChunk)];
      if (slot.expired()) slot = made;
    }
    if (chunks_.size() >= sweepAt_) Sweep();
    return made;
  }

  // A chunk cut by the rule whose bytes stand at p (n of them left): cutting
  // at p would end where that chunk ends, since an end depends only on the
  // bytes from the chunk's start to it. Null when there is none.
  std::shared_ptr<const std::vector<uchar>> Known(const uchar* p, size_t n) {
    uint64_t const h = HashOf(p, kMinChunk);
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = starts_.find(h);
    if (it == starts_.end()) return nullptr;
    std::shared_ptr<const std::vector<uchar>> c = it->second.lock();
    if (c && c->size() <= n && std::memcmp(c->data(), p, c->size()) == 0) return c;
    return nullptr;
  }

 private:
  // Forgets chunks nobody holds any more.
  void Sweep() {
    for (auto it = chunks_.begin(); it != chunks_.end();) it = it->second.expired() ? chunks_.erase(it) : std::next(it);
    for (auto it = starts_.begin(); it != starts_.end();) it = it->second.expired() ? starts_.erase(it) : std::next(it);
    sweepAt_ = std::max<size_t>(1024, chunks_.size() * 2);
  }
  std::mutex mutex_;
  std::unordered_multimap<uint64_t, std::weak_ptr<const std::vector<uchar>>> chunks_;
  std::unordered_map<uint64_t, std::weak_ptr<const std::vector<uchar>>> starts_;  // by their first kMinChunk bytes
  size_t sweepAt_ = 1024;
};

Pool& ChunkPool() {
  static Pool* pool = new Pool;  // outlives every static that holds snapshots
  return *pool;
}

}  // namespace

SnapshotBytes::SnapshotBytes(const std::vector<uchar>& bytes) : SnapshotBytes(bytes.data(), bytes.size()) {}

SnapshotBytes::SnapshotBytes(const uchar* p, size_t n) : size_(n) {
  const uint64_t* gear = GearTable().value;
  size_t start = 0;
  while (start < n) {
    // Bytes met before (the library text of every placed file) are found
    // by their start instead of hashed byte by byte again.
    if (n - start > kMinChunk) {
      if (auto known = ChunkPool().Known(p + start, n - start)) {
        start += known->size();
        chunks_.push_back(std::move(known));
        continue;
      }
    }
    size_t end = std::min(n, start + kMaxChunk);
    bool byRule = end < n;
    if (n - start > kMinChunk) {
      // The hash holds only its last 64 bytes (each step shifts one bit
      // out), so it starts that far before the first place a chunk may end.
      // No end before kMinChunk: the first bytes only fill the hash.
      uint64_t h = 0;
      size_t i = start + kMinChunk - kHashWindow;
      for (; i + 1 < start + kMinChunk; ++i) h = (h << 1) + gear[p[i]];
      for (; i < end; ++i) {
        h = (h << 1) + gear[p[i]];
        if ((h & kEndMask) == 0) {
          end = i + 1;
          byRule = true;
          break;
        }
      }
    }
    chunks_.push_back(ChunkPool().Intern(p + start, end - start, byRule));
    start = end;
  }
}

SnapshotBytes SnapshotBytes::FromChunks(std::vector<std::shared_ptr<const Chunk>> chunks) {
  SnapshotBytes s;
  std::erase_if(chunks, [](const auto& c) { return !c || c->empty(); });
  for (const auto& c : chunks) s.size_ += c->size();
  s.chunks_ = std::move(chunks);
  return s;
}

std::string SnapshotBytes::String() const {
  std::string out;
  out.reserve(size_);
  for (const auto& c : chunks_) out.append(reinterpret_cast<const char*>(c->data()), c->size());
  return out;
}

std::vector<uchar> SnapshotBytes::Bytes() const {
  std::vector<uchar> out;
  out.reserve(size_);
  for (const auto& c : chunks_) out.insert(out.end(), c->begin(), c->end());
  return out;
}

size_t SnapshotBytes::MemoryBytes(std::set<const void*>* seen) const {
  size_t bytes = chunks_.capacity() * sizeof(chunks_[0]);
  for (const auto& c : chunks_)
    if (seen->insert(c.get()).second) bytes += c->capacity() + sizeof(*c) + 32;  // with its control block
  return bytes;
}

std::shared_ptr<ChunkedText> ChunkedText::Make(std::string text) {
  return std::make_shared<ChunkedText>(std::move(text));
}

const SnapshotBytes& ChunkedText::Chunks() {
  std::lock_guard<std::mutex> lock(cutting_);
  if (!chunks_)
    chunks_ = std::make_shared<const SnapshotBytes>(reinterpret_cast<const uchar*>(text.data()), text.size());
  return *chunks_;
}

void SnapshotWriter::XferBytes(uchar* buf, int32 count) {
  if (count > 0) piece_.insert(piece_.end(), buf, buf + count);
}

void SnapshotWriter::EndPiece() {
  if (piece_.empty()) return;
  SnapshotBytes const cut(piece_);
  chunks_.insert(chunks_.end(), cut.Chunks().begin(), cut.Chunks().end());
  piece_.clear();
}

void SnapshotWriter::XferChunks(const SnapshotBytes& bytes) {
  EndPiece();
  chunks_.insert(chunks_.end(), bytes.Chunks().begin(), bytes.Chunks().end());
}

SnapshotBytes SnapshotWriter::Take() {
  EndPiece();
  return SnapshotBytes::FromChunks(std::move(chunks_));
}

}  // namespace host
