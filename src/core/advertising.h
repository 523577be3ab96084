#pragma once
// The advertising layer of the persistent controller: the banner at the
// bottom centre of the display, the interstitial loaded while a level runs
// and shown in the advert scene between levels, and the connectivity watch
// that pauses a level while the device is offline. The ad-free edition runs
// none of it.

#include <string>

class Game;
class global_controller;
struct GameConfig;

// The scene's height; the display may have the banner's strip under it.
constexpr int scene_height = 1920;

// The edition of a run: its own (--edition), else the build setting.
std::string edition_of(const GameConfig& config);
// A display the device left to the game (height 0) is the desktop's own: the
// scene and, in the ad-supported edition, a strip under it as tall as the
// house banner, so the banner covers none of the scene.
void size_display(Game& game);
// Sets the edition (`ads`); in the ad-supported edition sets up the service,
// places the banner and starts the connectivity watch.
void advertising_setup(global_controller& controller);
bool interstitial_ready(Game& game);
void remove_banner(Game& game);
// Scene-start work: the interstitial loads as a level starts and shows as
// the advert scene starts.
void advertising_scene_start(global_controller& controller);
// Every frame: the advert scene ends when the app was sent away or its timer
// is not running.
void advertising_step(global_controller& controller);
// Leaves the advert scene, once: the no-ads offer, then level select (with the
// date check) or, after free mode, mode select.
void leave_advert_scene(global_controller& controller);
// Frame timer 0: in a level, pauses while offline and resumes once online.
void connectivity_poll(global_controller& controller);
// The banner in place shown again in the player's language, after the texts
// of a language have been loaded.
void banner_follows_language(Game& game);
// Frame timer 1: the banner again, after the network has returned.
void reshow_banner(global_controller& controller);
// The daily date check after a level: runs the flow's date_check.
void start_date_check(Game& game);
// The store's host: GLYPHFALL_STORE_HOST in the environment when set
// (empty: none), else the build setting, none by default.
std::string store_host();
// The store page of the ad-free edition.
std::string ad_free_store_link();
// Whether the build names a store host; without one no store link is shown
// (the no-ads offer and the information panel's link).
bool store_link_named();
