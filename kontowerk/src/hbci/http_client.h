// Carries one HBCI message to the bank's PIN/TAN server and brings back the answer:
// the message Base64-encoded as the body of an HTTPS POST, the answer body decoded.
#pragma once

#include <string>

#include "platform/https.h"

class MemFile;

// What the dialog engine needs of a transport; tests put a fake bank behind it.
class IHbciTransport {
 public:
  virtual ~IHbciTransport() = default;
  virtual bool Open() = 0;
  virtual bool Connect(const std::string& address) = 0;
  // Sends the whole request file and puts the answer into the answer file.
  virtual bool Exchange(MemFile& request, MemFile& answer) = 0;
  virtual void CloseConnection() = 0;
  virtual void Close() = 0;
};

class CHbciHttpClient : public IHbciTransport {
 public:
  // Closes what is open, then opens a new session; true when it exists.
  bool Open() override;
  // Takes host and path from the server address ("https://" and "http://" are
  // removed wherever they stand) and connects to the host on port 443.
  bool Connect(const std::string& address) override;
  bool Exchange(MemFile& request, MemFile& answer) override;
  void CloseConnection() override { session_.CloseConnection(); }
  void Close() override { session_.Close(); }

  const std::string& host() const { return host_; }
  const std::string& path() const { return path_; }

  static std::string EncodeRequest(const MemFile& request);
  // Decodes the answer body into the answer file, emptying it first.
  static bool DecodeAnswer(const std::string& body, MemFile& answer);

 private:
  plat::HttpsSession session_;
  std::string host_;
  std::string path_;
};
