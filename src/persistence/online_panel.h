#pragma once
// The online button and the online panel it opens: the sign-in status, the
// login button and the auto-sign-in checkbox, and the download and upload of
// the cloud copy after both copies are shown side by side.

#include "core/tappable.h"
#include "core/textbox.h"
#include "persistence/save_map.h"

// Offline, signed in or signed out; hidden where a game is being played.
// One persistent instance, made with the persistent controller.
class obj_button_online : public GameObject {
  GF_KIND(obj_button_online, GameObject)
  void on_create() override;
  void on_scene_start() override;
  void on_step() override;
  void on_tap(double px, double py) override;
  void on_draw(Canvas& canvas) override;
  // A tap opens the panel where it can now (online, nothing else open).
  bool focusable() const override { return opens_panel(); }

 private:
  bool opens_panel() const;
};

// The panel's states (`info`), as the panel's state line names them.
enum OnlinePanelState {
  panel_idle = 0,
  panel_fetch_for_download = 1,
  panel_fetch_for_upload = 2,
  panel_download_offer = 3,
  panel_upload_offer = 4,
  panel_refreshing = 5,
  panel_overview = 6,
  panel_uploading = 7,
  panel_download_warning = 8,
  panel_upload_warning = 9,
  // A sync, an upload or a download did not work: the panel says why
  // (`problem`) and the player may try again or sign out.
  panel_failed = 10,
};

// What the cloud holds, as the last sync found it.
enum CloudCopyKind {
  cloud_copy_none = 0,      // no copy yet
  cloud_copy_usable = 1,    // a save map
  cloud_copy_not_ours = 2,  // something else: shown as such, never taken
};

// Why the panel is in panel_failed.
enum CloudProblem {
  problem_none = 0,
  problem_conflict,        // another device saved in between
  problem_wrong_password,  // the server no longer takes the password
  problem_refused,         // any other answer; problem_detail holds its status
  problem_no_connection,
  problem_too_slow,
  problem_not_ours,  // the cloud holds no Glyphfall copy to download
  problem_no_copy,   // nothing to download yet
  problem_not_kept,  // the download could not be saved here: nothing changed
};

class obj_online_splash : public GameObject {
  GF_KIND(obj_online_splash, GameObject)
  int info = panel_idle;
  SaveMap savemap1;                  // this device
  SaveMap savemap2;                  // the cloud
  int cloud_copy = cloud_copy_none;  // a CloudCopyKind
  int problem = problem_none;        // while panel_failed
  std::string problem_detail;
  int trophy1 = 0, trophy2 = 0;
  DateTime datetime1, datetime2;
  int rot = 0;
  bool was_paused = false;

  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
  // Escape closes the panel, as the online button does.
  bool takes_back_key() const override { return true; }
  void on_back() override;
  // The sync result's two copies: this device's now, and the cloud's text.
  void take_copies(const SaveMap& device, const SaveMap& cloud, int kind);
  // Ends what the panel was waiting for with the reason, in the player's
  // language.
  void fail(int problem, const std::string& detail = "");
};

// The panel's controls: buttons of an open panel, so Tab's ring walks them.
class parent_online_control : public parent_modal {
  GF_KIND(parent_online_control, parent_modal)
  bool focusable() const override { return true; }
  void on_user_event(int event) override;

 protected:
  virtual void pressed() = 0;
};

class obj_button_login : public parent_online_control {
  GF_KIND(obj_button_login, parent_online_control)
  int logging_in = 0;
  void on_create() override;
  void pressed() override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};

class obj_button_auto_login : public parent_online_control {
  GF_KIND(obj_button_auto_login, parent_online_control)
  void on_create() override;
  void pressed() override;
  void on_draw(Canvas& canvas) override;
};

// Download and upload: shown and tappable only while signed in.
class parent_cloud_button : public parent_online_control {
  GF_KIND(parent_cloud_button, parent_online_control)
  void on_create() override;
  void pressed() override;
  void on_draw(Canvas& canvas) override;

 protected:
  virtual int fetch_state() const = 0;  // 1 or 2
  virtual int offer_state() const = 0;  // 3 or 4
  virtual int other_offer() const = 0;  // the offer that switches to this one
  virtual int icon() const = 0;
};

class obj_button_cloud_download : public parent_cloud_button {
  GF_KIND(obj_button_cloud_download, parent_cloud_button)

 protected:
  int fetch_state() const override { return panel_fetch_for_download; }
  int offer_state() const override { return panel_download_offer; }
  int other_offer() const override { return panel_upload_offer; }
  int icon() const override { return 1; }
};

class obj_button_cloud_upload : public parent_cloud_button {
  GF_KIND(obj_button_cloud_upload, parent_cloud_button)

 protected:
  int fetch_state() const override { return panel_fetch_for_upload; }
  int offer_state() const override { return panel_upload_offer; }
  int other_offer() const override { return panel_download_offer; }
  int icon() const override { return 0; }
};

// No (left) and Yes (right) under an offer or a warning.
class obj_button_cloud_use_left : public parent_online_control {
  GF_KIND(obj_button_cloud_use_left, parent_online_control)
  void on_create() override;
  void pressed() override;
  void on_draw(Canvas& canvas) override;
};

class obj_button_cloud_use_right : public parent_online_control {
  GF_KIND(obj_button_cloud_use_right, parent_online_control)
  void on_create() override;
  void pressed() override;
  void on_draw(Canvas& canvas) override;
};

// The online button and the panel's controls, as a player sees them.
enum class OnlineControl { button, login, auto_login, download, upload, no, yes };
struct ControlPlace {
  double x = 0, y = 0;
};
// Where a control's middle stands in the scene: the panel makes it there.
ControlPlace online_control_place(OnlineControl control);

// The panel, or null when it is not open.
obj_online_splash* online_panel(Game& game);
// Closes the panel and every control on it.
void close_online_panel(Game& game);
// After a sync, the offer the player asked for: the copies side by side and
// Yes and No; no offer to download what is not a Glyphfall copy, and no
// question before the first upload (there is nothing to replace).
void offer_copy(Game& game, int offer_state);
void make_choice_buttons(Game& game);
void remove_choice_buttons(Game& game);
// Makes the persistent online button (a job of the persistent controller).
void make_online_button(Game& game);
