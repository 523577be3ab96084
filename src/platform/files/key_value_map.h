#pragma once
// A key-value record whose values are numbers or texts (the save map), kept
// apart from the ways it is written down: sealed in a file or as JSON text.

#include <cstddef>
#include <unordered_map>
#include <string>
#include <variant>

using MapValue = std::variant<double, std::string>;

class KeyValueMap {
 public:
  // Hashed: a save sets some 500 keys that share long prefixes, which an
  // ordered tree would compare over and over. The order of entries is
  // unspecified.
  using Entries = std::unordered_map<std::string, MapValue>;

  void set(std::string key, double value) { values_[std::move(key)] = value; }
  void set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
  void erase(const std::string& key) { values_.erase(key); }
  void reserve(size_t n) { values_.reserve(n); }

  const MapValue* find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
  }
  // The value when the key holds one of that type, else null.
  const double* find_number(const std::string& key) const {
    const MapValue* v = find(key);
    return v ? std::get_if<double>(v) : nullptr;
  }
  const std::string* find_text(const std::string& key) const {
    const MapValue* v = find(key);
    return v ? std::get_if<std::string>(v) : nullptr;
  }
  bool contains(const std::string& key) const { return find(key) != nullptr; }

  size_t size() const { return values_.size(); }
  bool empty() const { return values_.empty(); }
  Entries::const_iterator begin() const { return values_.begin(); }
  Entries::const_iterator end() const { return values_.end(); }
  bool operator==(const KeyValueMap&) const = default;

 private:
  Entries values_;
};
