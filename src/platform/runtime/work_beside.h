#pragma once
// Work handed over a piece at a time to a second thread, so that the hander
// goes on with its own part meanwhile. Every piece is done by that thread,
// so what the hander's thread asks of the system stays the same from run to
// run whatever the timing (a kill at the n-th call of a name hits the same
// moment every run). Where no thread can be had, and in the browser's page,
// which has one thread, every piece is done at its wait instead, in the same
// order, by the same code.

#include <functional>
#include <memory>

class WorkBeside {
 public:
  WorkBeside();
  ~WorkBeside();  // a piece begun is finished first, one not begun dropped
  WorkBeside(const WorkBeside&) = delete;
  WorkBeside& operator=(const WorkBeside&) = delete;
  // Hands over a piece; the one before must have been waited for.
  void hand(std::function<void()> piece);
  // Until the piece handed over last is done; what it threw is thrown here.
  void wait();

 private:
  struct Shared;
  std::unique_ptr<Shared> shared_;
};
