// What the account manager ("Kontenübersicht") does without its window: the
// rows of "konten.dat", the enabled buttons, each command, and the refresh of
// all accounts on a worker thread.
//
// Threads: the model lives on the UI thread. The worker touches rows, dialogs
// and messages only through the on_ui port (the platform's blocking call onto
// the UI thread, the manager owning the dialogs) and ends by calling post_end,
// which must bring OnRefreshEnd onto the UI thread; that joins the worker
// before it reads NeueUmsaetze and the accounts it did not fetch. The
// destructor, also on the UI thread, serves the worker's waiting calls until
// it ends, so closing never hangs.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "manager/konto_ports.h"

class CKonto;

struct KontoRow {
  std::string cells[4];  // "Konto", "Bank", "Stand", "Saldo"
  int image = -1;        // 0 being transferred, 1 transferred, 2 failed or not taken part
  std::int32_t nummer = 0;
};

class CKontenModel {
 public:
  enum Image : int { kTransfer = 0, kDone = 1, kFailed = 2 };

  struct Ports {
    KontoPorts konto;  // the UI-thread ports of the operations
    std::function<void(const std::function<void()>&)> on_ui;  // blocking call onto the UI thread
    std::function<void()> post_end;             // delivers OnRefreshEnd on the UI thread
    std::function<void(int row)> row_changed;   // a row's texts or image changed
    std::function<void()> rows_reset;           // rows added, removed or rewritten
    std::function<void()> buttons_changed;
    std::function<void()> close;                // ends the dialog with OK
    std::function<void(const CKonto& konto)> show_statements;
  };

  explicit CKontenModel(Ports ports);
  ~CKontenModel();
  CKontenModel(const CKontenModel&) = delete;
  CKontenModel& operator=(const CKontenModel&) = delete;

  // The rows of the accounts in use, in file order. A "konten.dat" that cannot
  // be opened is named in the store's file error message.
  void Fill();
  bool IsEnabled(int command) const;
  // Runs the command of a button (1004-1009); false for other ids.
  bool Command(int command, plat::ui::Window* parent);
  // The end of a refresh of all accounts, on the UI thread.
  void OnRefreshEnd();
  // Whether OK and Cancel may close the dialog now.
  bool CanClose() const { return Laeuft.load() == 0; }
  // The caption of the refresh button.
  std::string RefreshCaption() const;

  std::vector<KontoRow> rows;
  int selected = -1;
  std::atomic<int> AbbruchAngefordert{0};
  std::atomic<int> Laeuft{0};
  int AutoAktualisieren = 0;
  std::atomic<int> NeueUmsaetze{0};

 private:
  KontoRow RowOf(const CKonto& konto) const;
  bool LoadSelected(CKonto& konto) const;
  void New();
  void Change(plat::ui::Window* parent);
  void Delete();
  void StartOrCancel();
  // An account of the refresh: its number and the row's "Konto" text.
  struct Pending {
    std::int32_t nummer;
    std::string label;
  };
  // The operations' ports for the worker: on the UI thread, silent once closing.
  KontoPorts WorkerPorts() const;
  void Work(std::vector<Pending> konten);
  // Refreshes the row's account; false when it takes part in the refresh
  // (cannot be read, or is online) and was not fetched.
  bool RefreshRow(int row, std::int32_t nummer, const KontoPorts& ports);
  // Message 143 when every account taking part was fetched, else message 140
  // naming those that were not.
  std::string EndMessage() const;
  void SetRowState(int row, int image, const std::string& text);
  void Changed() const;

  Ports ports_;
  std::thread worker_;
  // Written by the worker while it runs, read after it has been joined.
  std::vector<std::string> not_fetched_;
  bool closing_ = false;  // set and read on the UI thread only
};
