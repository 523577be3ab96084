// Writes the seed corpus of every fuzz target into DIR/<target>/: files the
// game itself makes (saves, their map text), the shipped language files and
// input script, and small archives, pages and server answers made the way
// the tests make them. Its output is kept in fuzz/corpus/; run it again
// (build-fuzz/fuzz/make_seeds fuzz/corpus) when what the game writes changes.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz_game.h"
#include "kit/save_fixture.h"
#include "kit/zip_fixture.h"
#include "persistence/save.h"
#include "persistence/save_map.h"
#include "platform/files/map_text.h"
#include "platform/host/window_settings.h"
#include "kit/raw_server.h"

namespace {
namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string rather than an error, so a wrong path shows
// only as an empty seed.
std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Writes to dir/target/name. A seed of the same name is replaced, but one that is no longer
// written here stays in the folder until it is deleted by hand.
void seed(const std::string& dir, const std::string& target, const std::string& name,
          const std::string& bytes) {
  fs::create_directories(dir + "/" + target);
  write_fuzz_file(dir + "/" + target + "/" + name, bytes);
}

// Each header passed in must end in its own CRLF, because Content-Length follows directly; an
// empty string adds no header. The length counts bytes: the body "no such file" gives 12.
std::string http(const std::string& status, const std::string& headers, const std::string& body) {
  return "HTTP/1.1 " + status + "\r\n" + headers +
         "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// A 200 answer whose body comes in the chunks given.
std::string chunked(const std::string& headers, std::initializer_list<std::string> chunks) {
  std::string a = "HTTP/1.1 200 OK\r\n" + headers + "Transfer-Encoding: chunked\r\n\r\n";
  char size[20];
  for (const std::string& c : chunks) {
    // Chunk sizes are bare hexadecimal, so 31 bytes are announced as "1f". The buffer holds the
    // longest 64-bit case: 16 digits, CRLF and the terminating null make 19.
    std::snprintf(size, sizeof size, "%zx\r\n", c.size());
    a += size + c + "\r\n";
  }
  // A chunk of size zero ends the body, so an empty string among the chunks given would end it
  // early.
  return a + "0\r\n\r\n";
}

// One input of a target that takes several answers.
std::string answers(std::initializer_list<std::string> each) {
  std::string joined;
  // The separator goes in front of an answer once joined holds something, so the first answer must
  // not be empty or the second would follow it unseparated.
  for (const std::string& a : each) joined += (joined.empty() ? "" : answer_separator) + a;
  return joined;
}

// The date 58 characters after the start of the marker, as the time
// service writes it.
std::string time_page(const std::string& marker, const std::string& date) {
  std::string gap = "\">Oslo ";
  // Marker, gap and date add up by subtraction: the opening text is 7 characters, so a marker of
  // 20 gets 31 dots and the date starts at 58. A marker longer than 51 would wrap the unsigned
  // subtraction and make the string constructor throw.
  gap += std::string(58 - marker.size() - gap.size(), '.');
  return "<!DOCTYPE html><html><body><span class=\"" + marker + gap + date +
         "</span> and the rest of the page</body></html>";
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_seeds DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  // Using the fuzz targets' own game seals these saves with the fixed key that the targets later
  // open them with.
  Kit& kit = fuzz_kit();
  Game& g = kit.game();
  const std::string save = kit.data_dir() + "/" + save_file_name;

  // The defaults have to be saved and read first: set_every_saved_value changes this same game,
  // and the second secure_save writes over the same file.
  secure_save(g);
  seed(dir, "fuzz_save_file", "defaults", read_all(save));
  seed(dir, "fuzz_save_content", "defaults", map_to_text(save_build_map(g)));
  set_every_saved_value(g);
  secure_save(g);
  seed(dir, "fuzz_save_file", "every_value", read_all(save));
  const std::string every = map_to_text(save_build_map(g));
  seed(dir, "fuzz_save_content", "every_value", every);
  seed(dir, "fuzz_map_text", "every_value", every);
  seed(dir, "fuzz_map_text", "small", R"({"Cash": 1200, "Name": "ÅSE", "Rate": 0.25})");

  for (const char* code : {"en-GB", "no-NB"})
    seed(dir, "fuzz_language_file", code,
         read_all(Kit::assets_dir() + "/lang/" + std::string(code) + ".ini"));

  const std::string words = "4\nhus\nøl\nbåt\nkatt\n";
  const std::string zip = kit.data_dir() + "/seed.zip";
  write_test_zip(zip, {{"words-no-NB.txt", words}});
  // Kept in memory because the zip at this path is rewritten just below, while these bytes serve
  // again as the body of a download answer.
  const std::string archive = read_all(zip);
  seed(dir, "fuzz_word_archive", "words", archive);
  write_test_zip_entries(zip, {{.name = "words-no-NB.txt", .content = words, .stored = true},
                               {.name = "readme.txt", .content = "x"}});
  seed(dir, "fuzz_word_archive", "stored_two_entries", read_all(zip));

  // A shipped sprite as it is, and a small picture's rows under every filter.
  seed(dir, "fuzz_sprite_png", "shipped_icon",
       "\x01" + read_all(Kit::assets_dir() + "/sprites/spr_icon_back_60x60.png"));
  // These three bytes are the target's header. 0x12 has its lowest bit clear, so rows follow;
  // (0x12 >> 1) % 10 gives compression level 9, and neither chunk flag is set. The sizes 3 and 4
  // become 4 by 5 pixels, as the target adds one.
  std::string rows = std::string("\x12\x03\x04", 3);
  for (char filter = 0; filter <= 4; ++filter) {
    // Each row is its filter number and then 16 bytes, four pixels of four bytes. Filters 0 to 4
    // fill exactly the five rows the header announces.
    rows += filter;
    // The cast keeps the low byte: the last one, 4 * 37 + 15 * 11 = 313, is stored as 57.
    for (int i = 0; i < 16; ++i) rows += char(filter * 37 + i * 11);
  }
  seed(dir, "fuzz_sprite_png", "every_filter", rows);

  seed(dir, "fuzz_input_script", "journey",
       read_all(std::string(GLYPHFALL_SOURCE_DIR) + "/tests/e2e/data/journey.script"));
  seed(dir, "fuzz_input_script", "every_event",
       "# one of each\n0 down 10 20\n1 move 30 40\n2 up 30 40\n5 tap 540 960\n"
       "8 key back\n9 key space\n");

  // The marker comes from the running game, so the page matches what the date check of that game
  // looks for.
  seed(dir, "fuzz_time_page", "page", time_page(g.tocklestring, "20261224"));
  seed(dir, "fuzz_time_page", "no_date", "<html><body>Oslo 20261224</body></html>");

  seed(dir, "fuzz_download_response", "archive",
       http("200 OK", "Content-Type: application/zip\r\n", archive));
  seed(dir, "fuzz_download_response", "not_found", http("404 Not Found", "", "no such file"));
  // The chunk framing is written out by hand: 5 is the byte count of the body, which has only the
  // first bytes of a zip and one more.
  seed(dir, "fuzz_download_response", "chunked",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nPK\x03\x04x\r\n0\r\n\r\n");
  // The cloud copy's server: sign-in, the panel's sync, the sync after a
  // download, the upload and the sync after it.
  const std::string folder = http("207 Multi-Status", "Content-Type: application/xml\r\n",
                                  "<?xml version=\"1.0\"?><d:multistatus xmlns:d=\"DAV:\">"
                                  "<d:response><d:href>/dav/glyphfall/</d:href></d:response>"
                                  "</d:multistatus>");
  // The body is the map text with every value set, so the cloud answers that reuse it carry a full
  // save.
  const std::string copy = http("200 OK", "ETag: \"1a-5f3\"\r\n", every);
  const std::string none = http("404 Not Found", "", "");
  seed(dir, "fuzz_cloud_answers", "copy_taken",
       answers({folder, copy, copy, http("204 No Content", "ETag: W/\"2b-5f4\"\r\n", ""), copy}));
  seed(dir, "fuzz_cloud_answers", "new_folder_no_copy",
       answers({none, http("201 Created", "", ""), none, none, http("201 Created", "", ""), copy}));
  seed(dir, "fuzz_cloud_answers", "not_a_save_then_conflict",
       answers({folder, http("200 OK", "ETag: \"7\"\r\n", "not a save at all"),
                http("200 OK", "ETag: \"7\"\r\n", "[1, 2, 3]"),
                http("412 Precondition Failed", "", "")}));
  seed(
      dir, "fuzz_cloud_answers", "redirected",
      answers({folder,
               http("301 Moved Permanently", "Location: {origin}/dav/glyphfall/moved.json\r\n", ""),
               http("200 OK", "ETag: \"m\"\r\n", R"({"Cash": 1200, "TrophyPoints": 9})"),
               http("302 Found", "Location: http://example.invalid/elsewhere\r\n", ""),
               http("307 Temporary Redirect", "Location: /dav/glyphfall/cloud-copy.json\r\n", ""),
               http("200 OK", "", "")}));
  seed(dir, "fuzz_cloud_answers", "refused",
       http("401 Unauthorized", "WWW-Authenticate: Basic realm=\"dav\"\r\n", ""));
  // The first chunk ends inside the key "Tickets", so the text is whole JSON only once the chunks
  // are joined. The last answer puts an interim 100 response ahead of the real one.
  seed(dir, "fuzz_cloud_answers", "chunked_out_of_range",
       answers({folder,
                chunked("ETag: \"c\"\r\n",
                        {R"({"Cash":1e300,"Trophy_3":99,"Ti)", R"(ckets":-5,"Language":1})"}),
                "HTTP/1.1 100 Continue\r\n\r\n" + copy}));
  // Both values lie outside a 32-bit integer, one above its range and one below.
  seed(dir, "fuzz_cloud_answers", "points_out_of_range",
       answers({folder,
                http("200 OK", "ETag: \"p\"\r\n", R"({"TrophyPoints":1e300,"DateTime":"9"})"),
                http("200 OK", "ETag: \"q\"\r\n", R"({"TrophyPoints":-4e9})")}));

  seed(dir, "fuzz_window_settings", "kept",
       format_window_settings(WindowPlacement{-40, 200, 720, 1280, true}));
  seed(dir, "fuzz_window_settings", "crlf",
       "[window]\r\nx=0\r\ny=0\r\nwidth=540\r\nheight=960\r\nfullscreen=0\r\n");
  // Ends after the width, leaving out the height and fullscreen lines that the seed above has.
  seed(dir, "fuzz_window_settings", "damaged", "[window]\nx=1\ny=2\nwidth=600\n");
  std::printf("make_seeds: wrote the seeds into %s\n", dir.c_str());
  return 0;
}
