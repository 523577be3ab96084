// The online service against a real WebDAV server (Apache httpd with
// mod_dav) on 127.0.0.1: sign-in, the cloud copy and its version check, and
// the web transfers' rules for a service's requests.

#include "platform/services/online_service.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <map>
#include <thread>

#include "kit/local_dav.h"
#include "kit/local_web.h"
#include "kit/raw_server.h"
#include "platform/runtime/runtime.h"

namespace {

constexpr const char* user = "player";
constexpr const char* password = "app-pass-8xQ2";

struct Result {
  std::string kind;
  int status = -1;
  std::string body;
};

class listener : public Instance {
  GF_KIND(listener, Instance)
  std::map<int64_t, Result> results;
  void on_async(int64_t req, const std::string& kind, int status,
                const std::string& body) override {
    results[req] = Result{kind, status, body};
  }
};

// Apache marks a file's version weak for its first second, and a weak one
// never matches an upload's If-Match: a device that uploads soon after a
// write is refused (safe, never an overwrite). The tests that upload over a
// fresh copy wait that second out first.
void let_the_copy_settle() { std::this_thread::sleep_for(std::chrono::milliseconds(1100)); }

// One device: its own transfers and service, talking to the shared server.
struct Device {
  Runtime rt;
  WebDownloads web;
  OnlineService online{web};
  listener* ear = rt.create<listener>(0, 0);

  // Runs frames until the request's result has arrived.
  Result wait(int64_t request) {
    for (int i = 0; i < 200000; ++i) {
      web.pump(rt);
      rt.step();
      auto it = ear->results.find(request);
      if (it != ear->results.end()) return it->second;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ADD_FAILURE() << "request " << request << " never answered";
    return {};
  }
  Result sign_in(const std::string& url, const std::string& pw = password) {
    return wait(online.sign_in(rt, CloudAccount{url, user, pw}, ear->id));
  }
  Result sync() { return wait(online.synchronise(rt, ear->id)); }
  Result save(const std::string& text) { return wait(online.save_string(rt, text, "", ear->id)); }
};

class OnlineServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server = std::make_unique<LocalDavServer>(user, password);
    if (!LocalDavServer::installed()) GTEST_SKIP() << server->why();
    ASSERT_TRUE(server->available()) << server->why();
  }
  std::unique_ptr<LocalDavServer> server;
};

TEST_F(OnlineServiceTest, SignInChecksTheAccountAndMakesTheGameFolder) {
  Device d;
  Result r = d.sign_in(server->address());
  EXPECT_EQ(r.kind, sign_in_result);
  EXPECT_EQ(r.status, sign_in_ok);
  EXPECT_EQ(r.body, user);
  EXPECT_TRUE(d.online.signed_in());
  struct stat st {};
  EXPECT_EQ(stat(server->served_path("glyphfall").c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  // The folder is there now: a second sign-in finds it.
  d.online.sign_out();
  EXPECT_FALSE(d.online.signed_in());
  EXPECT_EQ(d.sign_in(server->address()).status, sign_in_ok);
}

TEST_F(OnlineServiceTest, WrongPasswordOrDeadServerLeavesThePlayerSignedOutAndUnsaid) {
  Device d;
  testing::internal::CaptureStderr();
  Result wrong = d.sign_in(server->address(), "not-the-password");
  EXPECT_EQ(wrong.status, sign_in_refused);
  EXPECT_FALSE(d.online.signed_in());
  EXPECT_EQ(d.sync().status, cloud_unavailable);  // nothing to sync without a session
  EXPECT_EQ(d.save("{}").status, cloud_unavailable);
  server->stop();
  Result down = d.sign_in(server->address());
  EXPECT_EQ(down.status, sign_in_unreachable);
  EXPECT_FALSE(d.online.signed_in());
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(log.find(password), std::string::npos) << log;
  EXPECT_EQ(wrong.body.find("not-the-password"), std::string::npos);
}

TEST_F(OnlineServiceTest, FirstSyncIsEmptyThenAnUploadComesBack) {
  Device d;
  ASSERT_EQ(d.sign_in(server->address()).status, sign_in_ok);
  Result first = d.sync();
  EXPECT_EQ(first.kind, cloud_result);
  EXPECT_EQ(first.status, cloud_loaded);
  EXPECT_EQ(first.body, "");
  EXPECT_EQ(d.save("{\"Cash\":12}").status, cloud_saved);
  let_the_copy_settle();
  Result again = d.sync();
  EXPECT_EQ(again.status, cloud_loaded);
  EXPECT_EQ(again.body, "{\"Cash\":12}");
  // Its own upload is the version it last saw: the next one goes through.
  EXPECT_EQ(d.save("{\"Cash\":13}").status, cloud_saved);
  EXPECT_EQ(d.sync().body, "{\"Cash\":13}");
}

TEST_F(OnlineServiceTest, AnUploadNeverOverwritesACopyAnotherDeviceWroteUnseen) {
  Device a, b;
  ASSERT_EQ(a.sign_in(server->address()).status, sign_in_ok);
  ASSERT_EQ(b.sign_in(server->address()).status, sign_in_ok);
  // Both saw no copy; B's upload makes one, so A's "none yet" is stale.
  a.sync();
  b.sync();
  EXPECT_EQ(b.save("{\"from\":\"B\"}").status, cloud_saved);
  EXPECT_EQ(a.save("{\"from\":\"A\"}").status, cloud_conflict);
  // Both saw B's copy; B writes again, so A's version is stale once more.
  let_the_copy_settle();
  EXPECT_EQ(a.sync().body, "{\"from\":\"B\"}");
  b.sync();
  EXPECT_EQ(b.save("{\"from\":\"B2\"}").status, cloud_saved);
  EXPECT_EQ(a.save("{\"from\":\"A\"}").status, cloud_conflict);
  EXPECT_EQ(a.sync().body, "{\"from\":\"B2\"}");
  // Having seen it, A may replace it.
  let_the_copy_settle();
  EXPECT_EQ(a.sync().body, "{\"from\":\"B2\"}");
  EXPECT_EQ(a.save("{\"from\":\"A\"}").status, cloud_saved);
  EXPECT_EQ(b.sync().body, "{\"from\":\"A\"}");
}

TEST_F(OnlineServiceTest, ACopyBeyondTheCapIsRefusedBothWays) {
  Device d;
  ASSERT_EQ(d.sign_in(server->address()).status, sign_in_ok);
  d.sync();
  EXPECT_EQ(d.save(std::string(d.online.max_copy_bytes + 1, 'x')).status, cloud_too_large);
  ASSERT_EQ(d.save("{}").status, cloud_saved);
  // A copy the server holds that is too long to take.
  {
    std::ofstream big(server->served_path("glyphfall/cloud-copy.json"), std::ios::trunc);
    big << std::string(d.web.service_limits.max_bytes + 10, 'y');
  }
  EXPECT_EQ(d.sync().status, cloud_too_large);
}

TEST(CloudAddress, OnlyHttpsOrLoopbackHttpWithoutCredentials) {
  struct Case {
    const char* url;
    bool allowed;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"https://cloud.example.org/remote.php/dav/files/me/", true},
           {"HTTPS://Cloud.Example.org", true},
           {"http://127.0.0.1:8080/dav/", true},
           {"http://localhost/dav", true},
           {"http://[::1]:81/", true},
           {"http://cloud.example.org/dav/", false},
           {"http://127.0.0.1.example.org/", false},
           {"ftp://cloud.example.org/", false},
           {"https://me:secret@cloud.example.org/", false},
           {"https:///dav", false},
           {"cloud.example.org", false},
           {"https://cloud.example.org/a b", false},
       }) {
    std::string why;
    EXPECT_EQ(cloud_address_allowed(c.url, &why), c.allowed) << c.url << ": " << why;
    if (!c.allowed) {
      EXPECT_FALSE(why.empty()) << c.url;
    }
  }
}

// A service's request, on a server that misbehaves.
WebAnswer ask(const std::string& url) {
  Runtime rt;
  WebDownloads web;
  WebAnswer got;
  bool done = false;
  WebRequest r;
  r.url = url;
  r.user = user;
  r.password = password;
  web.request(r, [&](Runtime&, const WebAnswer& a) {
    got = a;
    done = true;
  });
  for (int i = 0; i < 200000 && !done; ++i) {
    web.pump(rt);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(done);
  return got;
}

TEST(ServiceRequest, RedirectsStayOnTheirOriginAndBodiesHaveACap) {
  LocalWebHost elsewhere("/copy",
                         [](httplib::Response& res) { res.set_content("theirs", "text/plain"); });
  LocalWebHost away("/copy", [&](httplib::Response& res) {
    res.status = 302;
    res.set_header("Location", elsewhere.address() + "/copy");
  });
  testing::internal::CaptureStderr();
  WebAnswer a = ask(away.address() + "/copy");
  EXPECT_EQ(a.failure, download_failure_redirected);
  EXPECT_EQ(a.body, "");

  LocalWebHost same("/copy", [&](httplib::Response& res) {
    res.status = 307;
    res.set_header("Location", "/copy");  // the same path again: a loop
  });
  EXPECT_EQ(ask(same.address() + "/copy").failure, download_failure_redirected);

  // A move on the same server is followed, credentials and all.
  httplib::Server moved;
  moved.Get("/old", [](const httplib::Request&, httplib::Response& res) {
    res.status = 301;
    res.set_header("Location", "/new");
  });
  moved.Get("/new", [](const httplib::Request& req, httplib::Response& res) {
    res.set_header("ETag", "\"v1\"");
    res.set_content(req.has_header("Authorization") ? "ours" : "no credentials", "text/plain");
  });
  moved.set_keep_alive_max_count(1);
  int port = moved.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { moved.listen_after_bind(); });
  WebAnswer followed = ask("http://127.0.0.1:" + std::to_string(port) + "/old");
  moved.stop();
  serving.join();
  EXPECT_EQ(followed.failure, "");
  EXPECT_EQ(followed.status, 200);
  EXPECT_EQ(followed.body, "ours");
  EXPECT_EQ(followed.etag, "\"v1\"");

  // A body with no end: sent in chunks for ever, cut at the cap.
  LocalWebHost endless("/copy", [](httplib::Response& res) {
    res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
      std::string block(64 * 1024, 'z');
      return sink.write(block.data(), block.size());
    });
  });
  EXPECT_EQ(ask(endless.address() + "/copy").failure, download_failure_too_large);
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(log.find(password), std::string::npos) << log;
}

// A 3xx answer is logged as the status it is: only one that names another
// address is a redirect.
TEST(ServiceRequest, AThreeHundredAnswerIsLoggedAsItsStatus) {
  struct Case {
    int status;
    const char* location;
    const char* logged;
  };
  for (const Case& c : {Case{304, nullptr, "status 304, not modified"},
                        Case{300, nullptr, "status 300, a redirect that names no address"},
                        Case{302, "http://127.0.0.1:9/x", "status 302, sent to another address"}}) {
    LocalWebHost host("/copy", [&](httplib::Response& res) {
      res.status = c.status;
      if (c.location) res.set_header("Location", c.location);
    });
    testing::internal::CaptureStderr();
    WebAnswer a = ask(host.address() + "/copy");
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(a.failure, download_failure_redirected) << c.status;
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
  }
}

// An ETag with a control character counts as none: the upload after it
// names no version (If-None-Match) and never carries the server's bytes
// into a header line of its own.
TEST(ServiceRequest, AnETagWithAControlCharacterIsNone) {
  RawServer server;
  auto answer = [](const std::string& status, const std::string& etag) {
    return "HTTP/1.1 " + status + "\r\n" + (etag.empty() ? "" : "ETag: " + etag + "\r\n") +
           "Content-Length: 2\r\nConnection: close\r\n\r\n{}";
  };
  const std::string injected = "\"a\rX-Injected: 1\"";
  struct Case {
    std::string etag;
    bool kept;
  };
  for (const Case& c : {Case{"\"v1\"", true}, Case{"W/\"v 2\"", true}, Case{injected, false},
                        Case{std::string("\"a\0b\"", 5), false}, Case{"\"a\x01\"", false},
                        Case{"\"a\x7f\"", false}}) {
    server.set_answers({answer("200 OK", c.etag)});
    EXPECT_EQ(ask(server.origin() + "/copy").etag, c.kept ? c.etag : "") << c.etag;
  }

  Device d;
  server.set_answers(
      {answer("207 Multi-Status", ""), answer("200 OK", injected), answer("204 No Content", "")});
  ASSERT_EQ(d.sign_in(server.origin() + "/dav/").status, sign_in_ok);
  EXPECT_EQ(d.sync().status, cloud_loaded);
  EXPECT_EQ(d.save("{}").status, cloud_saved);
  std::vector<std::string> requests = server.requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[2].rfind("PUT ", 0), 0u) << requests[2];
  EXPECT_NE(requests[2].find("\r\nIf-None-Match: *\r\n"), std::string::npos) << requests[2];
  EXPECT_EQ(requests[2].find("X-Injected"), std::string::npos) << requests[2];
}

}  // namespace
