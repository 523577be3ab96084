// The encrypted map file: sealed maps open only with their key and only
// whole, and the key is found or made once per install.

#include "platform/files/secure_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "kit/save_fixture.h"

namespace {

// Seals small maps in memory and opens them again, whole, damaged or shortened, then does the same
// through files in a folder. The tests share one map and build keys from a single repeated byte,
// so a wrong key is just another fill value. Those that touch files each start with their own
// temporary folder, so no stored key or map passes between them. Errors are checked by a phrase in
// their text as well as by the result.
SaveKey key_of(unsigned char fill) {
  SaveKey k;
  k.fill(fill);
  return k;
}

// Holds a number and a text with letters outside ASCII, so a round trip covers both kinds of
// value.
KeyValueMap sample_map() {
  KeyValueMap m;
  m.set("Cash", 4200);
  m.set("Bingo_1_0", "BLÅBÆR");
  return m;
}

TEST(SecureFile, ASealedMapOpensWithItsKeyOnly) {
  std::string sealed, again, error;
  ASSERT_TRUE(seal_map(sample_map(), key_of(1), &sealed, &error)) << error;
  // The same map and key go in twice, so a difference between the two results can come only from
  // the sealing itself.
  ASSERT_TRUE(seal_map(sample_map(), key_of(1), &again, &error)) << error;
  // The length is given so that exactly five bytes are compared: four letters and a byte of value
  // 1. The 24 nonce bytes follow at offset 5.
  EXPECT_EQ(sealed.substr(0, 5), std::string("GFSV\x01", 5));
  EXPECT_NE(sealed.substr(5, 24), again.substr(5, 24)) << "every write takes a fresh nonce";
  EXPECT_EQ(sealed.find("BLÅBÆR"), std::string::npos) << "the contents are not in the clear";
  EXPECT_EQ(sealed.find("Cash"), std::string::npos);

  KeyValueMap out;
  ASSERT_TRUE(open_sealed_map(sealed, key_of(1), &out, &error)) << error;
  EXPECT_EQ(out, sample_map());
  EXPECT_FALSE(open_sealed_map(sealed, key_of(2), &out, &error));
  EXPECT_NE(error.find("another save key"), std::string::npos) << error;
}

TEST(SecureFile, EveryDamagedByteIsNoticed) {
  std::string sealed, error;
  ASSERT_TRUE(seal_map(sample_map(), key_of(7), &sealed, &error));
  for (size_t i = 0; i < sealed.size(); ++i) {
    std::string bad = sealed;
    // Flipping one bit changes the byte whatever it held, for example 'G' 0x47 to 0x43, so each
    // copy differs from the good one in exactly one place.
    bad[i] ^= 0x04;
    KeyValueMap out;
    EXPECT_FALSE(open_sealed_map(bad, key_of(7), &out, &error)) << "byte " << i;
    EXPECT_TRUE(out.empty());
  }
  // Runs from the empty text up to one byte short; the full length is left out because it would
  // open.
  for (size_t n = 0; n < sealed.size(); ++n) {
    KeyValueMap out;
    EXPECT_FALSE(open_sealed_map(sealed.substr(0, n), key_of(7), &out, &error)) << n;
  }
  KeyValueMap out;
  EXPECT_FALSE(open_sealed_map(sealed + "x", key_of(7), &out, &error));
}

TEST(SecureFile, KeyTexts) {
  // The second half ends in capitals: both cases are read, while save_key_hex writes small
  // letters. Two digits make a byte, so byte 1 is "11" and byte 31 the final "FF".
  std::string hex = "00112233445566778899aabbccddeeff00112233445566778899AABBCCDDEEFF";
  auto key = parse_save_key(hex);
  ASSERT_TRUE(key);
  EXPECT_EQ((*key)[1], 0x11);
  EXPECT_EQ((*key)[31], 0xff);
  EXPECT_EQ(save_key_hex(*key), "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff");
  // The "zz" text and the one with a space are both 64 characters long, so only their characters
  // can get them refused; the others fail by length.
  for (const char* bad :
       {"", "00", "zz112233445566778899aabbccddeeff00112233445566778899aabbccddeeff",
        "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff00",
        "00112233445566778899aabbccddeeff 0112233445566778899aabbccddeeff"})
    EXPECT_FALSE(parse_save_key(bad)) << bad;
}

TEST(SecureFile, TheInstallKeyIsMadeOnceAndKept) {
  // A key in the variable would win over the one kept in the folder, so it has to be out of the
  // way here.
  ScopedEnv env(save_key_variable, std::nullopt);
  TempDir dir;
  FileArea area(dir.path());
  std::string error;
  auto first = save_key(area, &error);
  ASSERT_TRUE(first) << error;
  auto second = save_key(area, &error);
  ASSERT_TRUE(second);
  EXPECT_EQ(*first, *second);
  EXPECT_EQ(read_whole_file(dir.file("save.key")).value(), save_key_hex(*first) + "\n");
  EXPECT_NE(*first, key_of(0));

  TempDir other;
  auto elsewhere = save_key(FileArea(other.path()), &error);
  ASSERT_TRUE(elsewhere);
  EXPECT_NE(*elsewhere, *first) << "each install has its own key";
}

TEST(SecureFile, TheVariableWinsOverTheInstallKey) {
  TempDir dir;
  FileArea area(dir.path());
  std::string error;
  auto installed = save_key(area, &error);
  ASSERT_TRUE(installed);
  // Sixty-four sevens read as 32 bytes of 0x77.
  std::string hex(64, '7');
  ScopedEnv env(save_key_variable, hex);
  auto key = save_key(area, &error);
  ASSERT_TRUE(key);
  EXPECT_EQ(*key, *parse_save_key(hex));
}

TEST(SecureFile, ReadAndWriteThroughTheFileArea) {
  TempDir dir;
  FileArea area(dir.path());
  KeyValueMap out;
  std::string error;
  EXPECT_EQ(read_secure_map(area, "save.dat", &out, &error), SecureRead::missing);
  ASSERT_TRUE(write_secure_map(area, "save.dat", sample_map(), &error)) << error;
  EXPECT_EQ(read_secure_map(area, "save.dat", &out, &error), SecureRead::ok) << error;
  EXPECT_EQ(out, sample_map());
  EXPECT_FALSE(std::filesystem::exists(dir.file("save.dat.tmp")));
  // Four bytes end inside the five-byte header, so the read must say the file is cut short.
  ASSERT_TRUE(area.write("save.dat", "GFSV", nullptr));
  EXPECT_EQ(read_secure_map(area, "save.dat", &out, &error), SecureRead::unreadable);
  EXPECT_NE(error.find("cut short"), std::string::npos) << error;
  // Something does exist under this name, so the answer is unreadable rather than missing.
  std::filesystem::create_directory(dir.file("folder.dat"));
  EXPECT_EQ(read_secure_map(area, "folder.dat", &out, &error), SecureRead::unreadable);
}

TEST(SecureFile, KeepingAsidePicksAFreeName) {
  TempDir dir;
  FileArea area(dir.path());
  std::string error;
  // The first copy takes the plain name and numbering starts at 2, so "a", "b" and "c" land in
  // x.kept, x.kept-2 and x.kept-3.
  for (const char* content : {"a", "b", "c"}) {
    ASSERT_TRUE(area.write("x.dat", content, nullptr));
    ASSERT_TRUE(keep_file_aside(area, "x.dat", "x.kept", &error)) << error;
  }
  std::filesystem::create_directory(dir.file("x.kept-4"));  // any entry takes a name
  ASSERT_TRUE(area.write("x.dat", "d", nullptr));
  EXPECT_EQ(keep_file_aside(area, "x.dat", "x.kept", &error), "x.kept-5");
  EXPECT_EQ(read_whole_file(dir.file("x.kept")).value(), "a");
  EXPECT_EQ(read_whole_file(dir.file("x.kept-2")).value(), "b");
  EXPECT_EQ(read_whole_file(dir.file("x.kept-3")).value(), "c");
  EXPECT_EQ(read_whole_file(dir.file("x.kept-5")).value(), "d");
  EXPECT_FALSE(keep_file_aside(area, "missing.dat", "m.kept", &error));
  EXPECT_FALSE(keep_file_aside(area, "x.dat", "../escape", &error));
}

}  // namespace
