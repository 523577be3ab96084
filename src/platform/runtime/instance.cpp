/*
 * Ends every kind's parent chain with a parentless root and tests collision boxes placed at their
 * instances' positions.
 */
#include "platform/runtime/instance.h"

const KindInfo Instance::kind_info{"instance", nullptr};

bool Instance::contains_point(double px, double py) const {
  if (mask.empty()) return false;
  // Left and top edges count as inside, right and bottom do not.
  return px >= x + mask.left && px < x + mask.right && py >= y + mask.top && py < y + mask.bottom;
}

bool Instance::overlaps(const Instance& other) const {
  if (mask.empty() || other.mask.empty()) return false;
  return x + mask.left < other.x + other.mask.right && other.x + other.mask.left < x + mask.right &&
         y + mask.top < other.y + other.mask.bottom && other.y + other.mask.top < y + mask.bottom;
}
