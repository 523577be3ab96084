#pragma once
// The names of the game's scenes, as the runtime knows them. The state dump
// shows them, so they stay as they are.

namespace room {
inline constexpr const char menu[] = "room_menu";
inline constexpr const char mode[] = "room_mode";
inline constexpr const char select[] = "room_select";
inline constexpr const char level[] = "room_level";
inline constexpr const char junior[] = "room_junior";
inline constexpr const char settings[] = "room_settings";
inline constexpr const char language[] = "room_language";
inline constexpr const char shop[] = "room_shop";
inline constexpr const char rewards[] = "room_rewards";
inline constexpr const char collection[] = "room_collection";
inline constexpr const char achievements[] = "room_achievements";
inline constexpr const char statistics[] = "room_statistics";
inline constexpr const char advertisement[] = "room_advertisement";
}  // namespace room
