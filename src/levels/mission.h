#pragma once
// Counting the level's missions (the records are in wordplay/level_play).

#include "core/play_events.h"
#include "wordplay/level_play.h"

// Counts one step of a mission: shakes its button, completes it on target.
void count_mission_step(Game& g, obj_mission& m);
// A word accepted in a mission level (mission and the two hybrids) counts
// for its length missions, with what its boosters add, and for its letters.
void count_word_missions(Game& g, const WordAccepted& word);
// A broken pane counts for the glass missions; a snake found whole for the
// snake missions of its length.
void count_glass_missions(Game& g, const GlassBroken& broken);
void count_snake_missions(Game& g, const SnakeFound& found);
