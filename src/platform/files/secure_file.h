#pragma once
// The encrypted map file. A map is sealed with the install's save key by
// authenticated encryption, so a damaged, cut-short or foreign file is told
// apart from a good one, and it replaces the old file atomically, so a crash
// at any moment leaves the old or the new file.
//
// File layout: "GFSV", a version byte (1), a fresh 24-byte nonce, then the
// sealed JSON text of the map (16-byte tag first).

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/file_area.h"
#include "platform/files/key_value_map.h"

constexpr size_t save_key_size = 32;
using SaveKey = std::array<unsigned char, save_key_size>;

// The environment variable that may hold the save key as 64 hex digits.
constexpr const char* save_key_variable = "GLYPHFALL_SAVE_KEY";
// The per-install key kept in the file area when the variable is not set.
constexpr const char* save_key_file = "save.key";

// The save key: the variable's when it is set and well formed, else the one
// in "save.key", which is made (owner-only) on first use. A damaged key file
// is kept aside under a new name and replaced. Empty, with a reason, when no
// key can be had.
// With `not_allowed`, says whether it failed because save.key is there but
// this user may not open it (then it is left as it is, and no key is made).
std::optional<SaveKey> save_key(const FileArea& area, std::string* error,
                                bool* not_allowed = nullptr);
std::optional<SaveKey> parse_save_key(std::string_view hex);
std::string save_key_hex(const SaveKey& key);

bool seal_map(const KeyValueMap& map, const SaveKey& key, std::string* sealed, std::string* error);
// False, with the reason, when the bytes are not a map sealed with this key.
bool open_sealed_map(std::string_view sealed, const SaveKey& key, KeyValueMap* out,
                     std::string* error);

enum class SecureRead {
  ok,
  missing,      // no such file
  unreadable,   // the file is there but is not a map sealed with our key
  no_key,       // no save key could be had, so the file was not judged
  not_allowed,  // the file or the key is there but this user may not open it:
                // not damage, so nothing is moved aside or made anew
};
SecureRead read_secure_map(const FileArea& area, const std::string& name, KeyValueMap* out,
                           std::string* error);
// Seals the map with the save key and replaces the file atomically.
bool write_secure_map(const FileArea& area, const std::string& name, const KeyValueMap& map,
                      std::string* error);

// Renames a file to `stem`, or to stem + "-2", "-3", ... when that name is
// taken, so an earlier kept file is never overwritten. Returns the new name.
std::optional<std::string> keep_file_aside(const FileArea& area, const std::string& name,
                                           const std::string& stem, std::string* error);
