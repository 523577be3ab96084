#pragma once
// A real WebDAV server on 127.0.0.1 for the cloud-copy tests: Debian's
// Apache httpd with mod_dav and basic authentication, run in the
// foreground on a config of its own in a temporary folder, stopped with the
// object.

#include <string>

class LocalDavServer {
 public:
  // Starts Apache with one account; available() is false (with the reason
  // in why()) when it could not.
  LocalDavServer(const std::string& user, const std::string& password);
  ~LocalDavServer();
  LocalDavServer(const LocalDavServer&) = delete;
  LocalDavServer& operator=(const LocalDavServer&) = delete;

  bool available() const { return pid_ > 0; }
  const std::string& why() const { return why_; }
  // The address the player types: the folder the account may write.
  std::string address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/dav/"; }
  // A file under the served folder, as the server holds it.
  std::string served_path(const std::string& relative) const;
  // Stops the server (the address then answers nothing).
  void stop();
  // Gives the account another password from the next request on.
  bool set_password(const std::string& user, const std::string& password);

  // Whether this machine has Apache at all.
  static bool installed();

 private:
  bool write_password(const std::string& user, const std::string& password, bool create);
  bool start(const std::string& run_as, const std::string& password_file);
  std::string dir_;
  std::string why_;
  int port_ = 0;
  int pid_ = 0;
};
