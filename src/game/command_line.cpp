#include "game/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/gfx/utf8.h"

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
    } else if (a == "--best-word") {
      c.best_word = true;
    } else if (a == "--define") {
      c.define = true;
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
    } else if (a == "--net-lockstep") {
      c.net_lockstep = true;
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

const std::vector<HelpEntry>& option_help() {
  static const std::vector<HelpEntry> options = {
      {"--headless", "run without a window (drawing and sound are recorded)"},
      {"--frames N", "run N frames, then end the game normally"},
      {"--seed S", "seed the random generator with S"},
      {"--clock YYYY-MM-DDTHH:MM:SS",
       "start the virtual clock there (headless runs always keep one, advancing 1/30 s per "
       "frame)"},
      {"--data-dir DIR", "keep the save and every written file in DIR"},
      {"--script FILE",
       "feed input from FILE: lines 'FRAME down|move|up|tap X Y', 'FRAME key NAME' (SDL key "
       "names: a-z, return, backspace, escape, space, tab, up, down, pageup, pagedown, home, "
       "end, f11, and back; shift+tab, alt+return) or 'FRAME text STRING' (typed text in UTF-8, "
       "as 'text ø'); '#' starts a comment; FRAME runs 0-1000000000000, X and Y -1000000 to "
       "1000000"},
      {"--screenshot FILE.png",
       "write the last frame as a 1080 x 1920 PNG (taller by the banner's strip with --edition "
       "ads)"},
      {"--dump-state FILE", "write the game state as JSON after the last frame"},
      {"--assets-dir DIR",
       "read the game's data from DIR (else ../share/glyphfall beside the program, else the "
       "build tree it was built in)"},
      {"--level N",
       "start straight in level N (1-50, locked or not; -1 bonus level, which takes a ticket "
       "from the save and is refused without one; -2 free mode, -3 junior mode)"},
      {"--device-language CODE", "the device's language for a first start (no, nb, en...)"},
      {"--lookup [--lang en-GB|no-NB] WORD...",
       "print 'WORD 1' or 'WORD 0' for each word: whether the dictionary holds it, exactly as "
       "word confirmation looks it up (a no-NB archive in --data-dir comes before the installed "
       "one)"},
      {"--best-word [--lang en-GB|no-NB] LETTERS",
       "print the best word those letters spell and its points (longest, then the one first in "
       "the dictionary's order); characters outside the language's alphabet are ignored"},
      {"--define [--lang en-GB|no-NB] WORD...",
       "print the definition of each word, as the review shows it"},
      {"--edition ads|noads",
       "play this run as the ad-supported or the ad-free edition (default: the edition built, "
       "" GLYPHFALL_EDITION ")"},
      {"--net-lockstep",
       "with --headless: after each frame, wait until every web request started so far has "
       "finished (or timed out), so a replayed script meets each answer at the same frame (for "
       "tests)"},
      {"--help", "print this help and end"},
      {"--version", "print the version and end"},
  };
  return options;
}

const std::vector<HelpEntry>& environment_help() {
  static const std::vector<HelpEntry> variables = {
      {"GLYPHFALL_ASSETS", "the game's data folder, when --assets-dir names none"},
      {"GLYPHFALL_SAVE_KEY",
       "64 hexadecimal digits: the key that seals the save (else the install's own save.key)"},
      {"GLYPHFALL_DLC_HOST",
       "the host a copy without the Norwegian dictionary downloads it from (empty: none)"},
      {"GLYPHFALL_TIME_HOST",
       "the host the daily date check asks (empty: none, the device's date counts)"},
      {"GLYPHFALL_CLOUD_URL, GLYPHFALL_CLOUD_USER, GLYPHFALL_CLOUD_PASSWORD",
       "all three set: the cloud copy's WebDAV account (https, or http to this machine) in "
       "place of the stored one and the sign-in screen"},
  };
  return variables;
}

const std::vector<HelpEntry>& exit_status_help() {
  static const std::vector<HelpEntry> codes = {
      {"0", "a normal end"},
      {"1", "no display, or an output file not written"},
      {"2", "a bad command line or script"},
      {"3", "the data folder is in use by another run"},
      {"4", "the game's own data is missing or incomplete"},
  };
  return codes;
}

namespace {
// "  NAME  text..." with the text wrapped at 80 columns under column 24, on
// the next line when the name is wider than its column.
void append_wrapped(std::string* out, const HelpEntry& e) {
  constexpr size_t column = 24, width = 80;
  std::string line = "  " + std::string(e.name);
  if (line.size() + 1 > column) {
    *out += line + "\n";
    line.clear();
  }
  line.resize(column, ' ');
  bool first = true;
  const std::string text = e.text;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    if (!first && line.size() + 1 + word.size() > width) {
      *out += line + "\n";
      line = std::string(column, ' ');
      first = true;
    }
    line += (first ? "" : " ") + word;
    first = false;
    at = end + 1;
  }
  *out += line + "\n";
}

// Text set in troff: backslashes and hyphens escaped, letters past ASCII as
// their code points, no line starting with a control character.
std::string troff(const std::string& text) {
  std::string out;
  for (char32_t c : utf8_decode(text)) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      char hex[16];
      std::snprintf(hex, sizeof hex, "\\[u%04X]", static_cast<unsigned>(c));
      out += hex;
    }
  }
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

// An option's name in bold, the names of its values in italics.
std::string troff_name(const std::string& name) {
  std::string out;
  size_t at = 0;
  while (at < name.size()) {
    size_t end = name.find(' ', at);
    if (end == std::string::npos) end = name.size();
    const std::string word = name.substr(at, end - at);
    const bool literal = word[0] == '-' || word[0] == '[';
    out += (at ? " " : "") + std::string(literal ? "\\fB" : "\\fI") + troff(word) + "\\fR";
    at = end + 1;
  }
  return out;
}

void append_entries(std::string* out, const std::vector<HelpEntry>& entries) {
  for (const HelpEntry& e : entries)
    *out += ".TP\n" + troff_name(e.name) + "\n" + troff(e.text) + "\n";
}
}  // namespace

std::string usage_text() {
  std::string out = "usage: glyphfall [options]\n";
  for (const HelpEntry& e : option_help()) append_wrapped(&out, e);
  out += "environment:\n";
  for (const HelpEntry& e : environment_help()) append_wrapped(&out, e);
  out += "exit status:\n";
  for (const HelpEntry& e : exit_status_help()) append_wrapped(&out, e);
  return out;
}

std::string manual_page(const std::string& date) {
  std::string out = ".TH GLYPHFALL 6 \"" + date +
                    "\" \"glyphfall " GLYPHFALL_VERSION
                    "\" \"Games\"\n"
                    ".SH NAME\n"
                    "glyphfall \\- a letter\\-tile word game\n"
                    ".SH SYNOPSIS\n"
                    ".B glyphfall\n"
                    "[\\fIoptions\\fR]\n"
                    ".SH DESCRIPTION\n" +
                    troff(
                        "Press tiles on a 7 x 7 board of coloured letters to spell words in "
                        "English or Norwegian Bokmål, confirm them against the dictionary, and "
                        "work through 50 levels with missions, obstacles, boosters and powers. "
                        "Progress is kept in save.dat in the data folder (--data-dir, else "
                        "~/.local/share/Glyphfall/glyphfall/).") +
                    "\n.SH OPTIONS\n";
  append_entries(&out, option_help());
  out += ".SH ENVIRONMENT\n";
  append_entries(&out, environment_help());
  out += ".SH \"EXIT STATUS\"\n";
  append_entries(&out, exit_status_help());
  return out;
}
