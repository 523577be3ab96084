/*
 * Builds a headless game over a data folder, queues raw input for it and advances it frame by
 * frame. The input methods only push events on the runtime, so an event has no effect until a
 * later step() updates and draws. restart() runs make_game() again with the same options and data
 * folder, so files the earlier game wrote are there for the next one. The Kit owns its game, but
 * owns the data folder only when it made that folder itself.
 */
#include "kit/kit.h"

#include <filesystem>

#include "core/language_code.h"
#include "game/compose.h"
#include "localisation/open_dictionary.h"
#include "platform/files/default_dir.h"

std::string Kit::assets_dir() { return GLYPHFALL_ASSETS_DIR; }

LinkedAssets::LinkedAssets(const std::string& left_out) : dir_(make_temp_dir("glyphfall-assets-")) {
  namespace fs = std::filesystem;
  const fs::path from = Kit::assets_dir();
  for (const auto& entry : fs::recursive_directory_iterator(from)) {
    const fs::path rel = fs::relative(entry.path(), from);
    // left_out is the path of a file relative to the assets folder. Skipping an entry does not
    // stop the iterator from entering it, so a folder does not fit here.
    if (rel == left_out) continue;
    // Folders are made for real and only files are links. The walk reaches a folder before its
    // contents, so the parent of a link already exists.
    if (entry.is_directory())
      fs::create_directories(fs::path(dir_) / rel);
    else
      fs::create_symlink(entry.path(), fs::path(dir_) / rel);
  }
}

LinkedAssets::~LinkedAssets() { remove_tree(dir_); }

std::string Kit::assets_without_norwegian() {
  // Built at the first call and shared by every later one, so a change made in this folder shows
  // in the tests that follow.
  static const LinkedAssets assets("dict/words-no-NB.zip");
  return assets.dir();
}

Kit::Kit(KitOptions options) : options_(std::move(options)) {
  data_dir_ = options_.data_dir;
  if (data_dir_.empty()) {
    data_dir_ = make_temp_dir("glyphfall-test-");
    own_dir_ = true;
  }
  make_game();
}

Kit::~Kit() {
  // game_ is null here if building the new game threw during restart(). The game goes before the
  // folder that its config points to.
  if (game_ && !game_->rt.ended()) game_->end();
  game_.reset();
  if (own_dir_) remove_tree(data_dir_);
}

void Kit::make_game() {
  GameConfig cfg;
  // An explicit assets_dir wins, and norwegian_installed then has no effect.
  cfg.assets_dir = !options_.assets_dir.empty()   ? options_.assets_dir
                   : options_.norwegian_installed ? assets_dir()
                                                  : assets_without_norwegian();
  cfg.data_dir = data_dir_;
  cfg.headless = true;
  cfg.seed = options_.seed;
  cfg.clock = options_.clock;
  cfg.device = options_.device;
  cfg.first_scene = options_.first_scene;
  cfg.first_level = options_.level;
  cfg.edition = options_.edition;
  cfg.dictionary_pieces_per_frame = options_.dictionary_pieces_per_frame;
  game_ = std::make_unique<Game>(cfg);
  compose_game(*game_);
  if (options_.start) game_->start();
  // Comes after start(), so the ones replace whatever values start() left.
  if (options_.tutorials_seen && !options_.first_scene.empty()) game_->tutorial.fill(1);
}

void Kit::restart() {
  if (!game_->rt.ended()) game_->end();
  // Without this reset the new game would be built while the old one still held the same data
  // folder.
  game_.reset();
  make_game();
}

// These casts are unchecked and rest on the headless setting in make_game(). Fetch the references
// again after restart().
RecordingCanvas& Kit::canvas() { return static_cast<RecordingCanvas&>(*game_->plat.canvas); }
RecordingAudio& Kit::audio() { return static_cast<RecordingAudio&>(*game_->plat.audio); }
VirtualClock& Kit::clock() { return static_cast<VirtualClock&>(*game_->plat.clock); }

void Kit::step(int n) {
  for (int i = 0; i < n; ++i) {
    game_->step();
    game_->draw();
  }
}

void Kit::down(double x, double y) {
  game_->rt.input().push(RawInput{RawInputKind::pointer_down, x, y});
}
void Kit::move(double x, double y) {
  game_->rt.input().push(RawInput{RawInputKind::pointer_move, x, y});
}
void Kit::up(double x, double y) {
  game_->rt.input().push(RawInput{RawInputKind::pointer_up, x, y, true});
}
void Kit::tap(double x, double y) {
  down(x, y);
  // The frame in between lets the game see the press and the release in separate updates.
  step();
  up(x, y);
  step();
}
void Kit::hold(double x, double y, int frames) {
  down(x, y);
  step(frames);
  up(x, y);
  step();
}
void Kit::key_back() { game_->rt.input().push(RawInput{RawInputKind::key_back}); }
void Kit::key_space() { game_->rt.input().push(RawInput{RawInputKind::key_space}); }
void Kit::key(InputKey key, bool shift) {
  RawInput e{RawInputKind::key};
  e.key.key = key;
  e.key.shift = shift;
  game_->rt.input().push(e);
}
void Kit::text(const std::string& utf8) {
  RawInput e{RawInputKind::text};
  e.text = utf8;
  game_->rt.input().push(e);
}

size_t count_of(const std::string& text, const std::string& part) {
  size_t n = 0;
  // The search resumes one character after each match, so overlaps count: "aa" occurs twice in
  // "aaa". An empty part counts once per position and once at the end.
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

void Kit::open_language(int language) {
  if (language == 1) {
    const std::string archive = data_dir_ + "/words-no-NB.zip";
    // copy_file fails on an existing target, so the check lets a repeated call pass and keeps an
    // archive that the test put there first.
    if (!std::filesystem::exists(archive))
      std::filesystem::copy_file(assets_dir() + "/dict/words-no-NB.zip", archive);
  }
  game_->language = language;
  open_dictionary(*game_, language_code(language));
}
