#include "platform/files/map_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <version>

#include <nlohmann/json.hpp>

namespace {
using nlohmann::json;

// Doubles hold every whole number up to 2^53 exactly.
constexpr double exact_whole_limit = 9007199254740992.0;

void append_number(std::string& out, double v) {
  // "-0" would read back as the whole number 0.
  if (v == 0 && std::signbit(v)) {
    out += "-0.0";
    return;
  }
  char buf[32];
  if (v == std::floor(v) && std::fabs(v) <= exact_whole_limit) {
    out.append(buf, std::to_chars(buf, buf + sizeof buf, static_cast<int64_t>(v)).ptr);
    return;
  }
  // The shortest text that reads back exactly.
#if defined(__cpp_lib_to_chars)
  out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
#else
  // The browser build's C++ library has no floating-point to_chars: the
  // fewest digits from 15 up that read back as the same double.
  for (int digits = 15; digits <= 17; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    if (std::strtod(buf, nullptr) == v || digits == 17) break;
  }
  out += buf;
#endif
}

bool plain_ascii(std::string_view s) {
  for (char c : s)
    if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') return false;
  return true;
}

void append_string(std::string& out, std::string_view s) {
  if (plain_ascii(s)) {
    out += '"';
    out += s;
    out += '"';
    return;
  }
  // Escapes, and bytes that are not valid UTF-8 (which cannot stand in JSON)
  // become U+FFFD rather than failing the whole save.
  out += json(std::string(s)).dump(-1, ' ', false, json::error_handler_t::replace);
}
}  // namespace

std::string map_to_text(const KeyValueMap& map) {
  std::string out;
  out.reserve(map.size() * 24);
  out += '{';
  for (const auto& [key, value] : map) {
    const double* d = std::get_if<double>(&value);
    if (d && !std::isfinite(*d)) continue;
    if (out.size() > 1) out += ',';
    append_string(out, key);
    out += ':';
    if (d)
      append_number(out, *d);
    else
      append_string(out, std::get<std::string>(value));
  }
  out += '}';
  return out;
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
