#pragma once
// What an answer of the dialog box does. The dialog only knows its buttons
// and the code in text_answer; the part of the game that opened a dialog
// with a code adds the handler for it, so the dialog box names no screen.

#include <functional>
#include <string>
#include <vector>

class Game;

enum class Answer { ok, yes, no, close };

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
