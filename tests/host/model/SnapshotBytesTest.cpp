// Undo images kept in shared chunks: each gives back exactly its bytes, and
// images that hold the same long text share it.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "host/model/SnapshotBytes.h"

namespace {

std::vector<uchar> RandomBytes(size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::vector<uchar> v(n);
  for (uchar& c : v) c = uchar(gen());
  return v;
}

TEST(SnapshotBytes, GivesBackExactlyItsBytes) {
  const std::vector<uchar> text(20000, 'a');
  for (const std::vector<uchar>& bytes :
       {std::vector<uchar>{}, std::vector<uchar>{0, 255, 7}, RandomBytes(256, 1), RandomBytes(257, 2),
        RandomBytes(70000, 3), text}) {
    const host::SnapshotBytes kept(bytes);
    EXPECT_EQ(kept.size(), bytes.size());
    EXPECT_TRUE(kept.Bytes() == bytes) << bytes.size();
    EXPECT_TRUE(kept == bytes);
  }
}

TEST(SnapshotBytes, ImagesShareTheTextTheyHaveInCommon) {
  // Two records that differ in a short head and a byte in the middle of a long text.
  const std::vector<uchar> text = RandomBytes(33000, 4);
  std::vector<uchar> a = RandomBytes(40, 5), b = RandomBytes(55, 6);
  a.insert(a.end(), text.begin(), text.end());
  b.insert(b.end(), text.begin(), text.end());
  b[b.size() / 2] ^= 1;
  const host::SnapshotBytes first(a), second(b);
  std::set<const void*> seen;
  const size_t alone = first.MemoryBytes(&seen);
  const size_t added = second.MemoryBytes(&seen);
  EXPECT_GE(alone, a.size());
  EXPECT_LT(added, a.size() / 4) << "the second image copies the shared text";
  EXPECT_TRUE(second.Bytes() == b);
}

// Bytes met before are taken chunk by chunk from where they start; a chunk
// that ended only because its bytes did must never stand for a longer run.
TEST(SnapshotBytes, CutsTheSameBytesTheSameWayWhateverWasCutBefore) {
  const std::vector<uchar> whole = RandomBytes(30000, 7);
  const host::SnapshotBytes first(whole);
  ASSERT_GT(first.Chunks().size(), 3u);
  for (size_t cut : {first.Chunks()[0]->size() + 300, whole.size() / 2 + 1, whole.size() - 1}) {
    const std::vector<uchar> head(whole.begin(), whole.begin() + std::ptrdiff_t(cut));
    const host::SnapshotBytes part(head);
    EXPECT_TRUE(part.Bytes() == head);
    const host::SnapshotBytes again(whole);
    EXPECT_EQ(again.Chunks(), first.Chunks()) << "after cutting the first " << cut << " bytes";
  }
  std::vector<uchar> longer = whole;
  longer.insert(longer.end(), 5000, 'x');
  const host::SnapshotBytes more(longer);
  EXPECT_TRUE(more.Bytes() == longer);
  EXPECT_TRUE(std::equal(first.Chunks().begin(), first.Chunks().end() - 1, more.Chunks().begin()))
      << "the bytes in common are the same chunks";
}

}  // namespace
