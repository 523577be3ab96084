#pragma once
// Bytes that grow at their end, for the big buffers a word list is read
// into. Past a small size they live in pages of their own: on Linux those
// grow by moving pages (mremap), never by copying, and when let go they go
// straight back to the system, where freed heap blocks would stay in the
// game's memory beside the list. Small ones live in the heap.

#include <cstddef>
#include <cstring>

class ByteStore {
 public:
  ByteStore() = default;
  ~ByteStore() { release(); }
  ByteStore(ByteStore&& other) noexcept;
  ByteStore& operator=(ByteStore&& other) noexcept;
  ByteStore(const ByteStore& other);
  ByteStore& operator=(const ByteStore& other);

  const char* data() const { return data_; }
  char* data() { return data_; }
  size_t size() const { return size_; }
  // What the system holds for it.
  size_t capacity() const { return capacity_; }
  // Room for at least `n` bytes past the end, which may move the bytes;
  // std::bad_alloc when there is none.
  void reserve_more(size_t n) {
    if (capacity_ - size_ < n) grow(n);
  }
  // The end, where up to the reserved bytes may be written before `commit`
  // keeps `n` of them.
  char* end() { return data_ + size_; }
  void commit(size_t n) { size_ += n; }
  void append(const void* bytes, size_t n) {
    reserve_more(n);
    std::memcpy(end(), bytes, n);
    size_ += n;
  }
  // `n` bytes; those past the old size are not set.
  void resize(size_t n) {
    if (n > size_) reserve_more(n - size_);
    size_ = n;
  }
  // Gives back what lies past the size.
  void shrink_to_fit();
  void clear() { release(); }
  // No bytes, what the system holds kept: written over from the start, its
  // pages need not be given again.
  void rewind() { size_ = 0; }

 private:
  void grow(size_t n);
  void release();
  char* data_ = nullptr;
  size_t size_ = 0, capacity_ = 0;
  bool pages_ = false;  // mapped pages, not the heap
};
