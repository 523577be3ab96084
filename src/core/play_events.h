#pragma once
// What happened in play. The part of the game that owns a fact announces
// it; the parts that care listen. Every listener is wired in
// game/compose.cpp, so that one file shows who reacts to what, and they hear
// an event in the order they were wired there, which is the order the
// game's rules need (a counter before the achievement that reads it).

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/instance.h"

class Game;

// A word the dictionary knew, scored and taken off the board.
struct WordAccepted {
  std::string word;
  int64_t points = 0;
  int colour = -1;        // the colour all its letters share, or -1
  int letters = 0;        // letters in the word
  int bonus_letters = 0;  // letters the word's boosters add for a length mission
  // All its letters in one colour outside the bonus level: double points,
  // and the word's boosters of that colour take effect.
  bool doubled = false;
};

// A tile of an accepted word leaving the board from (x, y): what lies under
// it takes the blow.
struct TileSpent {
  double x = 0, y = 0;
};

// A board tile pressed while a power is equipped (the first press aims the
// power, the second uses it).
struct TilePressedWithPower {
  InstanceId tile = 0;
};

// A mystery box booster used in a word: the box goes to the rewards, and
// its message is shown once.
struct MysteryBoxFound {
  int level = 0;
};

// A reward box earned in play (the bonus level's prize boxes), to be kept
// with the rewards.
struct RewardEarned {
  int type = 0;  // a reward_type_ of core/reward_types.h
  int tier = 0;  // its colour or tier 0-4; 0 where the type has none
};

// Goods bought in the shop, their cash already taken: they join the powers'
// stock or the rewards, and then one save keeps them with the cash.
struct PurchaseMade {
  int article = 0;  // a power number, or shop_mystery_box / shop_bingo_box
  int count = 0;
  int64_t paid = 0;  // the cash they cost together
};

// A key booster used: the locks of its colour opened (counted in
// locks_unlocked).
struct KeyUsed {
  int colour = -1;
};

// A pane of glass broken on the board (by a word, a booster or a power).
struct GlassBroken {};

// A snake found whole: its last segment hit.
struct SnakeFound {
  int length = 0;
};

// A level's play begins: set up from the level table, before its first
// frame. The modes add their own rules (the daily board, the bonus ticket).
struct LevelStarted {
  int level = 0;
  int type = 0;  // its LevelType
};

// How a level ended, for those who count results.
enum class LevelResult {
  medal,          // a numbered level won: its medal is kept (the trophy)
  board_emptied,  // the bonus level played to an empty board
  stuck,          // the bonus level over with letters that spell nothing
};

// A level over and its result kept.
struct LevelEnded {
  int level = 0;
  LevelResult result = LevelResult::medal;
  int64_t score = 0;
  int medal = 0;  // 0 none, 1 bronze, 2 silver, 3 gold
};

// A finished numbered level kept as played without a power.
struct LevelPlayedWithoutPowers {
  int level = 0;
};

// A tutorial counted as seen. closed: its frame has just closed, so a
// level's next tutorial (or its mission panel) may follow.
struct TutorialSeen {
  int tutorial = -1;
  bool closed = false;
};

// The player switched to another language: its texts are in place and its
// dictionary is loading.
struct LanguageChanged {
  int language = 0;
  std::string code;
};

class PlayEvents {
 public:
  template <class Event>
  using Listener = void (*)(Game&, const Event&);

  template <class Event>
  void listen(Listener<Event> listener) {
    std::get<std::vector<Listener<Event>>>(listeners_).push_back(listener);
  }
  template <class Event>
  void announce(Game& game, const Event& event) const {
    for (Listener<Event> listener : std::get<std::vector<Listener<Event>>>(listeners_))
      listener(game, event);
  }

 private:
  std::tuple<std::vector<Listener<WordAccepted>>, std::vector<Listener<MysteryBoxFound>>,
             std::vector<Listener<KeyUsed>>, std::vector<Listener<LevelEnded>>,
             std::vector<Listener<LevelPlayedWithoutPowers>>, std::vector<Listener<GlassBroken>>,
             std::vector<Listener<SnakeFound>>, std::vector<Listener<RewardEarned>>,
             std::vector<Listener<PurchaseMade>>, std::vector<Listener<LevelStarted>>,
             std::vector<Listener<TileSpent>>, std::vector<Listener<TilePressedWithPower>>,
             std::vector<Listener<TutorialSeen>>, std::vector<Listener<LanguageChanged>>>
      listeners_;
};
