/*
 * Turns a dialog button into game actions. Handlers are registered by button, answer code and
 * scene; answer closes the dialog, runs the best matching handler, if there is one, and then each
 * step registered for that button, even when no handler matched.
 */
#include "core/answers.h"

#include "core/game.h"
#include "core/textbox.h"

void AnswerTable::on(Answer button, int code, const std::string& scene, AnswerHandler handler) {
  for (Entry& e : entries_)
    if (e.button == button && e.code == code && e.scene == scene) {
      // Registering the same button, code and scene again replaces the handler, so exact never has
      // two matches.
      e.handler = handler;
      return;
    }
  entries_.push_back(Entry{button, code, scene, handler});
}

void AnswerTable::after(Answer button, AfterAnswer step) { after_.emplace_back(button, step); }

const AnswerTable::Entry* AnswerTable::exact(Answer button, int code,
                                             const std::string& scene) const {
  for (const Entry& e : entries_)
    if (e.button == button && e.code == code && e.scene == scene) return &e;
  return nullptr;
}

// The scene outranks nothing but the full wildcard: an entry for this code in any scene wins over
// one for any code in this scene.
AnswerHandler AnswerTable::find(Answer button, int code, const std::string& scene) const {
  for (const Entry* e :
       {exact(button, code, scene), exact(button, code, any_scene),
        exact(button, any_answer_code, scene), exact(button, any_answer_code, any_scene)})
    if (e) return e->handler;
  return nullptr;
}

void answer(Game& g, Answer button) {
  // Copied before the close and the handler, so the later steps get the code that was answered
  // even if a handler changes text_answer.
  int code = g.text_answer;
  // The scene of the dialog: a scene change asked for by a handler happens
  // at the end of the frame.
  std::string scene = g.rt.scene();
  textbox_close(g);
  if (AnswerHandler handler = g.answers.find(button, code, scene)) handler(g);
  for (auto [b, step] : g.answers.after_steps())
    if (b == button) step(g, code);
}
