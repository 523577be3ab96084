#pragma once
// The close button of a panel that is not a dialog (the power menu, the
// information panel): a dialog button's face, and the back key presses it.

#include "core/tappable.h"

class parent_panel_close : public parent_tappable {
  GF_KIND(parent_panel_close, parent_tappable)
  void on_create() override;
  void on_user_event(int event) override;
  bool takes_back_key() const override { return true; }
  void on_back() override { close(); }
  void on_draw(Canvas& canvas) override;

 protected:
  // Closes the panel with everything on it, this button too.
  virtual void close() = 0;
};
