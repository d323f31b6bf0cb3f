// The account over which the program sends mails without a compose window
// (the mass mail): the fields of the dialog "E-Mail-Konto" without widgets,
// their checks, and where they are kept (the platform's mail account of the
// current user; the password sealed, never shown or handed back).
#pragma once

#include <string>
#include <vector>

// What the dialog shows and edits. The password field holds the placeholder
// while the stored password stays; anything else replaces it.
struct MailKontoFelder {
  std::string absender;  // envelope and From address
  std::string server;
  std::string port;      // as typed
  int tls = 1;           // 0 none, 1 STARTTLS, 2 SSL/TLS (the platform's MailTls)
  std::string benutzer;  // empty: no login
  std::string kennwort;
};

class CMailKontoModel {
 public:
  // The masked field shows this while a stored password is kept.
  static constexpr const char* kKennwortPlatzhalter = "********";

  // Loads the stored account; a new one is STARTTLS on port 587.
  CMailKontoModel();
  ~CMailKontoModel();
  CMailKontoModel(const CMailKontoModel&) = delete;
  CMailKontoModel& operator=(const CMailKontoModel&) = delete;

  MailKontoFelder& Felder() { return felder_; }
  const MailKontoFelder& Felder() const { return felder_; }
  bool HatKonto() const { return hat_konto_; }

  // The items of the encryption combo, in the order of MailKontoFelder::tls.
  static std::vector<std::string> TlsTexte();
  // A new encryption kind; a port left at a kind's usual port (25, 587, 465)
  // or empty follows to the new kind's.
  void ChangeTls(int tls);

  // Which field a check refused, and why.
  enum Feld : int { kKeinFehler = 0, kAbsender, kServer, kPort, kTls };
  struct Pruefung {
    Feld feld = kKeinFehler;
    std::string meldung;  // markup for the message box
  };
  Pruefung Pruefen() const;

  // Stores the checked fields; false with the German message when the
  // account cannot be written.
  bool Speichern(std::string* fehler) const;

 private:
  MailKontoFelder felder_;
  bool hat_konto_ = false;
  bool hat_kennwort_ = false;
};
