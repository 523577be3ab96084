// The buffers a word list is read into: whatever the steps it grows by,
// across the move from the heap into pages of its own and back to its exact
// size, it holds the bytes it was given, in order.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/device/byte_store.h"

namespace {

// Bytes that tell their place, so a lost or moved piece shows.
std::string pattern(size_t from, size_t n) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((from + i) * 131 % 251);
  return s;
}

std::string held(const ByteStore& b) { return std::string(b.data(), b.size()); }

TEST(ByteStore, GrowingByAnyStepKeepsEveryByte) {
  struct Case {
    const char* name;
    size_t step, total;
  };
  const Case cases[] = {
      {"a byte at a time, past the heap's share", 1, 9000},
      {"word-sized steps into pages", 13, 300'000},
      {"steps of a page", 4096, 1 << 20},
      {"steps that each move it", 700'000, 3'000'000},
      {"one big step", 5'000'000, 5'000'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ByteStore b;
    for (size_t at = 0; at < c.total; at += c.step) {
      const std::string piece = pattern(at, std::min(c.step, c.total - at));
      b.append(piece.data(), piece.size());
    }
    ASSERT_EQ(b.size(), c.total);
    EXPECT_GE(b.capacity(), b.size());
    EXPECT_EQ(held(b), pattern(0, c.total));
    b.shrink_to_fit();
    EXPECT_GE(b.capacity(), b.size());
    EXPECT_LT(b.capacity(), b.size() + 4096) << "no more than a page past its bytes";
    EXPECT_EQ(held(b), pattern(0, c.total));
    // It grows on after shrinking, and the bytes of both stay.
    const std::string more = pattern(c.total, 10'000);
    b.append(more.data(), more.size());
    EXPECT_EQ(held(b), pattern(0, c.total + 10'000));
  }
}

TEST(ByteStore, WritingAtTheEndKeepsOnlyWhatIsCommitted) {
  ByteStore b;
  for (size_t at = 0; at < 200'000; at += 10) {
    b.reserve_more(16);
    const std::string piece = pattern(at, 16);
    std::memcpy(b.end(), piece.data(), 16);
    b.commit(10);
  }
  EXPECT_EQ(held(b), pattern(0, 200'000));
}

TEST(ByteStore, WrittenOverFromTheStartItEndsAsANewOneWould) {
  struct Case {
    const char* name;
    size_t before, after;
  };
  const Case cases[] = {
      {"pages, then what fits the heap", 300'000, 3000},
      {"the heap, then pages", 3000, 300'000},
      {"fewer pages", 2'000'000, 300'000},
      {"more pages", 300'000, 2'000'000},
      {"the same", 300'000, 300'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string first = pattern(1, c.before), second = pattern(2, c.after);
    ByteStore b;
    b.append(first.data(), first.size());
    b.shrink_to_fit();
    b.rewind();
    EXPECT_EQ(b.size(), 0u);
    for (size_t at = 0; at < c.after; at += 13)
      b.append(second.data() + at, std::min<size_t>(13, c.after - at));
    b.shrink_to_fit();
    ByteStore fresh;
    fresh.append(second.data(), second.size());
    fresh.shrink_to_fit();
    EXPECT_EQ(held(b), second);
    EXPECT_EQ(b.capacity(), fresh.capacity());
  }
}

TEST(ByteStore, CopiesAndMovesHoldTheSameBytes) {
  for (size_t n : {size_t{0}, size_t{100}, size_t{2'000'000}}) {
    SCOPED_TRACE(n);
    ByteStore a;
    a.resize(n);
    const std::string bytes = pattern(7, n);
    if (n > 0) std::memcpy(a.data(), bytes.data(), n);
    ByteStore copy(a);
    EXPECT_EQ(held(copy), bytes);
    ByteStore assigned;
    assigned.append("x", 1);
    assigned = a;
    EXPECT_EQ(held(assigned), bytes);
    ByteStore moved(std::move(copy));
    EXPECT_EQ(held(moved), bytes);
    EXPECT_EQ(copy.size(), 0u);
    assigned = std::move(moved);
    EXPECT_EQ(held(assigned), bytes);
    EXPECT_EQ(held(a), bytes) << "the original is untouched";
    a.clear();
    EXPECT_EQ(a.size(), 0u);
    EXPECT_EQ(a.capacity(), 0u);
    a.append("after", 5);
    EXPECT_EQ(held(a), "after");
  }
}

}  // namespace
