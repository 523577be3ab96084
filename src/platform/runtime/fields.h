#pragma once
// A kind lists its fields once through describe(); the state dump and the
// test kit read instances through it, so new kinds join without extra code.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class FieldSink {
 public:
  virtual ~FieldSink() = default;
  virtual void field(std::string_view name, double value) = 0;
  virtual void field(std::string_view name, const std::string& value) = 0;
  virtual void field(std::string_view name, const std::vector<double>& values) = 0;
  virtual void field(std::string_view name, const std::vector<std::string>& values) = 0;
  void field(std::string_view name, int value) { field(name, static_cast<double>(value)); }
  void field(std::string_view name, int64_t value) { field(name, static_cast<double>(value)); }
  void field(std::string_view name, bool value) { field(name, value ? 1.0 : 0.0); }
  void field(std::string_view name, const char* value) { field(name, std::string(value)); }
};
