/*
 * Holds the piece until wait(), which runs it on the caller's thread.
 */
#include "platform/runtime/work_beside.h"

#include <utility>

struct WorkBeside::Shared {
  std::function<void()> piece;
};

WorkBeside::WorkBeside() : shared_(std::make_unique<Shared>()) {}
WorkBeside::~WorkBeside() = default;

void WorkBeside::hand(std::function<void()> piece) { shared_->piece = std::move(piece); }

void WorkBeside::wait() {
  if (!shared_->piece) return;
  // The slot is emptied first, so a piece that throws is not run again.
  std::function<void()> piece = std::exchange(shared_->piece, nullptr);
  piece();
}
