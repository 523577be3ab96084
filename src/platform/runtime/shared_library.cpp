#include "platform/runtime/shared_library.h"

#include <dlfcn.h>

bool SharedLibrary::open(const char* soname, std::string* why) {
  soname_ = soname;
  // The functions are bound now, so a library too old for the game is found
  // here, not at some later call.
  handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (handle_) return true;
  const char* error = dlerror();
  if (why) *why = std::string("cannot load ") + soname + ": " + (error ? error : "no reason given");
  return false;
}

void* SharedLibrary::function(const char* name, std::string* why) const {
  if (!handle_) {
    if (why) *why = soname_ + " is not loaded";
    return nullptr;
  }
  dlerror();
  void* address = dlsym(handle_, name);
  if (!address && why) *why = soname_ + " has no " + name + " (too old a version?)";
  return address;
}
