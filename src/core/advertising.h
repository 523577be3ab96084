#pragma once
// The advertising layer: our own small stand-in for an advertising service.
// The ad-free edition never shows adverts; the ad-supported edition asks the
// service, which has no interstitial ready until adverts are built.

class Game;

// Sets the edition (`ads`): the run's own (--edition), else the build setting.
void advertising_setup(Game& game);
bool interstitial_ready(Game& game);
void remove_banner(Game& game);
// Scene-start work of the advertising layer.
void advertising_scene_start(Game& game);
// The daily date check after a level: runs the flow's date_check.
void start_date_check(Game& game);
