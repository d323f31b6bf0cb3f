// HTTPS client of the PIN/TAN procedure.
#include "hbci/http_client.h"

#include "hbci/base64.h"
#include "hbci/mem_file.h"
#include "hbci/variable.h"

namespace {

constexpr const char* kUserAgent = "VarEder/100";
constexpr int kPort = 443;

void RemoveAll(std::string& text, const std::string& what) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what)) text.erase(at, what.size());
}

}  // namespace

bool CHbciHttpClient::Open() { return session_.Open(kUserAgent); }

bool CHbciHttpClient::Connect(const std::string& address) {
  if (!session_.IsOpen()) return false;
  session_.CloseConnection();
  std::string rest = address;
  RemoveAll(rest, "https://");
  RemoveAll(rest, "http://");
  std::size_t slash = rest.find('/');
  host_ = rest.substr(0, slash);
  path_ = slash == std::string::npos ? "" : rest.substr(slash + 1);
  // Whatever scheme the address named, the connection uses TLS on port 443.
  return session_.Connect(host_, kPort);
}

bool CHbciHttpClient::Exchange(MemFile& request, MemFile& answer) {
  if (!session_.IsConnected()) return false;
  std::string body;
  // The request carries the PIN and TAN: its Base64 text is wiped once sent.
  std::string encoded = EncodeRequest(request);
  const bool sent = session_.Post(path_, encoded, &body);
  WipeString(encoded);
  return sent && DecodeAnswer(body, answer);
}

std::string CHbciHttpClient::EncodeRequest(const MemFile& request) { return EncodeBase64Lines(request.Bytes()); }

bool CHbciHttpClient::DecodeAnswer(const std::string& body, MemFile& answer) {
  answer.Clear();
  answer.Write(DecodeBase64(body));
  return true;
}
