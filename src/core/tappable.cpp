/*
 * Picks the front instance, the one of lowest depth, for a point or for the back key.
 */
#include "core/tappable.h"

Instance* top_instance_position(Runtime& rt, double x, double y, const KindInfo& kind) {
  return rt.top_at(x, y, kind);
}

GameObject* back_key_taker(Runtime& rt) {
  GameObject* best = nullptr;
  for (GameObject* o : rt.all<GameObject>())
    if (o->takes_back_key() && (!best || o->depth < best->depth)) best = o;
  return best;
}
