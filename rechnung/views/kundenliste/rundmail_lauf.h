// The mass mail's run: one mail per recipient over one mail session (one
// connection, one login), on a thread of its own, so that the program stays
// live while it sends and the run can be stopped; the status bar's progress
// runs over the recipients.
//
// Threads: the run is made, started, finished and destroyed on the UI thread.
// The worker touches nothing but its own members and the mail session; it
// reaches the user only through the ports, each called through on_ui (the
// platform's blocking call onto the UI thread), and calls ended last, which
// must bring Finish onto the UI thread. Stop may come from any thread; the run
// then ends after the mail in work.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "views/kundenliste/liste_model.h"

class CMail;

struct RundmailEmpfaenger {
  std::string adresse;
  MailAnrede anrede;
};

struct RundmailPorts {
  std::function<int(const std::string& html, unsigned flags)> message;
  // Sets up the account for sending; true when one was stored. May be empty.
  std::function<bool()> mail_konto;
  std::function<void(const std::function<void()>&)> on_ui;
  std::function<void()> ended;
};

class CRundmailLauf {
 public:
  CRundmailLauf(RundmailPorts ports, std::string subject, std::string text, std::vector<RundmailEmpfaenger> empfaenger);
  // Stops the run and waits for its end.
  ~CRundmailLauf();
  CRundmailLauf(const CRundmailLauf&) = delete;
  CRundmailLauf& operator=(const CRundmailLauf&) = delete;

  // Begins the progress and starts the worker; false (nothing started) when
  // no thread can be made.
  bool Start();
  void Stop() { stop_ = true; }
  // Waits for the worker (serving its calls onto the UI thread) and ends the
  // progress; the number of mails handed over, -1 when the mail system could
  // not be reached.
  int Finish();

 private:
  void Work();
  int Send(CMail& mail);
  bool OpenMail(CMail& mail);
  int Message(const std::string& html, unsigned flags);
  void Step(std::size_t done);

  RundmailPorts ports_;
  const std::string subject_;
  const std::string text_;
  const std::vector<RundmailEmpfaenger> empfaenger_;
  std::thread worker_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> running_{false};
  int result_ = 0;          // the worker's, read after it has ended
  bool progress_ = false;   // the run began the status bar's progress
  std::size_t step_ = 0;    // the progress step shown (the worker's)
};
