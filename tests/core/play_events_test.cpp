// Play events: listeners hear an event in the order they were wired, each
// kind of event only its own listeners.

#include "core/play_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/kit.h"

namespace {
std::vector<std::string> heard;

void first(Game&, const WordAccepted& w) { heard.push_back("first " + w.word); }
void second(Game&, const WordAccepted& w) { heard.push_back("second " + w.word); }

TEST(PlayEvents, ListenersHearInTheOrderTheyWereWired) {
  Kit kit(KitOptions{.start = false});
  PlayEvents events;
  events.announce(kit.game(), WordAccepted{.word = "NONE"});
  events.listen<WordAccepted>(second);
  events.listen<WordAccepted>(first);
  events.announce(kit.game(), WordAccepted{.word = "CAT"});
  EXPECT_EQ(heard, (std::vector<std::string>{"second CAT", "first CAT"}));
  heard.clear();
}
}  // namespace
