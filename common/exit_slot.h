// The exit clean-up slot: holds at most one routine, which runs at most once.
#pragma once

namespace tessavoid {

class ExitSlot {
 public:
  using Routine = void (*)();

  void Set(Routine routine) { routine_ = routine; }
  // Empties the slot without running what it held.
  void Clear() { routine_ = nullptr; }
  // Runs the routine if the slot holds one, emptying the slot first, so a
  // clean-up reached again on the way out does not run it twice.
  void RunOnce() {
    Routine routine = routine_;
    routine_ = nullptr;
    if (routine != nullptr) routine();
  }

 private:
  Routine routine_ = nullptr;
};

}  // namespace tessavoid
