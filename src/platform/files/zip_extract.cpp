#include "platform/files/zip_extract.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>

#include "platform/files/file_area.h"

namespace {
struct ZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};
struct FileCloser {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};

std::string zip_error_text(zip_error_t* ze) {
  std::string why = zip_error_strerror(ze);
  zip_error_fini(ze);
  return why;
}

// The archive's bytes, read whole; a failure here says nothing about them.
ZipRead read_archive_bytes(const std::string& path, uint64_t max_bytes, std::string* out,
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

ZipRead read_entry(const std::string& archive_path, const std::string& entry, std::string* out,
                   std::string* why, const ZipLimits& limits) {
  if (!FileArea::safe_name(entry)) {
    *why = "refused entry name '" + entry + "'";
    return ZipRead::broken;
  }
  std::string bytes;
  if (ZipRead r = read_archive_bytes(archive_path, limits.max_archive_bytes, &bytes, why);
      r != ZipRead::ok)
    return r;

  zip_error_t ze;
  zip_error_init(&ze);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &ze);
  if (!source) {
    *why = zip_error_text(&ze);
    return ZipRead::unreadable;
  }
  std::unique_ptr<zip_t, ZipCloser> zip(zip_open_from_source(source, ZIP_RDONLY, &ze));
  if (!zip) {
    zip_source_free(source);
    bool memory = zip_error_code_zip(&ze) == ZIP_ER_MEMORY;
    *why = "cannot open archive (" + zip_error_text(&ze) + ")";
    return memory ? ZipRead::unreadable : ZipRead::broken;
  }
  zip_error_fini(&ze);
  auto broken = [&](const std::string& text) {
    *why = text;
    return ZipRead::broken;
  };
  zip_int64_t index = zip_name_locate(zip.get(), entry.c_str(), 0);
  if (index < 0) return broken("no entry '" + entry + "'");
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(index), 0, &st) != 0 ||
      !(st.valid & ZIP_STAT_SIZE))
    return broken("cannot read the size of '" + entry + "'");
  zip_uint8_t opsys = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(zip.get(), static_cast<zip_uint64_t>(index), 0, &opsys,
                                       &attributes) == 0 &&
      opsys == ZIP_OPSYS_UNIX && ((attributes >> 16) & 0170000) == 0120000)
    return broken("refused symbolic link '" + entry + "'");
  if (st.size > limits.max_entry_bytes) return broken("entry '" + entry + "' is too large");
  if ((st.valid & ZIP_STAT_COMP_SIZE) && st.comp_size > 0 &&
      st.size / st.comp_size > limits.max_ratio)
    return broken("entry '" + entry + "' expands suspiciously far");

  std::unique_ptr<zip_file_t, FileCloser> in(
      zip_fopen_index(zip.get(), static_cast<zip_uint64_t>(index), 0));
  if (!in) return broken("cannot read '" + entry + "'");
  out->assign(st.size, '\0');
  zip_uint64_t done = 0;
  while (done < st.size) {
    zip_int64_t n = zip_fread(in.get(), out->data() + done, st.size - done);
    if (n <= 0) return broken("'" + entry + "' is truncated or damaged");
    done += static_cast<zip_uint64_t>(n);
  }
  // The checksum is checked only at the end of the entry.
  char extra;
  if (zip_fread(in.get(), &extra, 1) != 0) return broken("'" + entry + "' fails its checksum");
  return ZipRead::ok;
}
}  // namespace

ZipRead read_zip_entry(const std::string& archive_path, const std::string& entry, std::string* out,
                       std::string* error, ZipLimits limits) {
  std::string why;
  ZipRead result;
  try {
    result = read_entry(archive_path, entry, out, &why, limits);
  } catch (const std::bad_alloc&) {
    why = "out of memory";
    result = ZipRead::unreadable;
  }
  if (result != ZipRead::ok) {
    out->clear();
    out->shrink_to_fit();
    if (error) *error = archive_path + ": " + why;
  }
  return result;
}
