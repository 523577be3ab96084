#pragma once
// The language screen: the two languages of the game as a list. Choosing one
// switches the texts at once and loads its dictionary a slice per frame
// behind the progress dialog; a language whose archive is not on the device
// is downloaded first.

#include <string>

#include "core/tappable.h"
#include "localisation/word_file.h"

// The screen's controller and the dictionary loader.
class ctrl_language : public GameObject {
  GF_KIND(ctrl_language, GameObject)
  WordFile dic_file;
  DictionaryBuilder words;  // what the slices have read so far
  std::string filename;
  int64_t num_words = 0;
  int64_t cur_words = 0;
  void on_scene_start() override;
  void on_step() override;
  void on_async(int64_t request, const std::string& kind, int status,
                const std::string& body) override;
  void describe(FieldSink& sink) const override;
};

// The list controller: makes the items at each scene start.
class obj_language : public GameObject {
  GF_KIND(obj_language, GameObject)
  double current_scroll = 0, target_scroll = 0;
  void on_scene_start() override;
  void on_step() override;
  void describe(FieldSink& sink) const override;
};

class obj_button_lang_item : public parent_tappable {
  GF_KIND(obj_button_lang_item, parent_tappable)
  int pos = 0;
  int language = 0;
  std::string langcode;
  std::string button_title;
  void on_create() override;
  void on_step() override;
  void on_user_event(int event) override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};

// Switches to `language` as the list's items do: loads the archive when it is
// on the device, else downloads it; then saves.
void choose_language(Game& game, int language, const std::string& code);
// Switches the texts to the language of `code` at once, loads the words of
// its opened word file behind the progress dialog, and announces the change
// (LanguageChanged: the save keeps it).
void switch_language(Game& game, const std::string& code, WordFile file);

void build_room_language(Runtime& rt);
