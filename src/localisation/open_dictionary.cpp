#include "localisation/open_dictionary.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <utility>

#include "core/game.h"
#include "core/dictionary_wait.h"
#include "localisation/update_language.h"
#include "localisation/word_file.h"
#include "platform/runtime/work_beside.h"

namespace {
// A frame's share of an open behind the frames: a few milliseconds of the
// 33 a frame has, and at most this many pieces where the clock stands still
// within a frame (--clock).
constexpr int64_t frame_millis = 10;
constexpr int frame_max_pieces = 8;

// Reads the word list of one archive into g.dictionary, a piece per step,
// straight from the archive in memory as it is inflated, so a full or
// read-only data folder still plays and the whole inflated text is never
// held at once.
class ArchiveRead {
 public:
  // The list held before is let go as the read starts, its memory written
  // over by the new one.
  ArchiveRead(Game& g, const std::string& code)
      : archive_(dictionary_archive_path(g, code)), words_(std::exchange(g.dictionary, {})) {
    if (archive_.empty())
      result_ = WordFileOpen::missing;
    else
      read_ = reader_.open(archive_, dictionary_text_name(code));
  }

  // Reads one piece; once the read has ended, how it ended (the list is in
  // g.dictionary when ok, `why` says what went wrong otherwise).
  std::optional<WordFileOpen> step(Game& g, std::string* why) {
    if (result_) return result_;
    try {
      if (read_ == ZipRead::ok && !reader_.at_end()) {
        size_t read = 0;
        do {
          read += inflate_and_hand_over();
        } while (read_ == ZipRead::ok && read < dictionary_piece_bytes &&
                 reader_.done() < reader_.size());
        if (read_ == ZipRead::ok && !reader_.at_end()) return std::nullopt;
      }
      beside_.wait();
      if (read_ != ZipRead::ok) {
        *why = reader_.error();
        return result_ = word_file_open_result(read_);
      }
      if (!lines_.finish()) {
        *why = archive_ + ": holds no word list";
        return result_ = WordFileOpen::broken;
      }
      // The list is read straight into the buffers it is kept in, and what
      // the read needed besides goes back to the system as it is let go.
      g.dictionary = words_.finish();
      return result_ = WordFileOpen::ok;
    } catch (const std::bad_alloc&) {
      *why = archive_ + ": out of memory";
      return result_ = WordFileOpen::unreadable;
    }
  }

 private:
  // Inflates the next part of the text while the lines of the part before
  // are read beside it, then hands this part over; its size.
  size_t inflate_and_hand_over() {
    ByteStore& part = parts_[next_part_];
    part.resize(static_cast<size_t>(std::min<uint64_t>(dictionary_part_bytes, reader_.size())));
    size_t got = 0;
    read_ = reader_.read_into(part.data(), part.size(), &got);
    beside_.wait();
    if (got > 0) {
      handed_ = std::string_view(part.data(), got);
      beside_.hand([this] { lines_.feed(handed_); });  // held in place: nothing allocated
      next_part_ ^= 1;
    }
    return got;
  }

  std::string archive_;
  ZipEntryReader reader_;
  ZipRead read_ = ZipRead::ok;
  DictionaryBuilder words_;
  WordLines lines_{&words_};
  ByteStore parts_[2];  // the part being inflated, the part whose lines are read
  int next_part_ = 0;
  std::string_view handed_;  // the part whose lines are read
  std::optional<WordFileOpen> result_;
  WorkBeside beside_;  // last: ended before what it reads and writes
};

void fall_back_to_english(Game& g) {
  g.language = 0;
  update_language(g, "en-GB");
}

// The notice the main menu shows once: in the language the player chose.
// The fall back to English that follows loads every text again, so the
// game's texts are not copied aside (a copy of them all, inlined, made the
// open's step a function the browser spent 0.1 s compiling).
void note_damaged_installed_archive(Game& g, const std::string& code) {
  update_language(g, code);
  g.start_up_notice = {g.TXT_ERROR, g.TXT_DESC_INSTALLED_DICTIONARY_DAMAGED};
}
}  // namespace

bool dictionary_archive_shipped(const Game& g, const std::string& code) {
  return !g.plat.files.exists(dictionary_archive_name(code)) &&
         file_exists(g.plat.asset("dict/" + dictionary_archive_name(code)));
}

std::string dictionary_archive_path(const Game& g, const std::string& code) {
  const std::string name = dictionary_archive_name(code);
  if (g.plat.files.exists(name)) return g.plat.files.path(name);
  std::string shipped = g.plat.asset("dict/" + name);
  if (file_exists(shipped)) return shipped;
  return {};
}

namespace {
// The open of a language's list with its fallbacks, a piece per step: a
// broken download is removed and the installed archive read in its place;
// what cannot be read leaves the game in English.
class DictionaryOpen {
 public:
  DictionaryOpen(Game& g, const std::string& requested) : requested_(requested) {
    trace_call(g, "open_dictionary");
    if (requested == "en-GB") {
      read_english(g);
      return;
    }
    shipped_ = dictionary_archive_shipped(g, requested);
    read_ = std::make_unique<ArchiveRead>(g, requested);
  }

  // True once the list is in g.dictionary (or none could be read).
  bool step(Game& g) {
    if (!read_) return true;
    std::optional<WordFileOpen> result = read_->step(g, &why_);
    if (!result) return false;
    read_.reset();
    if (english_) {
      if (*result != WordFileOpen::ok) {
        g.dictionary.clear();
        std::fprintf(stderr,
                     "glyphfall: no dictionary could be read (%s); no word will be accepted\n",
                     why_.empty() ? "no archive" : why_.c_str());
      }
      return true;
    }
    if (*result == WordFileOpen::broken && !shipped_ && !retried_) {
      // A broken or partial download: removed so that it is offered again;
      // the archive installed with the game, if there is one, takes its place.
      std::fprintf(stderr, "glyphfall: dictionary: %s; removed it\n", why_.c_str());
      remove_dictionary_files(g, requested_);
      retried_ = true;
      shipped_ = dictionary_archive_shipped(g, requested_);
      if (shipped_) {
        read_ = std::make_unique<ArchiveRead>(g, requested_);
        return false;
      }
    }
    return requested_ended(g, *result);
  }

 private:
  bool requested_ended(Game& g, WordFileOpen result) {
    switch (result) {
      case WordFileOpen::ok:
        return true;
      case WordFileOpen::missing:
        break;
      case WordFileOpen::broken:
        if (!shipped_) break;
        // The install is damaged, not a download: nothing of it can be
        // removed, and the player's language stays in the save for the start
        // after a repair.
        std::fprintf(stderr, "glyphfall: dictionary: %s; playing in English\n", why_.c_str());
        g.kept_language = g.language;
        note_damaged_installed_archive(g, requested_);  // before the fall back below
        break;
      case WordFileOpen::unreadable:
        // Nothing says the archive is bad, only that this run cannot read
        // it: it stays, and so does the player's language in the save, so
        // the next start tries again.
        std::fprintf(stderr, "glyphfall: dictionary: cannot read %s; playing in English this run\n",
                     why_.c_str());
        g.kept_language = g.language;
        break;
    }
    fall_back_to_english(g);
    read_english(g);
    return false;
  }

  void read_english(Game& g) {
    english_ = true;
    read_ = std::make_unique<ArchiveRead>(g, "en-GB");
  }

  std::string requested_;
  bool shipped_ = false, retried_ = false, english_ = false;
  std::unique_ptr<ArchiveRead> read_;
  std::string why_;
};

// One frame's share of the open behind the frames; true once it has ended.
// The frame that started it reads nothing, so the first frame shows at once.
bool open_step(Game& g, DictionaryOpen& open, int64_t started_frame) {
  if (g.rt.frame() == started_frame) return false;
  const int pieces = g.config.dictionary_pieces_per_frame;
  const int64_t start = g.plat.clock->millis();
  for (int n = 0; pieces > 0 ? n < pieces : n < frame_max_pieces; ++n) {
    if (open.step(g)) return true;
    if (pieces <= 0 && g.plat.clock->millis() - start >= frame_millis) break;
  }
  return false;
}

}  // namespace

void open_dictionary(Game& g, const std::string& code) {
  DictionaryOpen open(g, code);
  while (!open.step(g)) {
  }
}

void start_dictionary_open(Game& g, const std::string& code) {
  if (g.config.dictionary_pieces_per_frame == 0) {
    open_dictionary(g, code);
    return;
  }
  auto open = std::make_shared<DictionaryOpen>(g, code);
  const int64_t started = g.rt.frame();
  g.dictionary_opening = [&g, open, started](bool rest) {
    if (rest) {
      while (!open->step(g)) {
      }
    } else if (!open_step(g, *open, started)) {
      return false;
    }
    dictionary_open_ended(g);
    return true;
  };
}
