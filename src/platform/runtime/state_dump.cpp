/*
 * Builds the state dump as an ordered JSON tree and returns it as text. The runtime and the
 * `globals` callback are only asked to describe themselves: both write through a sink that turns
 * each named field into a key of one JSON object. Keys keep the order in which they were first
 * written.
 */
#include "platform/runtime/state_dump.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace {
using nlohmann::ordered_json;

// Whole numbers print without a fraction, so dumps read like the game's own.
ordered_json number(double v) {
  // Below 9.0e15 a double holds whole numbers exactly and the cast cannot overflow: 3.0 prints as
  // 3, 2.5 stays 2.5. Finiteness comes first because casting infinity or NaN is undefined.
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9.0e15)
    return static_cast<int64_t>(v);
  // JSON has no NaN or infinity, so they become null.
  if (!std::isfinite(v)) return nullptr;
  return v;
}

class JsonSink : public FieldSink {
 public:
  explicit JsonSink(ordered_json& out) : out_(out) {}
  void field(std::string_view name, double value) override {
    out_[std::string(name)] = number(value);
  }
  void field(std::string_view name, const std::string& value) override {
    out_[std::string(name)] = value;
  }
  void field(std::string_view name, const std::vector<double>& values) override {
    ordered_json arr = ordered_json::array();
    for (double v : values) arr.push_back(number(v));
    out_[std::string(name)] = std::move(arr);
  }
  void field(std::string_view name, const std::vector<std::string>& values) override {
    out_[std::string(name)] = values;
  }
  using FieldSink::field;

 private:
  // Borrowed: the object must outlive the sink, and a name written twice keeps the later value.
  ordered_json& out_;
};
}  // namespace

std::string dump_state(const Runtime& rt, const std::function<void(FieldSink&)>& globals) {
  ordered_json root;
  root["frame"] = rt.frame();
  root["scene"] = rt.scene();
  ordered_json g = ordered_json::object();
  JsonSink gs(g);
  if (globals) globals(gs);
  root["globals"] = std::move(g);
  ordered_json list = ordered_json::array();
  for (const Instance* inst : rt.live_instances()) {
    ordered_json o;
    o["id"] = inst->id;
    o["kind"] = inst->kind_name();
    o["x"] = number(inst->x);
    o["y"] = number(inst->y);
    o["depth"] = number(inst->depth);
    o["visible"] = inst->visible;
    o["active"] = inst->active();
    JsonSink s(o);
    inst->describe(s);
    list.push_back(std::move(o));
  }
  root["instances"] = std::move(list);
  // Texts come from files the player can edit; a bad byte shows as U+FFFD
  // instead of ending the run.
  return root.dump(1, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}
