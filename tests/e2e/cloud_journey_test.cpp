// The cloud copy through the real binary, in lockstep with a real WebDAV
// server (Apache with mod_dav): device A earns a medal and uploads it;
// device B, a data folder of its own on the same account, downloads it.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "kit/local_dav.h"
#include "platform/files/default_dir.h"
#include "platform/files/file_area.h"

namespace {

constexpr const char* user = "player";
constexpr const char* password = "Journey-pw-5K";

struct BinaryRun {
  nlohmann::json state;
  std::string log;
};

BinaryRun run(const std::string& dir, const std::string& device, const std::string& env,
              const std::string& args) {
  std::string out = dir + "/" + device + ".json";
  std::string err = dir + "/" + device + ".err";
  std::string cmd = env + " " + GLYPHFALL_BINARY +
                    " --headless --net-lockstep --seed 7 --data-dir " + dir + "/" + device + " " +
                    args + " --dump-state " + out + " 2>" + err;
  int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
  BinaryRun r;
  r.log = read_whole_file(err).value_or("");
  auto text = read_whole_file(out);
  r.state = text ? nlohmann::json::parse(*text) : nlohmann::json{};
  return r;
}

const nlohmann::json* panel(const nlohmann::json& state) {
  for (const auto& i : state["instances"])
    if (i["kind"] == "obj_online_splash") return &i;
  return nullptr;
}

std::string script(const std::string& dir, const std::string& name, const std::string& text) {
  std::string path = dir + "/" + name;
  std::ofstream(path) << text;
  return path;
}

TEST(CloudJourney, AMedalEarnedOnOneDeviceIsDownloadedOnAnother) {
  if (!LocalDavServer::installed()) GTEST_SKIP() << "no Apache httpd with mod_dav installed";
  LocalDavServer server(user, password);
  ASSERT_TRUE(server.available()) << server.why();
  std::string dir = make_temp_dir("glyphfall-cloud-journey-");
  std::string env = std::string("GLYPHFALL_CLOUD_URL=") + server.address() +
                    " GLYPHFALL_CLOUD_USER=" + user + " GLYPHFALL_CLOUD_PASSWORD=" + password;

  // A plays the first level to a medal.
  std::string journey = std::string(GLYPHFALL_SOURCE_DIR) + "/tests/e2e/data/journey.script";
  BinaryRun played = run(dir, "a", env, "--frames 1000 --script " + journey);
  int medal = played.state["globals"]["level_cleared"][1];
  ASSERT_GE(medal, 1);

  // A opens the panel, signs in (the environment's account: no screen) and
  // uploads, confirming twice. Each answer arrives the frame after asking.
  std::string upload = script(dir, "upload.script",
                              "2 tap 990 90\n"     // the online button
                              "6 tap 200 640\n"    // sign in -> 5 -> 6
                              "14 tap 200 1000\n"  // upload -> 4
                              "18 tap 740 1420\n"  // yes -> 9
                              "22 tap 740 1420\n"  // yes -> 7 -> 5 -> 6
  );
  BinaryRun a = run(dir, "a", env, "--frames 32 --script " + upload);
  const nlohmann::json* pa = panel(a.state);
  ASSERT_NE(pa, nullptr);
  EXPECT_EQ((*pa)["info"], 6);
  EXPECT_EQ((*pa)["trophy1"], medal);
  EXPECT_EQ((*pa)["trophy2"], medal);
  EXPECT_EQ((*pa)["datetime1"], (*pa)["datetime2"]);

  // B, a fresh device, downloads.
  std::string download = script(dir, "download.script",
                                "2 tap 990 90\n"
                                "6 tap 200 640\n"
                                "14 tap 200 880\n"   // download -> 3
                                "18 tap 740 1420\n"  // yes -> 8
                                "22 tap 740 1420\n"  // yes -> downloaded, 5 -> 6
  );
  BinaryRun b = run(dir, "b", env, "--frames 32 --script " + download);
  EXPECT_EQ(b.state["globals"]["level_cleared"][1], medal);
  EXPECT_EQ(b.state["globals"]["trophy_points"], played.state["globals"]["trophy_points"]);
  const nlohmann::json* pb = panel(b.state);
  ASSERT_NE(pb, nullptr);
  EXPECT_EQ((*pb)["info"], 6);

  // And keeps it: the next start shows the medal.
  BinaryRun again = run(dir, "b", "", "--frames 3");
  EXPECT_EQ(again.state["globals"]["level_cleared"][1], medal);
  for (const BinaryRun* r : {&played, &a, &b, &again}) {
    EXPECT_EQ(r->log.find(password), std::string::npos) << r->log;
    EXPECT_EQ(r->state.dump().find(password), std::string::npos);
  }
  remove_tree(dir);
}

}  // namespace
