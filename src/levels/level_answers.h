#pragma once
// What the answers of a level's dialogs do: starting the chosen level, the
// result steps at its end (medal, trophy, high score, leaving), quitting it,
// and the messages of a newly earned ticket.

class Game;

// Yes to the level dialog of level select or mode select: into the level.
void answer_start_level(Game& game);
// Yes to the quit question in the play or junior scene.
void answer_quit_level(Game& game);
// Yes to keeping a free or junior mode score as the mode's best.
void answer_keep_mode_high_score(Game& game);

// OK through the result of a level, by its code: the first step (passed or
// failed), the trophy, the new high score, leaving.
void answer_result_first_step(Game& game);
void answer_result_trophy(Game& game);
void answer_result_high_score(Game& game);
void answer_result_leave(Game& game);
// What leaving a finished numbered level keeps (the best score, the no-power
// mark, saved), for a way out other than the result's OK; closes the dialog.
void keep_level_result(Game& game);
// After every OK: a finished numbered level won without a power counts so.
void mark_level_without_powers(Game& game, int code);

// OK through the first-ticket messages, by their code.
void answer_ticket_second_page(Game& game);
void answer_ticket_next_points(Game& game);
void answer_ticket_done(Game& game);

// No to the bonus level's dialog on level select.
void answer_decline_bonus_level(Game& game);
// Close after the bonus level's reward panel.
void answer_close_in_level(Game& game);
