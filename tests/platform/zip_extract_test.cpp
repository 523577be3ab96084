// Reading one entry of a zip archive into memory: every refusal of a bad
// archive, told apart from an archive that merely cannot be read now.

#include "platform/files/zip_extract.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "kit/save_fixture.h"
#include "kit/zip_fixture.h"

namespace {

// Builds small archives, reads one entry from each and checks which of three outcomes comes back:
// ok with the whole content, broken for an archive or entry that is refused, unreadable when the
// file cannot be opened. The refusals run from a table in which each case writes its own archive
// over the last one at a shared path. On both kinds of failure the output must end up empty and
// the error must give the reason.
const std::string words = "3\nHUS\nÅR\nØL\n";

// Reads in binary so the bytes come back unchanged; the cases that damage a finished archive edit
// this copy and write it back.
std::string bytes_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ZipRead, BadArchivesAreRefusedAsBrokenAndGiveNothing) {
  // `says` must occur in the error text, so a case refused for the wrong reason still fails. Entry
  // and limits have defaults, and only the cases about names or caps set them.
  struct Case {
    const char* what;
    const char* says;
    std::function<void(const std::string& path)> make;
    std::string entry = "w.txt";
    ZipLimits limits = {};
  };
  // To stay within 200 : 1, these 1048576 bytes would have to take up at least 5243 when packed.
  // The case below captures the string by reference, so it must outlive the table.
  const std::string zeros(1 << 20, '0');  // packs far beyond 200 : 1
  const Case cases[] = {
      {"no such entry", "no entry",
       [](const std::string& p) {
         write_test_zip(p, {{"other.txt", words}});
       }},
      {"entry name climbing out", "refused entry name",
       [](const std::string& p) {
         // The entry is asked for by the very name it is stored under, so the refusal cannot be a
         // mere failure to find it.
         write_test_zip(p, {{"../w.txt", words}});
       },
       "../w.txt"},
      {"absolute entry name", "refused entry name",
       [](const std::string& p) {
         write_test_zip(p, {{"/w.txt", words}});
       },
       "/w.txt"},
      {"symbolic link", "refused symbolic link",
       [](const std::string& p) {
         write_test_zip_entries(p, {{.name = "w.txt", .content = "/etc/passwd", .symlink = true}});
       }},
      {"entry over the size cap", "entry 'w.txt' is too large",
       [](const std::string& p) {
         // The words take 14 bytes in UTF-8, as Å and Ø need two each, which is over the cap of 8.
         write_test_zip(p, {{"w.txt", words}});
       },
       "w.txt", ZipLimits{.max_entry_bytes = 8}},
      {"archive over the size cap", "archive is too large",
       [](const std::string& p) {
         write_test_zip(p, {{"w.txt", words}});
       },
       "w.txt", ZipLimits{.max_archive_bytes = 64}},
      {"over-compressed entry", "expands suspiciously far",
       [&zeros](const std::string& p) {
         write_test_zip(p, {{"w.txt", zeros}});
       }},
      {"data failing its checksum", "fails its checksum",
       [](const std::string& p) {
         // Stored without compression, so the letters can be found in the archive as they are.
         // Swapping one for another keeps all sizes right and leaves only the checksum to notice.
         write_test_zip_entries(p, {{.name = "w.txt", .content = words, .stored = true}});
         std::string z = bytes_of(p);
         size_t at = z.find("HUS");
         ASSERT_NE(at, std::string::npos);
         z[at] = 'M';
         std::ofstream(p, std::ios::binary) << z;
       }},
      {"truncated archive", "Not a zip archive",
       [](const std::string& p) {
         write_test_zip(p, {{"w.txt", words}});
         std::string z = bytes_of(p);
         // A zip is found through the directory record at its end, which the first half no longer
         // has.
         std::ofstream(p, std::ios::binary) << z.substr(0, z.size() / 2);
       }},
      {"not a zip", "Not a zip archive",
       [](const std::string& p) { std::ofstream(p) << "<html>moved</html>"; }},
      {"empty file", "no entry", [](const std::string& p) { std::ofstream{p}; }},
  };
  TempDir dir;
  const std::string path = dir.file("a.zip");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make(path);
    // Starts with text in it, so the empty result below shows that a refusal clears the output.
    std::string out = "left over", error;
    EXPECT_EQ(read_zip_entry(path, c.entry, &out, &error, c.limits), ZipRead::broken);
    EXPECT_EQ(out, "");
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // error begins with the path.
    EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST(ZipRead, AGoodEntryReadsWholeAndAnUnreadableArchiveIsNotCalledBroken) {
  TempDir dir;
  const std::string path = dir.file("a.zip");
  ASSERT_TRUE(write_test_zip(path, {{"w.txt", words}, {"x.txt", "other"}}));
  std::string out, error;
  ASSERT_EQ(read_zip_entry(path, "w.txt", &out, &error), ZipRead::ok) << error;
  EXPECT_EQ(out, words);

  // No file handle left: the archive's bytes cannot be had at all.
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old), 0);
  rlimit none_left = old;
  // dup returns the lowest free descriptor number, and a limit equal to it leaves no number for a
  // new file. With 0 to 4 open it gives 5, and a limit of 5 allows only 0 to 4.
  int lowest_free = ::dup(0);
  ::close(lowest_free);
  none_left.rlim_cur = static_cast<rlim_t>(lowest_free);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none_left), 0);
  ZipRead r = read_zip_entry(path, "w.txt", &out, &error);
  // The old limit comes back before the result is checked, so a failed check cannot leave the
  // process unable to open files.
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &old), 0);
  EXPECT_EQ(r, ZipRead::unreadable);
  // The good read above filled this string, so it must have been cleared.
  EXPECT_EQ(out, "");
  EXPECT_NE(error.find("Too many open files"), std::string::npos) << error;
}

}  // namespace
