#include "persistence/save_notice.h"

#include "core/game.h"

namespace {
// The texts are looked up as the notice is drawn: one made during start-up,
// before the saved language's texts are read, still shows in that language.
void fill_texts(obj_save_notice& n) {
  Game& g = n.game();
  switch (n.notice) {
    case SaveNotice::failing:
      n.title = g.TXT_SAVE_FAILED;
      n.desc = g.TXT_DESC_SAVE_FAILED;
      break;
    case SaveNotice::working_again:
      n.title = g.TXT_SAVE_WORKS;
      n.desc = g.TXT_DESC_SAVE_WORKS;
      break;
    case SaveNotice::not_allowed:
      n.title = g.TXT_SAVE_OFF;
      n.desc = g.TXT_DESC_SAVE_NOT_ALLOWED;
      break;
    case SaveNotice::no_folder:
      n.title = g.TXT_SAVE_OFF;
      n.desc = g.TXT_DESC_SAVE_NO_FOLDER;
      break;
    case SaveNotice::not_read:
      n.title = g.TXT_SAVE_OFF;
      n.desc = g.TXT_DESC_SAVE_NOT_READ;
      break;
  }
}
}  // namespace

void obj_save_notice::on_draw(Canvas& canvas) {
  fill_texts(*this);
  obj_achievement_toast::on_draw(canvas);
}

void obj_save_notice::describe(FieldSink& s) const {
  obj_achievement_toast::describe(s);
  s.field("notice", static_cast<int>(notice));
}

void show_save_notice(Game& game, SaveNotice notice) {
  auto* n = game.rt.create<obj_save_notice>(540, -200);
  n->type = toast_type_notice;
  n->notice = notice;
  fill_texts(*n);
}
