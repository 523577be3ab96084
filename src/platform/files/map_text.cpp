#include "platform/files/map_text.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace {
using nlohmann::json;

// Doubles hold every whole number up to 2^53 exactly.
constexpr double exact_whole_limit = 9007199254740992.0;

json number_json(double v) {
  if (v == std::floor(v) && std::fabs(v) <= exact_whole_limit && !(v == 0 && std::signbit(v)))
    return static_cast<int64_t>(v);
  return v;
}
}  // namespace

std::string map_to_text(const KeyValueMap& map) {
  json out = json::object();
  auto& members = out.get_ref<json::object_t&>();
  for (const auto& [key, value] : map) {
    if (const double* d = std::get_if<double>(&value)) {
      if (std::isfinite(*d)) members.emplace_hint(members.end(), key, number_json(*d));
    } else {
      members.emplace_hint(members.end(), key, std::get<std::string>(value));
    }
  }
  // Texts that are not valid UTF-8 cannot stand in JSON; their bad bytes
  // become U+FFFD rather than failing the whole save.
  return out.dump(-1, ' ', false, json::error_handler_t::replace);
}

bool map_from_text(std::string_view text, KeyValueMap* out, std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  json parsed;
  try {
    parsed = json::parse(text);
  } catch (const json::exception& e) {
    return fail(std::string("the map text is not valid JSON: ") + e.what());
  }
  if (!parsed.is_object()) return fail("the map text is JSON but not an object");
  KeyValueMap map;
  for (const auto& [key, value] : parsed.items()) {
    if (value.is_number())
      map.set(key, value.get<double>());
    else if (value.is_string())
      map.set(key, value.get<std::string>());
    else
      return fail("the map text's value for '" + key + "' is neither a number nor a string");
  }
  *out = std::move(map);
  return true;
}
