#include "platform/files/zip_extract.h"

#include <zip.h>

#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {
struct ZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};
struct FileCloser {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};
}  // namespace

bool extract_zip_entry(const std::string& archive_path, const std::string& entry,
                       const FileArea& area, std::string* error, ZipLimits limits) {
  auto fail = [&](const std::string& why) {
    if (error) *error = archive_path + ": " + why;
    return false;
  };
  if (!FileArea::safe_name(entry)) return fail("refused entry name '" + entry + "'");
  int code = 0;
  std::unique_ptr<zip_t, ZipCloser> zip(zip_open(archive_path.c_str(), ZIP_RDONLY, &code));
  if (!zip) {
    zip_error_t ze;
    zip_error_init_with_code(&ze, code);
    std::string why = zip_error_strerror(&ze);
    zip_error_fini(&ze);
    return fail("cannot open archive (" + why + ")");
  }
  zip_int64_t index = zip_name_locate(zip.get(), entry.c_str(), 0);
  if (index < 0) return fail("no entry '" + entry + "'");
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(index), 0, &st) != 0 ||
      !(st.valid & ZIP_STAT_SIZE))
    return fail("cannot read the size of '" + entry + "'");
  zip_uint8_t opsys = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(zip.get(), static_cast<zip_uint64_t>(index), 0, &opsys,
                                       &attributes) == 0 &&
      opsys == ZIP_OPSYS_UNIX && ((attributes >> 16) & 0170000) == 0120000)
    return fail("refused symbolic link '" + entry + "'");
  if (st.size > limits.max_entry_bytes) return fail("entry '" + entry + "' is too large");
  if ((st.valid & ZIP_STAT_COMP_SIZE) && st.comp_size > 0 &&
      st.size / st.comp_size > limits.max_ratio)
    return fail("entry '" + entry + "' expands suspiciously far");

  std::unique_ptr<zip_file_t, FileCloser> in(
      zip_fopen_index(zip.get(), static_cast<zip_uint64_t>(index), 0));
  if (!in) return fail("cannot read '" + entry + "'");
  std::string data(st.size, '\0');
  zip_uint64_t done = 0;
  while (done < st.size) {
    zip_int64_t n = zip_fread(in.get(), data.data() + done, st.size - done);
    if (n <= 0) return fail("'" + entry + "' is truncated or damaged");
    done += static_cast<zip_uint64_t>(n);
  }
  // The checksum is checked only at the end of the entry.
  char extra;
  if (zip_fread(in.get(), &extra, 1) != 0) return fail("'" + entry + "' fails its checksum");
  std::string write_error;
  if (!area.write(entry, data, &write_error)) return fail(write_error);
  return true;
}
