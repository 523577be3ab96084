#include "localisation/dictionary_download.h"

#include <cstdio>
#include <cstdlib>

#include "core/answers.h"
#include "core/global_controller.h"
#include "core/sound.h"
#include "core/textbox.h"
#include "localisation/language_screen.h"
#include "localisation/progress_bar.h"
#include "localisation/word_file.h"

std::string dlc_host() {
  // Set, even to nothing, the environment wins: an empty one names no host.
  const char* env = std::getenv("GLYPHFALL_DLC_HOST");
  std::string host = env ? env : GLYPHFALL_DLC_HOST;
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host;
}

std::string dictionary_download_url(const std::string& code) {
  return dlc_host() + "/pomble_words_dlc/words-" + code + ".zip";
}

void start_dictionary_download(Game& g, const std::string& code) {
  // The persistent controller outlives the dialog, so a result always lands.
  InstanceId requester = no_instance;
  if (auto* c = g.rt.first<global_controller>())
    requester = c->id;
  else if (auto* c = g.rt.first<ctrl_language>())
    requester = c->id;
  g.downloading = 1;
  g.loading = 1;
  g.download = g.plat.web.download(dictionary_download_url(code), g.plat.files,
                                   dictionary_archive_name(code), requester);
  // The dialog's no button reads TXT_CANCEL and cancels the download.
  g.text_button = 0;
  g.text_answer = AnswerCode::cancel_download;
  open_progress_dialog(g, g.TXT_DOWNLOADING, textbox_progress_cancel, g.TXT_DESC_DOWNLOADING);
}

void cancel_dictionary_download(Game& g) {
  if (g.downloading != 1) return;
  g.plat.web.cancel(g.download);
  g.loading = 0;
  g.downloading = 0;
  g.text_answer = AnswerCode::information;
  play_sound(g, "sound_confirmation_negative");
}

namespace {
// "words-no-NB.zip" gives "no-NB".
std::string code_of_archive(const std::string& name) {
  const std::string prefix = "words-", suffix = ".zip";
  if (name.size() <= prefix.size() + suffix.size()) return {};
  return name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
}
// The failure dialog's text: what went wrong, in the player's language.
std::string failure_text(Game& g, const std::string& cause, int status) {
  if (cause == download_failure_server_answer) {
    switch (status) {
      case 404:
      case 410:
        return g.TXT_DESC_DOWNLOAD_NOT_FOUND;
      case 401:
      case 403:
        return g.TXT_DESC_DOWNLOAD_FORBIDDEN;
      case 429:
      case 503:
        return g.TXT_DESC_DOWNLOAD_BUSY;
      default:
        if (status >= 500 && status <= 599) return g.TXT_DESC_DOWNLOAD_SERVER_ERROR;
        return g.TXT_DESC_DOWNLOAD_STATUS_PART_1 + std::to_string(status) +
               g.TXT_DESC_DOWNLOAD_STATUS_PART_2;
    }
  }
  if (cause == download_failure_too_slow) return g.TXT_DESC_DOWNLOAD_TOO_SLOW;
  if (cause == download_failure_too_large) return g.TXT_DESC_DOWNLOAD_TOO_LARGE;
  if (cause == download_failure_cut_short) return g.TXT_DESC_DOWNLOAD_CUT_SHORT;
  if (cause == download_failure_not_saved) return g.TXT_DESC_DOWNLOAD_NOT_SAVED;
  return g.TXT_DESC_DOWNLOAD_NO_CONNECTION;
}

void show_download_failure(Game& g, const std::string& text) {
  // The failure takes the progress dialog's place rather than stacking on it.
  textbox_close(g);
  // Its OK only closes, whatever the dialog before it left.
  g.text_answer = AnswerCode::information;
  textbox_open(g, g.TXT_DOWNLOAD_FAILED, textbox_ok, text);
}
}  // namespace

void show_bad_dictionary_dialog(Game& g, bool installed) {
  // Its OK only closes, whatever the dialog before it left.
  g.text_answer = AnswerCode::information;
  textbox_open(g, g.TXT_ERROR, textbox_ok,
               installed ? g.TXT_DESC_INSTALLED_DICTIONARY_DAMAGED : g.TXT_DESC_BAD_DICTIONARY);
}

void show_not_installed_dialog(Game& g) {
  g.text_answer = AnswerCode::information;
  textbox_open(g, g.TXT_NOT_INSTALLED, textbox_ok, g.TXT_DESC_NORWEGIAN_NOT_INSTALLED);
}

void dictionary_download_result(Game& g, int64_t request, const std::string& kind, int status,
                                const std::string& body) {
  if (g.downloading != 1 || request != g.download) return;
  if (kind == download_progress) {
    DownloadProgress p = parse_download_progress(body);
    if (auto* bar = g.rt.first<obj_progress_bar>())
      bar->caption = download_caption(p.received, p.total);
    return;
  }
  if (kind != download_finished && kind != download_failed) return;
  g.loading = 0;
  g.downloading = 0;
  if (kind == download_failed) {
    show_download_failure(g, failure_text(g, body, status));
    return;
  }
  // What arrived must be a readable word list before it counts as a download.
  std::string code = code_of_archive(body);
  WordFile check;
  std::string why = "the result names no archive";
  bool good = !code.empty() && open_word_file(g, code, &check, &why) == WordFileOpen::ok;
  textbox_close(g);
  if (!good) {
    std::fprintf(stderr, "glyphfall: dictionary download: %s\n", why.c_str());
    if (!code.empty()) remove_dictionary_files(g, code);
    show_download_failure(g, g.TXT_DESC_DOWNLOAD_DAMAGED);
    return;
  }
  // The player asked for this language: it is switched to at once.
  switch_language(g, code, std::move(check));
}
