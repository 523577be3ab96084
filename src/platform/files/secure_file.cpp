/*
 * Keeps key-value maps encrypted on disk with libsodium's secretbox, all under one key. Writing
 * fetches the key, turns the map into JSON text, seals it behind a short header and replaces the
 * file atomically; reading goes the other way and reports which stage failed. The key comes from
 * the environment, else from the key file, else it is newly made and stored. A key file that
 * cannot be used is renamed, not overwritten. Both map functions wipe their copy of the key once
 * done.
 */
#include "platform/files/secure_file.h"

#include <sodium.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/device/core_dumps.h"
#include "platform/files/map_text.h"
#include "platform/files/owner_text.h"

namespace {
constexpr char magic[4] = {'G', 'F', 'S', 'V'};
constexpr unsigned char format_version = 1;
// 4 magic bytes, 1 version byte and a 24-byte nonce make 29; the 16-byte tag and the encrypted
// text follow.
constexpr size_t header_size = sizeof magic + 1 + crypto_secretbox_NONCEBYTES;
// Key bytes go straight to secretbox, which reads this many whatever the array's size.
static_assert(save_key_size == crypto_secretbox_KEYBYTES);

// Each entry point may call this again: sodium_init gives 1 when already set up, and only a
// negative result is a failure.
bool crypto_ready(std::string* error) {
  if (sodium_init() < 0) {
    if (error) *error = "the encryption library could not start";
    return false;
  }
  return true;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::strchr(" \t\r\n", s.back())) s.remove_suffix(1);
  while (!s.empty() && std::strchr(" \t\r\n", s.front())) s.remove_prefix(1);
  return s;
}

// Any entry at all, not only a regular file, makes a name taken.
bool name_taken(const FileArea& area, const std::string& name) {
  std::string p = area.path(name);
  struct stat st {};
  // An unsafe name has no path and counts as taken, so nobody picks it as free. lstat makes a
  // dangling link count too.
  return p.empty() || ::lstat(p.c_str(), &st) == 0;
}

// A file that is there but that this user may not open (another user's,
// say, left by a run under sudo): "" when it can be opened, else why, with
// its owner and mode.
std::string not_allowed_why(const FileArea& area, const std::string& name) {
  std::string p = area.path(name);
  // O_NONBLOCK keeps a FIFO without a writer from stalling this probe.
  int fd = ::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) {
    ::close(fd);
    return "";
  }
  // Other failures, such as ELOOP for a link, also give "": the caller's own read then deals with
  // them.
  if (errno != EACCES && errno != EPERM) return "";
  return name + " cannot be opened by this user (permission denied; " + owner_text(p) + ")";
}

// Hands out the key only once it is on disk; otherwise a save could be sealed with a key that is
// gone after this run.
std::optional<SaveKey> make_key_file(const FileArea& area, std::string* error) {
  SaveKey key;
  crypto_secretbox_keygen(key.data());
  std::string why;
  if (!area.write_atomic(save_key_file, save_key_hex(key) + "\n", &why, 0600)) {
    sodium_memzero(key.data(), key.size());
    if (error) *error = "cannot keep a new save key: " + why;
    return std::nullopt;
  }
  return key;
}

// The key in "save.key", or nothing when that is not a plain file holding a
// key. A key others could read still opens the player's save, so it is used,
// with one warning per run.
std::optional<SaveKey> read_key_file(const FileArea& area) {
  Privacy privacy = Privacy::owner_only;
  auto text = area.read_private(save_key_file, &privacy);
  if (!text) return std::nullopt;
  if (privacy == Privacy::tightened)
    area.warn_once("save.key could be read by other users; it is owner-only (0600) now");
  if (privacy == Privacy::open_to_others)
    area.warn_once(
        "save.key can be read by other users and belongs to another user; make it owner-only "
        "(chmod 600)");
  // The trim drops the newline make_key_file adds. Unreadable and malformed files both end as
  // nullopt; save_key tells a permission problem apart afterwards.
  return parse_save_key(trim(*text));
}
}  // namespace

std::optional<SaveKey> parse_save_key(std::string_view hex) {
  if (hex.size() != 2 * save_key_size) return std::nullopt;
  SaveKey key;
  size_t len = 0;
  const char* end = nullptr;
  // Given an end pointer, sodium_hex2bin stops at the first character that is not a hex digit
  // without calling it an error, so the length and end checks are what refuse such text.
  if (sodium_hex2bin(key.data(), key.size(), hex.data(), hex.size(), nullptr, &len, &end) != 0 ||
      len != key.size() || end != hex.data() + hex.size())
    return std::nullopt;
  return key;
}

std::string save_key_hex(const SaveKey& key) {
  // Two digits per byte and the closing NUL: 65 for a 32-byte key.
  char hex[2 * save_key_size + 1];
  sodium_bin2hex(hex, sizeof hex, key.data(), key.size());
  return hex;
}

std::optional<SaveKey> save_key(const FileArea& area, std::string* error, bool* not_allowed) {
  if (not_allowed) *not_allowed = false;
  if (!crypto_ready(error)) return std::nullopt;
  keep_secrets_out_of_core_files();
  // A valid key here wins, and the key file is neither read nor created. An empty variable counts
  // as unset, without a warning.
  if (const char* env = std::getenv(save_key_variable); env && *env) {
    if (auto key = parse_save_key(trim(env))) return key;
    area.warn_once(std::string(save_key_variable) +
                   " is not 64 hexadecimal digits; using the key kept in the save folder instead");
  }
  if (name_taken(area, save_key_file)) {
    if (auto key = read_key_file(area)) return key;
    // Not ours to open is not damage: the key stays, and none is made.
    if (std::string why = not_allowed_why(area, save_key_file); !why.empty()) {
      if (error) *error = why;
      if (not_allowed) *not_allowed = true;
      return std::nullopt;
    }
    // A key file we cannot use is kept for whoever wants to recover it.
    std::string why;
    // Must come before make_key_file, whose atomic write would replace the old key. If the rename
    // fails, no key is made.
    auto kept = keep_file_aside(area, save_key_file, "save.key.unreadable", &why);
    if (!kept) {
      if (error) *error = "save.key cannot be read or moved aside: " + why;
      return std::nullopt;
    }
    std::fprintf(stderr, "glyphfall: save.key could not be read; kept it as %s\n", kept->c_str());
  }
  // Reached with the name free: there was no key file, or it was just moved aside. Maps sealed
  // with an earlier key will not open with this one.
  return make_key_file(area, error);
}

bool seal_map(const KeyValueMap& map, const SaveKey& key, std::string* sealed, std::string* error) {
  if (!crypto_ready(error)) return false;
  std::string text = map_to_text(map);
  // An empty map is the text "{}", giving 29 + 16 + 2 = 47 bytes.
  std::string out(header_size + crypto_secretbox_MACBYTES + text.size(), '\0');
  auto* bytes = reinterpret_cast<unsigned char*>(out.data());
  std::memcpy(bytes, magic, sizeof magic);
  bytes[sizeof magic] = format_version;
  unsigned char* nonce = bytes + sizeof magic + 1;
  // Secretbox must never see a nonce twice under one key, so each seal draws a new one. It is no
  // secret and is stored in the header for opening.
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  if (crypto_secretbox_easy(bytes + header_size,
                            reinterpret_cast<const unsigned char*>(text.data()), text.size(), nonce,
                            key.data()) != 0) {
    if (error) *error = "the save map could not be encrypted";
    return false;
  }
  *sealed = std::move(out);
  return true;
}

bool open_sealed_map(std::string_view sealed, const SaveKey& key, KeyValueMap* out,
                     std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (!crypto_ready(error)) return false;
  if (sealed.size() < sizeof magic || std::memcmp(sealed.data(), magic, sizeof magic) != 0)
    return fail("it is not a Glyphfall save file");
  // Below 45 bytes the subtraction that sizes `text` would wrap around to a huge length.
  if (sealed.size() < header_size + crypto_secretbox_MACBYTES) return fail("it is cut short");
  auto version = static_cast<unsigned char>(sealed[sizeof magic]);
  if (version != format_version)
    return fail("it is in save format " + std::to_string(version) +
                ", which this build cannot read");
  const auto* bytes = reinterpret_cast<const unsigned char*>(sealed.data());
  size_t body = sealed.size() - header_size;
  std::string text(body - crypto_secretbox_MACBYTES, '\0');
  // The tag is verified before anything is decrypted, so altered bytes or a wrong key stop here
  // and never reach the JSON parser.
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(text.data()), bytes + header_size,
                                 body, bytes + sizeof magic + 1, key.data()) != 0)
    return fail("it is damaged or was written with another save key");
  std::string why;
  if (!map_from_text(text, out, &why)) return fail(why);
  return true;
}

SecureRead read_secure_map(const FileArea& area, const std::string& name, KeyValueMap* out,
                           std::string* error) {
  if (!name_taken(area, name)) return SecureRead::missing;
  if (std::string denied = not_allowed_why(area, name); !denied.empty()) {
    if (error) *error = denied;
    return SecureRead::not_allowed;
  }
  std::string why;
  // Read before the key is asked for, since save_key may create one: a map that cannot be read
  // leaves no new key behind.
  auto bytes = area.read(name, &why);
  if (!bytes) {
    if (error) *error = "it cannot be opened: " + why;
    return SecureRead::unreadable;
  }
  bool key_not_allowed = false;
  auto key = save_key(area, error, &key_not_allowed);
  if (!key) return key_not_allowed ? SecureRead::not_allowed : SecureRead::no_key;
  bool ok = open_sealed_map(*bytes, *key, out, error);
  sodium_memzero(key->data(), key->size());
  return ok ? SecureRead::ok : SecureRead::unreadable;
}

bool write_secure_map(const FileArea& area, const std::string& name, const KeyValueMap& map,
                      std::string* error) {
  auto key = save_key(area, error);
  if (!key) return false;
  std::string sealed;
  bool ok = seal_map(map, *key, &sealed, error);
  sodium_memzero(key->data(), key->size());
  // A failed seal skips the write, so the previous file stays as it was.
  return ok && area.write_atomic(name, sealed, error, 0600);
}

std::optional<std::string> keep_file_aside(const FileArea& area, const std::string& name,
                                           const std::string& stem, std::string* error) {
  // The counter has no end: however many files were kept before, the next
  // one gets a name of its own, and none is ever renamed over.
  for (unsigned long long n = 1; n != 0; ++n) {
    std::string candidate = n == 1 ? stem : stem + "-" + std::to_string(n);
    // Without this, an unsafe stem would count as taken at every number and the loop would keep
    // counting.
    if (!FileArea::safe_name(candidate)) break;
    if (name_taken(area, candidate)) continue;
    if (area.rename_unless_taken(name, candidate)) return candidate;
    // errno still belongs to the failed rename here; a call placed in between could change it.
    if (errno == EEXIST) continue;  // taken in between
    if (error) *error = "cannot rename " + name + " to " + candidate + ": " + std::strerror(errno);
    return std::nullopt;
  }
  if (error) *error = "no free name to keep " + name + " under";
  return std::nullopt;
}
