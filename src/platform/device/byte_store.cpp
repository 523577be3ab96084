#include "platform/device/byte_store.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#include <unistd.h>
#define GLYPHFALL_BYTE_PAGES 1
#endif

#if GLYPHFALL_BYTE_PAGES
namespace {
// Below this a store stays in the heap: a page each would cost more than
// the few words it holds.
constexpr size_t heap_bytes = 4 << 10;
// The address space a store takes when it moves into pages: only the pages
// written to cost memory, and most stores then never need to grow again.
constexpr size_t first_pages_bytes = 1 << 20;

size_t page_rounded(size_t n) {
  static const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  return (n + page - 1) / page * page;
}
}  // namespace
#endif

ByteStore::ByteStore(ByteStore&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)),
      pages_(std::exchange(other.pages_, false)) {}

ByteStore& ByteStore::operator=(ByteStore&& other) noexcept {
  if (this != &other) {
    release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    pages_ = std::exchange(other.pages_, false);
  }
  return *this;
}

ByteStore::ByteStore(const ByteStore& other) {
  if (other.size_ > 0) append(other.data_, other.size_);
}

ByteStore& ByteStore::operator=(const ByteStore& other) {
  if (this != &other) {
    ByteStore copy(other);
    *this = std::move(copy);
  }
  return *this;
}

void ByteStore::release() {
#if GLYPHFALL_BYTE_PAGES
  if (pages_) munmap(data_, capacity_);
#endif
  if (!pages_) std::free(data_);
  data_ = nullptr;
  size_ = capacity_ = 0;
  pages_ = false;
}

void ByteStore::grow(size_t n) {
  if (n > static_cast<size_t>(-1) / 4 - size_) throw std::bad_alloc();
  const size_t wanted = std::max({size_ + n, 2 * capacity_, size_t{64}});
#if GLYPHFALL_BYTE_PAGES
  if (pages_ || wanted > heap_bytes) {
    const size_t bytes = page_rounded(pages_ ? wanted : std::max(wanted, first_pages_bytes));
    void* moved =
        pages_ ? mremap(data_, capacity_, bytes, MREMAP_MAYMOVE)
               : mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (moved == MAP_FAILED) throw std::bad_alloc();
    if (!pages_) {
      // Out of the heap into pages of its own: the one copy it is ever given.
      if (size_ > 0) std::memcpy(moved, data_, size_);
      std::free(data_);
      pages_ = true;
    }
    data_ = static_cast<char*>(moved);
    capacity_ = bytes;
    return;
  }
#endif
  void* moved = std::realloc(data_, wanted);
  if (!moved) throw std::bad_alloc();
  data_ = static_cast<char*>(moved);
  capacity_ = wanted;
}

void ByteStore::shrink_to_fit() {
  if (size_ == 0) {
    release();
    return;
  }
#if GLYPHFALL_BYTE_PAGES
  if (pages_ && size_ <= heap_bytes) {
    // Written over after a larger content: back into the heap, where a
    // store this small lives, so that it holds what a new one would.
    if (void* kept = std::malloc(size_)) {
      std::memcpy(kept, data_, size_);
      munmap(data_, capacity_);
      data_ = static_cast<char*>(kept);
      capacity_ = size_;
      pages_ = false;
    }
    return;
  }
  if (pages_) {
    const size_t bytes = page_rounded(size_);
    if (bytes < capacity_ && mremap(data_, capacity_, bytes, 0) != MAP_FAILED) capacity_ = bytes;
    return;
  }
#endif
  if (size_ < capacity_)
    if (void* kept = std::realloc(data_, size_)) {
      data_ = static_cast<char*>(kept);
      capacity_ = size_;
    }
}
