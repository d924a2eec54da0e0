#pragma once
// Immutable bytes (a stored object's image kept for undo and rollback, the
// file a placed graphic holds): cut into chunks at places chosen by their
// content, and each chunk shared with every equal chunk kept anywhere else.
// Images of the same record before and after a change, records that hold the
// same pattern text, and placed files that carry the same library text then
// share what they have in common instead of each holding a copy; every chunk
// is exactly its size. Nothing ever changes a chunk: a change makes new bytes.
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "host/base/IDs.h"
#include "host/base/Types.h"
#include "host/model/IPMStream.h"

namespace host {

class HOST_API SnapshotBytes {
 public:
  SnapshotBytes() = default;
  SnapshotBytes(const std::vector<uchar>& bytes);  // NOLINT: stands for its bytes
  SnapshotBytes(const uchar* bytes, size_t size);
  using Chunk = std::vector<uchar>;
  // The bytes of the chunks one after the other, the chunks held as they are
  // (a record that keeps its own image in chunks shares them with it).
  static SnapshotBytes FromChunks(std::vector<std::shared_ptr<const Chunk>> chunks);

  bool operator==(const std::vector<uchar>& bytes) const { return size_ == bytes.size() && Bytes() == bytes; }

  std::vector<uchar> Bytes() const;
  // The bytes as text (a placed file's PostScript).
  std::string String() const;
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // A view of the bytes, chunk by chunk in order (none empty).
  const std::vector<std::shared_ptr<const Chunk>>& Chunks() const { return chunks_; }
  // The bytes held by chunks not yet in seen (which receives them), plus this one's own.
  size_t MemoryBytes(std::set<const void*>* seen) const;

 private:
  std::vector<std::shared_ptr<const Chunk>> chunks_;
  size_t size_ = 0;
};

// A text that keeps its chunks once cut: a text shared by many records (a
// pattern's library text) is cut once for all their images. Made by Make, so
// that its shared block belongs to the host, which outlives every plug-in
// that holds one.
class HOST_API ChunkedText {
 public:
  explicit ChunkedText(std::string t) : text(std::move(t)) {}
  static std::shared_ptr<ChunkedText> Make(std::string text);
  std::string text;  // changed only after Changed()
  // The text as chunks, cut on first need.
  const SnapshotBytes& Chunks();
  // Drops the chunks: the text is about to change.
  void Changed() { chunks_.reset(); }

 private:
  std::mutex cutting_;
  std::shared_ptr<const SnapshotBytes> chunks_;
};

// A writing stream that makes an image: what is written goes into chunks as
// usual, and bytes already held in chunks (a long text kept chunked) go in as
// those very chunks, shared instead of cut again.
class HOST_API SnapshotWriter : public IPMStream {
 public:
  bool16 IsReading() const override { return kFalse; }
  void XferBytes(uchar* buf, int32 count) override;
  uint64_t Remaining() const override { return 0; }
  void XferChunks(const SnapshotBytes& bytes);
  SnapshotBytes Take();

 private:
  void EndPiece();
  std::vector<uchar> piece_;
  std::vector<std::shared_ptr<const SnapshotBytes::Chunk>> chunks_;
};

// A persistent implementation whose image for undo costs less to make than
// writing its record whole: Snapshot gives exactly the bytes ReadWrite writes.
class HOST_API SnapshotSource {
 public:
  virtual ~SnapshotSource() = default;
  virtual SnapshotBytes Snapshot(ImplementationID impl) const = 0;
};

}  // namespace host
