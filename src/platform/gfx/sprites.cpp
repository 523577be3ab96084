#include "platform/gfx/sprites.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/files/file_area.h"

namespace {

// Reads an integer field; `fallback` < 0 marks the field as required.
bool read_int(const nlohmann::json& entry, const char* key, int fallback, int min_value, int* out,
              std::string* why) {
  auto it = entry.find(key);
  if (it == entry.end()) {
    if (fallback < 0) {
      *why = std::string("has no \"") + key + "\"";
      return false;
    }
    *out = fallback;
    return true;
  }
  if (!it->is_number_integer() || it->get<long long>() < min_value ||
      it->get<long long>() > 1 << 20) {
    *why = std::string("\"") + key + "\" must be a whole number of at least " +
           std::to_string(min_value);
    return false;
  }
  *out = it->get<int>();
  return true;
}

bool read_string(const nlohmann::json& entry, const char* key, std::string* out, std::string* why) {
  auto it = entry.find(key);
  if (it == entry.end() || !it->is_string() || it->get<std::string>().empty()) {
    *why = std::string("needs a non-empty string \"") + key + "\"";
    return false;
  }
  *out = it->get<std::string>();
  return true;
}

// "file", or "frame_files": a list of one non-empty file name per frame.
bool read_files(const nlohmann::json& entry, SpriteInfo* info, std::string* why) {
  auto it = entry.find("frame_files");
  if (it == entry.end()) return read_string(entry, "file", &info->file, why);
  if (!it->is_array() || it->empty()) {
    *why = "\"frame_files\" must be a list of file names";
    return false;
  }
  for (const auto& f : *it) {
    if (!f.is_string() || f.get<std::string>().empty()) {
      *why = "\"frame_files\" must be a list of file names";
      return false;
    }
    info->frame_files.push_back(f.get<std::string>());
  }
  info->file = info->frame_files.front();
  return true;
}

bool frame_files_match(const SpriteInfo& info, std::string* why) {
  if (info.frame_files.empty() || static_cast<int>(info.frame_files.size()) == info.frames)
    return true;
  *why = "lists " + std::to_string(info.frame_files.size()) + " frame files for " +
         std::to_string(info.frames) + " frames";
  return false;
}

bool read_sprite(const nlohmann::json& entry, SpriteInfo* info, std::string* why) {
  if (!entry.is_object()) {
    *why = "is not an object";
    return false;
  }
  return read_string(entry, "name", &info->name, why) && read_files(entry, info, why) &&
         read_int(entry, "frames", 1, 1, &info->frames, why) && frame_files_match(*info, why) &&
         read_int(entry, "width", -1, 1, &info->width, why) &&
         read_int(entry, "height", -1, 1, &info->height, why) &&
         read_int(entry, "xorigin", 0, -(1 << 20), &info->xorigin, why) &&
         read_int(entry, "yorigin", 0, -(1 << 20), &info->yorigin, why);
}

}  // namespace

bool SpriteSheet::load(const std::string& folder, std::string* error) {
  const std::string path = folder + "/manifest.json";
  auto fail = [&](const std::string& why) {
    if (error) *error = path + ": " + why;
    return false;
  };
  // Read whole, then parsed: a stream hands the parser one character a call.
  const std::optional<std::string> text = read_regular_file(path);
  if (!text) return fail("cannot read the file");
  std::map<std::string, SpriteInfo> loaded;
  try {
    const nlohmann::json doc = nlohmann::json::parse(*text);
    if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array())
      return fail("expected an object with a \"sprites\" array");
    const auto& list = doc["sprites"];
    for (size_t i = 0; i < list.size(); ++i) {
      SpriteInfo info;
      std::string why;
      if (!read_sprite(list[i], &info, &why))
        return fail("sprite " + std::to_string(i) + " " + why);
      if (loaded.count(info.name)) return fail("sprite \"" + info.name + "\" appears twice");
      std::string name = info.name;
      loaded.emplace(std::move(name), std::move(info));
    }
  } catch (const nlohmann::json::exception& e) {
    return fail(std::string("not valid JSON (") + e.what() + ")");
  }
  // A failed load leaves the sheet as it was.
  folder_ = folder;
  sprites_ = std::move(loaded);
  return true;
}

const SpriteInfo* SpriteSheet::find(const std::string& name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}
