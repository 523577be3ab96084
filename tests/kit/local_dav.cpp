#include "kit/local_dav.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "kit/local_web.h"
#include "platform/files/default_dir.h"

namespace {
constexpr const char* apache = "/usr/sbin/apache2";
constexpr const char* htpasswd = "/usr/bin/htpasswd";
constexpr const char* modules = "/usr/lib/apache2/modules";

bool answers(int port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(port));
  bool ok = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  close(fd);
  return ok;
}

std::string read_all(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

bool LocalDavServer::installed() {
  return access(apache, X_OK) == 0 && access(htpasswd, X_OK) == 0 &&
         access((std::string(modules) + "/mod_dav_fs.so").c_str(), R_OK) == 0;
}

LocalDavServer::LocalDavServer(const std::string& user, const std::string& password) {
  if (!installed()) {
    why_ = "Apache httpd with mod_dav (apache2, apache2-utils) is not installed";
    return;
  }
  dir_ = make_temp_dir("glyphfall-dav-");
  mkdir((dir_ + "/www").c_str(), 0755);
  mkdir((dir_ + "/www/dav").c_str(), 0755);
  mkdir((dir_ + "/lock").c_str(), 0755);
  std::string pw = dir_ + "/htpasswd";
  if (!write_password(user, password, true)) {
    why_ = "htpasswd failed";
    return;
  }
  // Apache will not serve as root: it then drops to nobody, who must own
  // the folders it writes.
  std::string run_as;
  if (geteuid() == 0) {
    if (passwd* p = getpwnam("nobody")) {
      for (const char* d : {"", "/www", "/www/dav", "/lock", "/htpasswd"})
        chown((dir_ + d).c_str(), p->pw_uid, p->pw_gid);
      chmod(dir_.c_str(), 0755);
      run_as = "User nobody\nGroup #" + std::to_string(p->pw_gid) + "\n";
    }
  }
  // A port that another process takes between our look and Apache's bind
  // ends that start; the next try takes another port.
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (start(run_as, pw)) return;
  }
  stop();
}

bool LocalDavServer::start(const std::string& run_as, const std::string& pw) {
  port_ = free_port();
  std::string m = modules;
  std::string pid_file = dir_ + "/httpd.pid";
  unlink(pid_file.c_str());
  std::ofstream conf(dir_ + "/httpd.conf");
  conf << "ServerRoot " << dir_ << "\n"
       << "ServerName 127.0.0.1\n"
       << "Listen 127.0.0.1:" << port_ << "\n"
       << "PidFile " << pid_file << "\n"
       << "ErrorLog " << dir_ << "/error.log\n"
       << "LogLevel warn\n"
       // One process serves every device: a kept-alive connection would
       // hold the others off.
       << "KeepAlive Off\n"
       << run_as;
  for (const char* mod : {"mpm_prefork", "authn_core", "authn_file", "auth_basic", "authz_core",
                          "authz_user", "dav", "dav_fs"})
    conf << "LoadModule " << mod << "_module " << m << "/mod_" << mod << ".so\n";
  conf << "DavLockDB " << dir_ << "/lock/davlock\n"
       << "DocumentRoot " << dir_ << "/www\n"
       << "<Directory " << dir_ << "/www>\n"
       << "  Require all denied\n"
       << "</Directory>\n"
       << "<Directory " << dir_ << "/www/dav>\n"
       << "  Dav On\n"
       << "  AuthType Basic\n"
       << "  AuthName glyphfall\n"
       << "  AuthBasicProvider file\n"
       << "  AuthUserFile " << pw << "\n"
       << "  Require valid-user\n"
       << "</Directory>\n";
  conf.close();

  pid_t child = fork();
  if (child == 0) {
    std::string c = dir_ + "/httpd.conf";
    execl(apache, apache, "-X", "-f", c.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  pid_ = child;
  // Ready when it has bound its port (it then writes its pid) and takes
  // connections; a start that fails ends the child.
  int status = 0;
  for (int i = 0; i < 2000; ++i) {
    if (read_all(pid_file) == std::to_string(pid_) + "\n" && answers(port_)) return true;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = 0;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  why_ = "Apache did not start: " + read_all(dir_ + "/error.log");
  stop();
  return false;
}

std::string LocalDavServer::served_path(const std::string& relative) const {
  return dir_ + "/www/dav/" + relative;
}

// bcrypt at the lowest cost: quick, and accepted by mod_authn_file, which
// reads the file at every request.
bool LocalDavServer::write_password(const std::string& user, const std::string& password,
                                    bool create) {
  std::string pw = dir_ + "/htpasswd";
  pid_t made = fork();
  if (made == 0) {
    execl(htpasswd, htpasswd, create ? "-cbB" : "-bB", "-C", "4", pw.c_str(), user.c_str(),
          password.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(made, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool LocalDavServer::set_password(const std::string& user, const std::string& password) {
  return write_password(user, password, false);
}

void LocalDavServer::stop() {
  if (pid_ <= 0) return;
  // Apache sets its signal handlers up again while it starts, so a SIGTERM
  // that lands in that moment is lost: ask again every 200 ms, and after two
  // seconds end it.
  int status = 0;
  for (int i = 0; i < 40; ++i) {
    if (i % 4 == 0) kill(pid_, SIGTERM);
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = 0;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill(pid_, SIGKILL);
  waitpid(pid_, &status, 0);
  pid_ = 0;
}

LocalDavServer::~LocalDavServer() {
  stop();
  if (!dir_.empty()) remove_tree(dir_);
}
