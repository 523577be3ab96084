#pragma once
// The advertising layer. The ad-free edition never shows adverts; the
// ad-supported edition shows the service's banner at the bottom centre of the
// display, and has no interstitial ready until the advert scene is built.

class Game;

// Sets the edition (`ads`): the run's own (--edition), else the build setting;
// in the ad-supported edition sets up the service and places the banner.
void advertising_setup(Game& game);
bool interstitial_ready(Game& game);
void remove_banner(Game& game);
// Scene-start work of the advertising layer.
void advertising_scene_start(Game& game);
// The daily date check after a level: runs the flow's date_check.
void start_date_check(Game& game);
