#pragma once
// A system library the game opens at its first use instead of at the
// program's start: the sound and web libraries pull in dozens of others
// (fluidsynth, glib, TLS) whose loading would hold up the first frame,
// which needs none of them. Their functions are looked up by name into a
// table; a library that is missing or too old is said once, by name, and
// what needs it does without (no sound, no web).

#include <string>

class SharedLibrary {
 public:
  // Opens the library of file name `soname`; false with the system's reason
  // in `why`.
  bool open(const char* soname, std::string* why);
  // The address of the function `name`, or null with `why` set.
  void* function(const char* name, std::string* why) const;
  // Points `f` at the function `name`; false with `why` set.
  template <class F>
  bool bind(F*& f, const char* name, std::string* why) const {
    f = reinterpret_cast<F*>(function(name, why));
    return f != nullptr;
  }

 private:
  void* handle_ = nullptr;  // kept open for the whole run
  std::string soname_;
};
