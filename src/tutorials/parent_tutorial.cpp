#include "tutorials/parent_tutorial.h"

#include "core/game.h"

void parent_tutorial::on_create() {}
void parent_tutorial::on_draw(Canvas&) {}
void parent_tutorial::on_destroy() {}
void parent_tutorial::describe(FieldSink& s) const {
  s.field("tutorial", tutorial);
  s.field("page", page);
  s.field("pages", pages);
  s.field("counter", counter);
}
