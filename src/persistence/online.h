#pragma once
// Sign-in to the online games service and the cloud copy of the save map:
// the game's side of the service in platform/services/online_service.h.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/services/online_service.h"

class Game;

// The account file in the data folder, sealed with the save key (so
// owner-only and never in the clear); never part of the save map.
constexpr const char* cloud_account_file = "cloud-account.dat";
// All three set: they stand in for the stored account and the sign-in screen.
constexpr const char* cloud_url_variable = "GLYPHFALL_CLOUD_URL";
constexpr const char* cloud_user_variable = "GLYPHFALL_CLOUD_USER";
constexpr const char* cloud_password_variable = "GLYPHFALL_CLOUD_PASSWORD";

std::optional<CloudAccount> environment_cloud_account();
// The account kept on this device, with or without its password (signing
// out forgets the password); none when no account is kept.
std::optional<CloudAccount> stored_cloud_account(Game& game);
bool store_cloud_account(Game& game, const CloudAccount& account, std::string* error);
// Ends the session and removes the kept account, server and name too (the
// player deleted their data).
void forget_cloud_account(Game& game);

bool signed_in(Game& game);
// Starts signing in with the environment's account, else the stored one.
// With `ask` (the player tapped), the sign-in screen opens instead when no
// environment account is set, filled in with the stored one.
void start_sign_in(Game& game, bool ask = false);
// Signs in with an account typed on the sign-in screen; it is stored when
// the server takes it.
void sign_in_with(Game& game, const CloudAccount& account);
// Ends the session and forgets the kept password; the server address and
// the user name stay for the next sign-in.
void sign_out(Game& game);

// Uploads the save map as text; the request number goes to
// save_check_string.
void cloud_save(Game& game);
// Asks for the cloud copy; the request number goes to cloud_check_string.
void cloud_sync(Game& game);

// The persistent controller's handler of the service's results.
void online_result(Game& game, int64_t request, const std::string& kind, int status,
                   const std::string& body);
// Automatic sign-in at the start of the scenes where the player may be asked.
void sign_in_when_asked(Game& game);
