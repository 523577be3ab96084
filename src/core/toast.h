#pragma once
// A toast: a short message queued in ach_queue, which the persistent
// controller shows one at a time at the foot of the screen.

#include "core/tappable.h"

class parent_toast : public parent_tappable {
  GF_KIND(parent_toast, parent_tappable)
};
