#include "core/tappable.h"

Instance* top_instance_position(Runtime& rt, double x, double y, const KindInfo& kind) {
  return rt.top_at(x, y, kind);
}
