// The file area's own files are plain files: a link planted in the folder is
// neither read nor written through, whatever the operation.

#include "platform/files/file_area.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "kit/save_fixture.h"

namespace {

TEST(FileArea, NoOperationGoesThroughALink) {
  struct Case {
    const char* what;
    const char* link;  // the name that is a link to a file outside
    bool (*act)(const FileArea& area);
    bool succeeds;
  };
  const Case cases[] = {
      {"write", "entry.txt", [](const FileArea& a) { return a.write("entry.txt", "new", nullptr); },
       false},
      {"write_atomic over its temporary", "save.dat.tmp",
       [](const FileArea& a) { return a.write_atomic("save.dat", "new", nullptr); }, true},
      {"read", "entry.txt", [](const FileArea& a) { return a.read("entry.txt").has_value(); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir, elsewhere;
    const std::string outside = elsewhere.file("target");
    ASSERT_TRUE(FileArea(elsewhere.path()).write("target", "a stranger's file", nullptr));
    std::filesystem::create_symlink(outside, dir.file(c.link));
    EXPECT_EQ(c.act(FileArea(dir.path())), c.succeeds);
    EXPECT_EQ(read_whole_file(outside), "a stranger's file");
  }
}

}  // namespace
