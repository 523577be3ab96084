#pragma once
// The images of spr_menu_icons, one for each row of the main menu. Other
// screens show a row's image where they stand for it: the main game's entry
// in mode select shows Play's, the daily bonus toast the rewards row's.

constexpr int play_button_icon = 0;
constexpr int shop_button_icon = 1;
constexpr int rewards_button_icon = 2;
constexpr int collection_button_icon = 3;
constexpr int achievements_button_icon = 4;
constexpr int statistics_button_icon = 5;
constexpr int settings_button_icon = 6;
