// A mail's envelope, header fields and MIME body for curl.
#include "smtp_content.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>

namespace plat {
namespace {

std::string Base64(std::string_view in) {
  static const char t[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  // Written as i + 2 < size because size() - 2 would wrap around for inputs shorter than two
  // bytes.
  for (; i + 2 < in.size(); i += 3) {
    const unsigned v = (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8) |
                       static_cast<unsigned char>(in[i + 2]);
    out += {t[v >> 18], t[(v >> 12) & 63], t[(v >> 6) & 63], t[v & 63]};
  }
  // One or two bytes are left over. "M" (0x4D) gives v = 0x4D0000, digits 19 and 16, so "TQ==";
  // "Ma" also fills the third digit and gives "TWE=".
  if (i < in.size()) {
    unsigned v = static_cast<unsigned char>(in[i]) << 16;
    if (i + 1 < in.size()) v |= static_cast<unsigned char>(in[i + 1]) << 8;
    out += {t[v >> 18], t[(v >> 12) & 63], i + 1 < in.size() ? t[(v >> 6) & 63] : '=', '='};
  }
  return out;
}

// A header text: control characters become blanks, non-ASCII text is encoded.
std::string HeaderText(std::string_view text) {
  std::string clean(text);
  bool ascii = true;
  for (char& c : clean) {
    // A line break kept in a name or subject would end the field and let the rest of the text
    // start a new one.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
  }
  return ascii ? clean : "=?UTF-8?B?" + Base64(clean) + "?=";
}

std::string Mailbox(const MailRecipient& r) {
  if (r.name.empty()) return "<" + r.address + ">";
  std::string name = HeaderText(r.name);
  // Without the quotes a comma in a name such as Sales, North would split the To list at that
  // place. An encoded word stays bare, because readers do not decode it inside quotes.
  if (name.find('"') == std::string::npos && name.rfind("=?", 0) != 0) name = "\"" + name + "\"";
  return name + " <" + r.address + ">";
}

std::string DateHeader() {
  // Fixed tables instead of strftime, whose names follow the locale while mail dates need the
  // English ones. The order matches tm_wday (0 is Sunday) and tm_mon (0 is January).
  static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  // UTC is what makes the fixed "+0000" below true; gmtime_r fills the local tm, so threads share
  // no buffer.
  gmtime_r(&now, &tm);
  char buf[64];
  std::snprintf(buf, sizeof buf, "Date: %s, %02d %s %04d %02d:%02d:%02d +0000", days[tm.tm_wday], tm.tm_mday,
                months[tm.tm_mon], tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}

// The sender's domain when it is a plain host name (a dot-atom), else "localhost".
std::string IdDomain(const std::string& sender) {
  // Without an '@' rfind gives npos, and npos + 1 wraps to 0, so the whole sender is tested as a
  // domain. A sender that ends in '@' gives an empty domain and so "localhost".
  const std::string domain = sender.substr(sender.rfind('@') + 1);
  bool plain = !domain.empty() && domain.front() != '.' && domain.back() != '.';
  for (char c : domain)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') plain = false;
  return plain ? domain : "localhost";
}

// "<128 random bits in hex@domain>": unique without a counter kept anywhere.
std::string MessageIdHeader(const std::string& sender) {
  static const char digits[] = "0123456789abcdef";
  std::random_device random;
  std::string id;
  // Each word yields eight digits, lowest four bits first: 0x1234abcd is written as "dcba4321".
  for (int i = 0; i < 4; ++i)
    for (unsigned word = random(), k = 0; k < 8; ++k, word >>= 4) id += digits[word & 15];
  return "Message-ID: <" + id + "@" + IdDomain(sender) + ">";
}

std::string WithCrLf(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Only a bare LF gets a CR, so text that already uses CRLF is not doubled: "a\nb\r\nc" becomes
    // "a\r\nb\r\nc". The test for i == 0 keeps text[i - 1] inside the text.
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

}  // namespace

// curl keeps plain pointers to the lists and the MIME tree built here, so the object must outlive
// the transfer, and the options must be reset before it is destroyed, as Transfer does.
SmtpContent::SmtpContent(CURL* easy, const MailAccount& account, const MailMessage& message) {
  std::string to;
  for (const MailRecipient& r : message.to) {
    // The envelope takes the bare address, the To field the form with the name. curl_slist_append
    // copies its string, so the temporary may end here.
    recipients_ = curl_slist_append(recipients_, ("<" + r.address + ">").c_str());
    to += (to.empty() ? "" : ", ") + Mailbox(r);
  }
  headers_ = curl_slist_append(headers_, DateHeader().c_str());
  headers_ = curl_slist_append(headers_, MessageIdHeader(account.sender).c_str());
  headers_ = curl_slist_append(headers_, ("From: <" + account.sender + ">").c_str());
  headers_ = curl_slist_append(headers_, ("To: " + to).c_str());
  headers_ = curl_slist_append(headers_, ("Subject: " + HeaderText(message.subject)).c_str());
  mime_ = curl_mime_init(easy);
  curl_mimepart* text = curl_mime_addpart(mime_);
  curl_mime_data(text, WithCrLf(message.body).c_str(), CURL_ZERO_TERMINATED);
  curl_mime_type(text, "text/plain; charset=UTF-8");
  curl_mime_encoder(text, "quoted-printable");
  if (!message.attachment.empty()) {
    curl_mimepart* file = curl_mime_addpart(mime_);
    // This stores the path; curl reads the file during the transfer, so it must still be there
    // then.
    curl_mime_filedata(file, message.attachment.c_str());
    // The directory stays out of the mail: "/tmp/x/report.pdf" arrives as "report.pdf".
    curl_mime_filename(file, std::filesystem::path(message.attachment).filename().string().c_str());
    curl_mime_type(file, "application/octet-stream");
    curl_mime_encoder(file, "base64");
  }
}

SmtpContent::~SmtpContent() {
  if (mime_) curl_mime_free(mime_);
  // Freeing a null list is allowed, so a message without recipients needs no test.
  curl_slist_free_all(recipients_);
  curl_slist_free_all(headers_);
}

}  // namespace plat
