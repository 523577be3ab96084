#pragma once
// What an answer of the dialog box does. The dialog only knows its buttons
// and the code in text_answer; the part of the game that opened a dialog
// with a code adds the handler for it, so the dialog box names no screen.

#include <functional>
#include <string>
#include <vector>

class Game;

enum class Answer { ok, yes, no, close };

// The codes of text_answer: the opener of a dialog sets one, and the table
// says what each button then does with it. The numbers are the game's own
// (the state dump shows them); where a screen uses a number for a step of
// its own, that step has its own name.
struct AnswerCode {
  enum : int {
    // A question or message that means one thing where it is asked: play a
    // level, quit it, leave the game, the first delete question, a bingo word.
    plain = 0,
    // The first step of a level's result, opened as the level ends.
    result = 0,
    new_best_medal = 1,
    delete_for_sure = 1,     // settings: the second delete question
    refresh_bingo_word = 1,  // the collection's fresh word
    medal_not_better = 2,
    delete_mode_high_score = 2,  // free and junior mode
    information = 3,             // closing is all it does
    leave_level = 4,
    // The pages of the first ticket's message.
    first_ticket = 5,
    ticket_next_points = 6,
    ticket_done = 7,
    // A running dictionary download: no (or the back key) cancels it.
    cancel_download = 8,
  };
};

// Any code of text_answer, or any scene, in a handler's key.
constexpr int any_answer_code = -1;
inline const std::string any_scene;

using AnswerHandler = void (*)(Game&);
// Runs after the handler of every answer of one button, with the code the
// dialog had when it was answered.
using AfterAnswer = void (*)(Game&, int code);

class AnswerTable {
 public:
  // The handler of one button for one code in one scene; a key given twice
  // keeps the last handler.
  void on(Answer button, int code, const std::string& scene, AnswerHandler handler);
  void after(Answer button, AfterAnswer step);

  // The handler for a button, code and scene, the most particular key first:
  // code and scene, code in any scene, any code in the scene, any at all.
  AnswerHandler find(Answer button, int code, const std::string& scene) const;
  const std::vector<std::pair<Answer, AfterAnswer>>& after_steps() const { return after_; }

 private:
  struct Entry {
    Answer button;
    int code;
    std::string scene;
    AnswerHandler handler;
  };
  const Entry* exact(Answer button, int code, const std::string& scene) const;
  std::vector<Entry> entries_;
  std::vector<std::pair<Answer, AfterAnswer>> after_;
};

// Closes the dialog, then does what the table says for this button.
void answer(Game& game, Answer button);
inline void answer_ok(Game& g) { answer(g, Answer::ok); }
inline void answer_yes(Game& g) { answer(g, Answer::yes); }
inline void answer_no(Game& g) { answer(g, Answer::no); }
inline void answer_close(Game& g) { answer(g, Answer::close); }
