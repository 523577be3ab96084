// Work handed to the second thread a piece at a time: each piece is done,
// once, by the time the wait for it returns, in the order handed over, and
// what a piece throws reaches the one who waits.

#include "platform/runtime/work_beside.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Busy for a while, as an inflate or a piece's lines are.
void busy_for(std::chrono::microseconds time) {
  const auto end = std::chrono::steady_clock::now() + time;
  while (std::chrono::steady_clock::now() < end) {
  }
}

TEST(WorkBeside, EachPieceIsDoneOnceByItsWaitInTheOrderHandedOver) {
  // Pieces longer and shorter than the hander's own part, so that some are
  // waited for while they run and some are done before the wait.
  WorkBeside beside;
  std::vector<int> done;
  for (int i = 0; i < 200; ++i) {
    beside.hand([&done, i] {
      busy_for(std::chrono::microseconds(i % 2 ? 300 : 10));
      done.push_back(i);
    });
    busy_for(std::chrono::microseconds(100));
    beside.wait();
    ASSERT_EQ(done.size(), static_cast<size_t>(i + 1));
    EXPECT_EQ(done.back(), i);
  }
  beside.wait();  // nothing in hand: returns at once
  EXPECT_EQ(done.size(), 200u);
}

TEST(WorkBeside, WhatAPieceThrowsIsThrownAtItsWaitAndTheNextPieceRuns) {
  WorkBeside beside;
  for (int round = 0; round < 50; ++round) {
    beside.hand([round] {
      busy_for(std::chrono::microseconds(round % 2 ? 300 : 10));
      throw std::runtime_error("no room");
    });
    busy_for(std::chrono::microseconds(100));
    EXPECT_THROW(beside.wait(), std::runtime_error);
    bool ran = false;
    beside.hand([&ran] { ran = true; });
    EXPECT_NO_THROW(beside.wait());
    EXPECT_TRUE(ran);
  }
}

TEST(WorkBeside, APieceBegunIsFinishedBeforeItIsLetGo) {
  std::atomic<bool> begun = false, finished = false;
  {
    WorkBeside beside;
    beside.hand([&] {
      begun = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      finished = true;
    });
    while (!begun) std::this_thread::yield();
  }
  EXPECT_TRUE(finished);
}

}  // namespace
