#pragma once
// The state dump: one JSON object with the frame, the scene, the game-wide
// variables and every live instance with the fields its kind describes.

#include <functional>
#include <string>

#include "platform/runtime/runtime.h"

std::string dump_state(const Runtime& rt, const std::function<void(FieldSink&)>& globals);
