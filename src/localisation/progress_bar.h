#pragma once
// The control of the progress dialog: words loaded out of the count, or while
// a download runs, how much has arrived out of the length.

#include <cstdint>
#include <string>

#include "core/textbox.h"

class obj_progress_bar : public parent_modal {
  GF_KIND(obj_progress_bar, parent_modal)
  std::string caption;
  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};

// A download's progress short enough for the bar: "0.2 / 2.4 MB", or in
// whole kB for an archive under a megabyte; the length alone when the server
// sent none ("0.2 MB").
std::string download_caption(int64_t received, int64_t total);

// Opens the dialog box as a progress dialog (textbox_progress, or
// textbox_progress_cancel with a no button that cancels) with its bar.
void open_progress_dialog(Game& g, const std::string& title, int kind, const std::string& text);
