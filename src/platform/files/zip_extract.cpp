/*
 * Reads an archive whole into memory, checks one entry against the limits, then inflates it in
 * pieces through libzip. ZipEntryReader::open resets the reader and calls open_entry, which hands
 * its handles to open_ only when every check has passed; read_into then moves done_ up to size_,
 * and one more call checks the end. Once open has run, an empty open_ means finished or failed,
 * and failure_ tells which. Failures are of two kinds: broken blames the archive, unreadable the
 * circumstances. read_zip_entry drives that sequence into a single string.
 */
#include "platform/files/zip_extract.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>

#include "platform/device/byte_store.h"
#include "platform/files/file_area.h"

namespace {
struct ZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};
struct FileCloser {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// The text belongs to ze, so it is copied before zip_error_fini frees it.
std::string zip_error_text(zip_error_t* ze) {
  std::string why = zip_error_strerror(ze);
  zip_error_fini(ze);
  return why;
}

// The archive's bytes, read whole; a failure here says nothing about them.
ZipRead read_archive_bytes(const std::string& path, uint64_t max_bytes, ByteStore* out,
                           std::string* why) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    *why = std::strerror(errno);
    return ZipRead::unreadable;
  }
  struct stat st {};
  ZipRead result = ZipRead::ok;
  if (::fstat(fd, &st) != 0) {
    *why = std::strerror(errno);
    result = ZipRead::unreadable;
  } else if (!S_ISREG(st.st_mode)) {
    *why = "not a regular file";
    result = ZipRead::broken;
  } else if (static_cast<uint64_t>(st.st_size) > max_bytes) {
    *why = "archive is too large";
    result = ZipRead::broken;
  } else {
    out->resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (done < out->size()) {
      ssize_t n = ::read(fd, out->data() + done, out->size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        *why = std::strerror(errno);
        result = ZipRead::unreadable;
        break;
      }
      if (n == 0) break;  // shrank while read: what there is gets judged
      done += static_cast<size_t>(n);
    }
    out->resize(done);
  }
  ::close(fd);
  return result;
}

}  // namespace

// Members are destroyed last to first: the entry handle closes before its archive, and the archive
// before the bytes it reads, which libzip neither copies nor owns.
struct ZipEntryReader::Open {
  ByteStore bytes;  // the archive, which libzip reads from
  std::unique_ptr<zip_t, ZipCloser> zip;
  std::unique_ptr<zip_file_t, FileCloser> file;
};

ZipEntryReader::ZipEntryReader() = default;
ZipEntryReader::~ZipEntryReader() = default;

namespace {
// A read that ran out of memory says nothing about the archive's bytes: libzip
// reports it itself, or passes on zlib's own error from the inflate.
constexpr int zlib_out_of_memory = -4;  // zlib's Z_MEM_ERROR, as libzip passes it on

// The system code is zlib's only under ZIP_ER_ZLIB; under another code the same number could mean
// something else, so both are tested.
bool short_of_memory(zip_error_t* error) {
  if (!error) return false;
  const int code = zip_error_code_zip(error);
  return code == ZIP_ER_MEMORY ||
         (code == ZIP_ER_ZLIB && zip_error_code_system(error) == zlib_out_of_memory);
}
}  // namespace

// Dropping open_ makes at_end() true, which ends a caller's loop, and failure_ is what later
// read_into calls return until the next open.
ZipRead ZipEntryReader::fail(ZipRead result, const std::string& why) {
  open_.reset();
  error_ = archive_ + ": " + why;
  failure_ = result;
  return result;
}

ZipRead ZipEntryReader::open(const std::string& archive_path, const std::string& entry,
                             ZipLimits limits) {
  open_.reset();
  archive_ = archive_path;
  entry_ = entry;
  size_ = done_ = 0;
  error_.clear();
  failure_ = ZipRead::ok;
  try {
    return open_entry(limits);
  } catch (const std::bad_alloc&) {
    return fail(ZipRead::unreadable, "out of memory");
  }
}

ZipRead ZipEntryReader::open_entry(const ZipLimits& limits) {
  const std::string& entry = entry_;
  if (!FileArea::safe_name(entry))
    return fail(ZipRead::broken, "refused entry name '" + entry + "'");
  auto o = std::make_unique<Open>();
  std::string why;
  if (ZipRead r = read_archive_bytes(archive_, limits.max_archive_bytes, &o->bytes, &why);
      r != ZipRead::ok)
    return fail(r, why);

  zip_error_t ze;
  zip_error_init(&ze);
  // The 0 leaves the buffer with o->bytes, which must not be resized or freed while the archive is
  // open.
  zip_source_t* source = zip_source_buffer_create(o->bytes.data(), o->bytes.size(), 0, &ze);
  if (!source) return fail(ZipRead::unreadable, zip_error_text(&ze));
  o->zip.reset(zip_open_from_source(source, ZIP_RDONLY, &ze));
  if (!o->zip) {
    // libzip takes over the source only when the open succeeds, so here it is still ours to free.
    zip_source_free(source);
    bool memory = zip_error_code_zip(&ze) == ZIP_ER_MEMORY;
    return fail(memory ? ZipRead::unreadable : ZipRead::broken,
                "cannot open archive (" + zip_error_text(&ze) + ")");
  }
  zip_error_fini(&ze);
  auto broken = [&](const std::string& text) { return fail(ZipRead::broken, text); };
  zip_t* zip = o->zip.get();
  zip_int64_t index = zip_name_locate(zip, entry.c_str(), 0);
  if (index < 0) return broken("no entry '" + entry + "'");
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(zip, static_cast<zip_uint64_t>(index), 0, &st) != 0 ||
      !(st.valid & ZIP_STAT_SIZE))
    return broken("cannot read the size of '" + entry + "'");
  zip_uint8_t opsys = 0;
  zip_uint32_t attributes = 0;
  // Archives made on Unix keep the file mode in the upper 16 bits; the masked value is the
  // symbolic link type.
  if (zip_file_get_external_attributes(zip, static_cast<zip_uint64_t>(index), 0, &opsys,
                                       &attributes) == 0 &&
      opsys == ZIP_OPSYS_UNIX && ((attributes >> 16) & 0170000) == 0120000)
    return broken("refused symbolic link '" + entry + "'");
  if (st.size > limits.max_entry_bytes) return broken("entry '" + entry + "' is too large");
  // Whole-number division: at a limit of 200, 5 packed bytes may claim up to 1004, since 1004 / 5
  // is 200, while 1005 gives 201 and is refused. The test for zero keeps the division defined.
  if ((st.valid & ZIP_STAT_COMP_SIZE) && st.comp_size > 0 &&
      st.size / st.comp_size > limits.max_ratio)
    return broken("entry '" + entry + "' expands suspiciously far");

  o->file.reset(zip_fopen_index(zip, static_cast<zip_uint64_t>(index), 0));
  if (!o->file) {
    if (short_of_memory(zip_get_error(zip))) return fail(ZipRead::unreadable, "out of memory");
    return broken("cannot read '" + entry + "'");
  }
  size_ = st.size;
  open_ = std::move(o);
  return ZipRead::ok;
}

ZipRead ZipEntryReader::read_into(char* out, size_t max_bytes, size_t* got) {
  *got = 0;
  if (!open_) return failure_;
  try {
    // An empty entry lands here on its first call.
    if (done_ == size_) {
      // The checksum is checked only at the end of the entry.
      char extra;
      zip_int64_t n = zip_fread(open_->file.get(), &extra, 1);
      open_.reset();
      // Zero is the proper end; a negative result is an error, and 1 means more data than the
      // stated size.
      if (n != 0) return fail(ZipRead::broken, "'" + entry_ + "' fails its checksum");
      return ZipRead::ok;
    }
    // Capped at what is left, so done_ cannot pass size_ even if the entry inflates to more.
    const uint64_t want = std::min<uint64_t>(std::max<size_t>(max_bytes, 1), size_ - done_);
    zip_int64_t n = zip_fread(open_->file.get(), out, want);
    if (n < 0 && short_of_memory(zip_file_get_error(open_->file.get())))
      return fail(ZipRead::unreadable, "out of memory");
    if (n <= 0) return fail(ZipRead::broken, "'" + entry_ + "' is truncated or damaged");
    done_ += static_cast<uint64_t>(n);
    *got = static_cast<size_t>(n);
    return ZipRead::ok;
  } catch (const std::bad_alloc&) {
    return fail(ZipRead::unreadable, "out of memory");
  }
}

ZipRead read_zip_entry(const std::string& archive_path, const std::string& entry, std::string* out,
                       std::string* error, ZipLimits limits) {
  out->clear();
  ZipEntryReader reader;
  ZipRead result = reader.open(archive_path, entry, limits);
  try {
    // Straight into the text, which is made its whole size at once.
    if (result == ZipRead::ok) out->resize(static_cast<size_t>(reader.size()));
    size_t got = 0;
    // Runs once more with no room left after the last byte: a 10-byte entry read in one piece
    // takes two calls, the second to check the end.
    while (result == ZipRead::ok && !reader.at_end()) {
      const size_t done = static_cast<size_t>(reader.done());
      result = reader.read_into(out->data() + done, out->size() - done, &got);
    }
  } catch (const std::bad_alloc&) {
    result = ZipRead::unreadable;
  }
  if (result != ZipRead::ok) {
    out->clear();
    out->shrink_to_fit();
    // When the resize above threw, the reader itself had not failed and has no message.
    if (error) *error = reader.error().empty() ? archive_path + ": out of memory" : reader.error();
  }
  return result;
}
