/*
 * Writes an archive through libzip entry by entry and discards it whole at the first entry that
 * fails.
 */
#include "kit/zip_fixture.h"

#include <zip.h>

bool write_test_zip(const std::string& path,
                    const std::vector<std::pair<std::string, std::string>>& entries) {
  std::vector<TestZipEntry> plain;
  for (const auto& [name, content] : entries) plain.push_back({name, content});
  return write_test_zip_entries(path, plain);
}

bool write_test_zip_entries(const std::string& path, const std::vector<TestZipEntry>& entries) {
  int err = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!z) return false;
  for (const TestZipEntry& e : entries) {
    // libzip reads the buffer when the archive is closed, and the final 0 leaves it owned by the
    // caller, so entries must outlive zip_close.
    zip_source_t* src = zip_source_buffer(z, e.content.data(), e.content.size(), 0);
    zip_int64_t index = src ? zip_file_add(z, e.name.c_str(), src, ZIP_FL_OVERWRITE) : -1;
    if (index < 0) {
      // An accepted source belongs to the archive; only a refused one is freed here.
      zip_source_free(src);
      zip_discard(z);
      return false;
    }
    auto i = static_cast<zip_uint64_t>(index);
    bool ok = true;
    // The Unix mode sits in the upper 16 bits.
    if (e.symlink)
      ok = zip_file_set_external_attributes(z, i, 0, ZIP_OPSYS_UNIX, 0120777u << 16) == 0;
    if (e.stored) ok = ok && zip_set_file_compression(z, i, ZIP_CM_STORE, 0) == 0;
    if (!ok) {
      zip_discard(z);
      return false;
    }
  }
  return zip_close(z) == 0;
}
