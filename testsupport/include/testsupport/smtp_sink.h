// Test support: the suite's local SMTP server (smtp_sink.py, python3 with
// aiosmtpd) in a folder of its own: its port, the certificate a client must
// trust under STARTTLS, what it counted (connections, logins, mails) and its
// stop, which the destructor makes as well.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/process.h"

namespace testsupport {

struct SmtpSinkOptions {
  int count = 1;             // mails after which the server stops
  bool tls = false;          // STARTTLS offered and required
  std::string auth;          // "user:password": a login required (inside TLS)
  int close_after = 0;       // each connection is closed after so many mails
  std::vector<std::string> refuse;  // recipients answered with 550
  int seconds = 120;         // the server stops by itself after this time
};

class SmtpSink {
 public:
  static std::string Python() {
    return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  }
  static bool Available() {
    int code = -1;
    return plat::StartProcess(Python(), {"-c", "import aiosmtpd"}, {"", true}, &code) && code == 0;
  }

  // Starts the server; port() is 0 when it did not come up.
  SmtpSink(const std::string& script, std::string dir, const SmtpSinkOptions& options = {}) : dir_(std::move(dir)) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::vector<std::string> args = {script, File("port"), File("mail.json"), std::to_string(options.seconds),
                                     std::to_string(options.count), "--stats", File("stats.json")};
    if (options.tls) args.insert(args.end(), {"--tls", File("tls")});
    if (!options.auth.empty()) args.insert(args.end(), {"--auth", options.auth});
    if (options.close_after > 0) args.insert(args.end(), {"--close-after", std::to_string(options.close_after)});
    for (const std::string& r : options.refuse) args.insert(args.end(), {"--refuse", r});
    if (!plat::StartProcess(Python(), args, {}) || !Await([this] { return std::filesystem::exists(File("port")); }))
      return;
    port_ = std::stoi(Read(File("port")));
  }
  ~SmtpSink() { Stop(); }
  SmtpSink(const SmtpSink&) = delete;
  SmtpSink& operator=(const SmtpSink&) = delete;

  int port() const { return port_; }
  std::string ca_file() const { return File("tls/cert.pem"); }
  // The mails as JSON (one object with a count of 1, else a list).
  std::string Mails() const { return Read(File("mail.json")); }
  // A count of the server's: "connections", "logins", "refused_logins", "mails".
  int Stat(const std::string& what) const {
    const std::string stats = Read(File("stats.json"));
    const std::size_t at = stats.find("\"" + what + "\": ");
    return at == std::string::npos ? -1 : std::stoi(stats.substr(at + what.size() + 4));
  }
  // Stops the server and waits (bounded) until it has let go of its port.
  void Stop() {
    if (port_ == 0) return;
    std::filesystem::remove(File("port"));
    Await([this] { return Read(File("stats.json")).find("\"stopped\"") != std::string::npos; });
    port_ = 0;
  }

 private:
  std::string File(const std::string& name) const { return dir_ + "/" + name; }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  template <class Done>
  static bool Await(Done done) {
    for (int i = 0; i < 300; ++i) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return done();
  }

  std::string dir_;
  int port_ = 0;
};

}  // namespace testsupport
