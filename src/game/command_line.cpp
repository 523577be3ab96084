#include "game/command_line.h"

#include <cerrno>
#include <cstdlib>

namespace {
bool to_int(const std::string& s, int64_t* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno != 0 || *end != '\0') return false;
  *out = v;
  return true;
}
}  // namespace

bool parse_command_line(const std::vector<std::string>& args, CommandLine* out,
                        std::string* error) {
  CommandLine c;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string* v) {
      if (i + 1 >= args.size()) {
        *error = a + " needs a value";
        return false;
      }
      *v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      c.help = true;
    } else if (a == "--version") {
      c.version = true;
    } else if (a == "--headless") {
      c.headless = true;
    } else if (a == "--frames") {
      int64_t n = 0;
      if (!value(&v)) return false;
      if (!to_int(v, &n) || n < 0) {
        *error = "--frames takes a whole number of frames, 0 or more";
        return false;
      }
      c.frames = n;
    } else if (a == "--seed") {
      int64_t n = 0;
      if (!value(&v)) return false;
      if (!to_int(v, &n) || n < 0) {
        *error = "--seed takes a whole number, 0 or more";
        return false;
      }
      c.seed = static_cast<uint64_t>(n);
    } else if (a == "--clock") {
      if (!value(&v)) return false;
      DateTime t;
      if (!parse_datetime(v, &t)) {
        *error = "--clock takes a date and time as YYYY-MM-DDTHH:MM:SS";
        return false;
      }
      c.clock = t;
    } else if (a == "--data-dir") {
      if (!value(&c.data_dir)) return false;
    } else if (a == "--script") {
      if (!value(&c.script)) return false;
    } else if (a == "--screenshot") {
      if (!value(&c.screenshot)) return false;
    } else if (a == "--dump-state") {
      if (!value(&c.dump_state)) return false;
    } else if (a == "--level") {
      int64_t n = 0;
      if (!value(&v)) return false;
      if (!to_int(v, &n) || !((n >= 1 && n <= 50) || (n >= -3 && n <= -1))) {
        *error = "--level takes 1-50, or -1 (bonus level), -2 (free mode), -3 (junior mode)";
        return false;
      }
      c.level = static_cast<int>(n);
    } else if (a == "--device-language") {
      if (!value(&c.device_language)) return false;
    } else if (a == "--lookup") {
      c.lookup = true;
    } else if (a == "--lang") {
      if (!value(&c.lang)) return false;
      if (c.lang != "en-GB" && c.lang != "no-NB") {
        *error = "--lang takes en-GB or no-NB";
        return false;
      }
    } else if (a == "--edition") {
      if (!value(&c.edition)) return false;
      if (c.edition != "ads" && c.edition != "noads") {
        *error = "--edition takes ads or noads";
        return false;
      }
    } else if (a == "--assets-dir") {
      if (!value(&c.assets_dir)) return false;
    } else if (a.rfind("--", 0) == 0) {
      *error = "unknown option " + a + " (see --help)";
      return false;
    } else {
      c.rest.push_back(a);
    }
  }
  *out = std::move(c);
  return true;
}

std::string usage_text() {
  return "usage: glyphfall [options]\n"
         "  --headless            run without a window (drawing and sound are recorded)\n"
         "  --frames N            run N frames, then end the game normally\n"
         "  --seed S              seed the random generator with S\n"
         "  --clock YYYY-MM-DDTHH:MM:SS\n"
         "                        start the virtual clock there (headless runs always\n"
         "                        keep one, advancing 1/30 s per frame)\n"
         "  --data-dir DIR        keep the save and every written file in DIR\n"
         "  --script FILE         feed input from FILE: lines 'FRAME down|move|up|tap X Y',\n"
         "                        'FRAME key NAME' (SDL key names: a-z, return, backspace,\n"
         "                        escape, space, tab, up, down, pageup, pagedown, home,\n"
         "                        end, f11, and back; shift+tab, alt+return) or\n"
         "                        'FRAME text STRING' (typed text in UTF-8, as 'text ø');\n"
         "                        '#' starts a comment; FRAME runs 0-1000000000000, X and\n"
         "                        Y -1000000 to 1000000\n"
         "  --screenshot FILE.png write the last frame as a 1080 x 1920 PNG\n"
         "  --dump-state FILE     write the game state as JSON after the last frame\n"
         "  --assets-dir DIR      read the game's assets from DIR\n"
         "  --level N             start straight in level N (1-50, locked or not; -1 bonus\n"
         "                        level, which takes a ticket from the save and is refused\n"
         "                        without one; -2 free mode, -3 junior mode)\n"
         "  --device-language CODE\n"
         "                        the device's language for a first start (no, nb, en...)\n"
         "  --lookup [--lang en-GB|no-NB] WORD...\n"
         "                        print 'WORD 1' or 'WORD 0' for each word: whether the\n"
         "                        dictionary holds it, exactly as word confirmation looks\n"
         "                        it up (a no-NB archive is taken from --data-dir)\n"
         "  --edition ads|noads   play this run as the ad-supported or the ad-free\n"
         "                        edition (default: the edition built, " GLYPHFALL_EDITION
         ")\n"
         "  --help, --version\n";
}
