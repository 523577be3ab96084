#pragma once
// The ten level types (level_type, and the type column of the level table).
// The numbers are the game's own: the state dump shows them and the sprite
// spr_level_type_90x90 has one image per type in this order.

struct LevelType {
  enum : int {
    moves = 0,
    timed = 1,
    mission = 2,
    glass = 3,
    snake = 4,
    bonus = 5,
    free_mode = 6,
    junior = 7,
    hybrid_moves = 8,
    hybrid_timed = 9,
    // The daily puzzle: a fixed number of words on the day's board.
    daily = 10,
  };
  static constexpr int count = 11;
};

// The bonus level, the two modes and the daily puzzle: no level number,
// missions or powers.
constexpr bool is_extra_mode_type(int type) {
  return type == LevelType::bonus || type == LevelType::free_mode || type == LevelType::junior ||
         type == LevelType::daily;
}
// Free and junior mode: endless play scored against the mode's high score.
constexpr bool is_endless_mode_type(int type) {
  return type == LevelType::free_mode || type == LevelType::junior;
}
// The level numbers of the three extra modes, beside the 50 numbered levels.
constexpr int bonus_level = -1, free_mode = -2, junior_mode = -3, daily_level = -4;

// Levels that count seconds instead of moves.
constexpr bool is_timed_type(int type) {
  return type == LevelType::timed || type == LevelType::hybrid_timed;
}
// Level types with missions: mission, glass, snake and the two hybrids.
constexpr bool type_has_missions(int type) {
  return type == LevelType::mission || type == LevelType::glass || type == LevelType::snake ||
         type == LevelType::hybrid_moves || type == LevelType::hybrid_timed;
}
