// The account manager's model and its refresh worker.
#include "manager/konten_model.h"

#include <cstdio>

#include "accounts/konto.h"
#include "core/money.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/ui_wait.h"
#include "res/kontowerk_module.h"
#include "ui/rich_text_layout.h"

// Holds the rows on the UI thread and runs a refresh of all accounts on one worker thread.
// StartOrCancel gives the worker its own copy of numbers and labels; the worker reports row states
// through blocking UI calls, gathers the labels it could not fetch, clears Laeuft and posts the
// end. OnRefreshEnd then joins it, shows the result and reads the rows again from the file. Laeuft
// disables the commands that change accounts, so row indexes stay valid for the worker during a
// run. AbbruchAngefordert is the cancel request, looked at between accounts.
CKontenModel::CKontenModel(Ports ports) : ports_(std::move(ports)) {}

// The worker may be waiting for the UI thread this runs on (a row state, a
// question, an engine message): those calls are served while it finishes the
// account it is at, and from here on the model's own calls show nothing.
CKontenModel::~CKontenModel() {
  AbbruchAngefordert = 1;
  closing_ = true;
  if (!worker_.joinable()) return;
  // A plain join here would deadlock if the worker were blocked in a UI call. Laeuft drops to 0
  // after its last such call, so the join that follows has no question or row state left to wait
  // for.
  plat::ui::WaitServingUiCalls([this] { return Laeuft.load() == 0; });
  worker_.join();
}

// A fresh row has image -1, so rebuilding one also removes the mark of an earlier refresh.
KontoRow CKontenModel::RowOf(const CKonto& konto) const {
  KontoRow row;
  row.cells[0] = konto.Name + " " + konto.Kontonummer;
  row.cells[1] = konto.Bank + " " + konto.Blz;
  row.cells[2] = konto.SaldoDatum.Format();
  row.cells[3] = FormatCents(konto.Saldo);
  row.nummer = konto.Nummer;
  return row;
}

void CKontenModel::Fill() {
  rows.clear();
  CKonto konto;
  // The scan opens the file: one that cannot be read is named in a message.
  while (konto.ReadNext(nullptr, 0)) rows.push_back(RowOf(konto));
  // The selection is kept by index and dropped when the list has become too short: index 3
  // survives with 4 rows, not with 3.
  if (selected >= static_cast<int>(rows.size())) selected = -1;
  if (ports_.rows_reset) ports_.rows_reset();
  Changed();
}

bool CKontenModel::IsEnabled(int command) const {
  const bool idle = Laeuft.load() == 0;
  switch (command) {
    // Stays enabled during a run because the same button then cancels; it goes off once the cancel
    // is requested, until the end is handled.
    case IDC_ALLE_AKTUALISIEREN: return AbbruchAngefordert.load() == 0;
    case 1: return AutoAktualisieren == 0 && idle;
    case IDC_KONTO_NEU: return idle;
    case IDC_KONTO_AENDERN:
    case IDC_KONTO_UMSAETZE:
    case IDC_KONTO_LOESCHEN:
    case IDC_KONTO_SYNC: return idle && selected >= 0;
    default: return true;
  }
}

std::string CKontenModel::RefreshCaption() const { return KontowerkString(Laeuft.load() ? 142 : 141); }

void CKontenModel::Changed() const {
  if (ports_.buttons_changed) ports_.buttons_changed();
}

bool CKontenModel::LoadSelected(CKonto& konto) const {
  return selected >= 0 && selected < static_cast<int>(rows.size()) && konto.LoadByNummer(rows[selected].nummer);
}

bool CKontenModel::Command(int command, plat::ui::Window* parent) {
  // A disabled account command counts as handled, so it stops here; other ids, such as 1 while a
  // refresh runs, return false and go on to the dialog's base class.
  if (!IsEnabled(command)) return command >= IDC_KONTO_NEU && command <= IDC_ALLE_AKTUALISIEREN;
  CKonto konto;
  switch (command) {
    case IDC_KONTO_NEU: New(); return true;
    case IDC_KONTO_AENDERN: Change(parent); return true;
    case IDC_KONTO_LOESCHEN: Delete(); return true;
    case IDC_KONTO_SYNC:
      if (LoadSelected(konto)) konto.Synchronize(ports_.konto);
      return true;
    case IDC_KONTO_UMSAETZE:
      if (LoadSelected(konto) && ports_.show_statements) ports_.show_statements(konto);
      return true;
    case IDC_ALLE_AKTUALISIEREN: StartOrCancel(); return true;
    default: return false;
  }
}

void CKontenModel::New() {
  CKonto konto;
  konto.Init();
  if (!konto.Edit(nullptr, ports_.konto)) return;
  // Stored before the question about synchronising, so a refusal or a failed synchronisation
  // leaves the new account in the file.
  if (!konto.Append()) return;
  rows.push_back(RowOf(konto));
  if (ports_.rows_reset) ports_.rows_reset();
  if (ports_.konto.ask(KontowerkString(132), plat::kMbYesNo | plat::kMbIconQuestion) == plat::kIdYes)
    konto.Synchronize(ports_.konto);
}

void CKontenModel::Change(plat::ui::Window* parent) {
  CKonto konto;
  if (!LoadSelected(konto) || !konto.Edit(parent, ports_.konto) || !konto.Save()) return;
  rows[selected] = RowOf(konto);
  if (ports_.row_changed) ports_.row_changed(selected);
}

void CKontenModel::Delete() {
  CKonto konto;
  if (!LoadSelected(konto)) return;
  std::string text = KontowerkString(138);
  // Each pass fills the first placeholder still there: the name goes into the first, the account
  // number into the second.
  for (const std::string* part : {&konto.Name, &konto.Kontonummer}) {
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, *part);
  }
  if (ports_.konto.ask(text, plat::kMbOkCancel | plat::kMbIconQuestion | plat::kMbDefButton2) != plat::kIdOk) return;
  if (!konto.DeleteKonto(konto.Nummer)) return;
  // The row goes only after the file record is deleted. Erasing shifts the later rows up, so the
  // old index would name the next account; hence the reset to -1.
  rows.erase(rows.begin() + selected);
  selected = -1;
  if (ports_.rows_reset) ports_.rows_reset();
  Changed();
}

void CKontenModel::StartOrCancel() {
  if (Laeuft.load()) {
    AbbruchAngefordert = 1;
    Changed();
    return;
  }
  if (worker_.joinable()) return;  // the last refresh's end has not been handled yet
  AbbruchAngefordert = 0;
  std::vector<Pending> konten;
  // A copy taken on the UI thread, so the worker never reads rows itself.
  for (const KontoRow& row : rows) konten.push_back({row.nummer, row.cells[0]});
  not_fetched_.clear();
  // Set before the thread starts. Set afterwards, it could overwrite the 0 of a worker that is
  // already done, and the model would look busy for good.
  Laeuft = 1;
  try {
    worker_ = std::thread(&CKontenModel::Work, this, std::move(konten));
  } catch (const std::system_error&) {
    Laeuft = 0;
    return;
  }
  Changed();
}

void CKontenModel::SetRowState(int row, int image, const std::string& text) {
  // Capturing by reference is sound because on_ui blocks until the lambda has run. The row bound
  // is checked inside it, on the thread that owns rows.
  ports_.on_ui([&] {
    if (closing_ || row >= static_cast<int>(rows.size())) return;
    rows[row].image = image;
    rows[row].cells[2] = text;
    if (ports_.row_changed) ports_.row_changed(row);
  });
}

KontoPorts CKontenModel::WorkerPorts() const {
  // Checked on the UI thread, where closing_ is set.
  KontoPorts ui = ports_.konto;
  // Once closing, the worker gets a cancel without a dialog, and the operation ends as if the user
  // had refused.
  ui.ask = [this, ask = ports_.konto.ask](const std::string& text, unsigned flags) {
    return closing_ ? plat::kIdCancel : ask(text, flags);
  };
  ui.meldung = [this, meldung = ports_.konto.meldung](const std::string& text) {
    if (!closing_) meldung(text);
  };
  ui.ask_pin = [this, ask_pin = ports_.konto.ask_pin](CKonto& konto) { return closing_ ? 0 : ask_pin(konto); };
  // Wrapping comes last, so the checks of closing_ run inside the UI call together with the
  // dialogs they guard.
  return OnUiThread(ui);
}

bool CKontenModel::RefreshRow(int row, std::int32_t nummer, const KontoPorts& ports) {
  SetRowState(row, kTransfer, KontowerkString(2098));
  CKonto konto;
  if (!konto.LoadByNummer(nummer) || !konto.Online) {
    // An offline account is marked with the failed image but no text and returns true, which keeps
    // it out of the end message. Belegt tells it from a record that could not be read.
    const bool offline = konto.Belegt == 1 && !konto.Online;
    SetRowState(row, kFailed, offline ? "" : KontowerkString(2100));
    return offline;
  }
  int new_count = 0;
  if (!konto.Refresh(new_count, ports) || !konto.Save()) {
    SetRowState(row, kFailed, KontowerkString(2100));
    return false;
  }
  // Counted after Save has succeeded, and added to the total of earlier refreshes of this model.
  NeueUmsaetze += new_count;
  SetRowState(row, kDone, KontowerkString(2099));
  return true;
}

// After a cancel the rows left untouched count as not fetched unless their
// account is known to be offline.
void CKontenModel::Work(std::vector<Pending> konten) {
  const KontoPorts ports = WorkerPorts();
  std::size_t i = 0;
  for (; i < konten.size() && AbbruchAngefordert.load() == 0; ++i)
    if (!RefreshRow(static_cast<int>(i), konten[i].nummer, ports)) not_fetched_.push_back(konten[i].label);
  // Goes on at the index where the cancel stopped the first loop: cancelled during the third of
  // five accounts, it looks at the fourth and fifth.
  for (; i < konten.size(); ++i) {
    CKonto konto;
    if (!konto.LoadByNummer(konten[i].nummer) || konto.Online) not_fetched_.push_back(konten[i].label);
  }
  // Must come before post_end, since the destructor waits for this 0 and the UI may handle the
  // message at once.
  Laeuft = 0;
  ports_.post_end();
}

std::string CKontenModel::EndMessage() const {
  if (not_fetched_.empty()) return KontowerkString(143);
  std::string names;
  for (const std::string& label : not_fetched_) names += (names.empty() ? "" : "<br>") + ui::EscapeRichText(label);
  return KontowerkString(140, names);
}

void CKontenModel::OnRefreshEnd() {
  // The join makes the worker's writes to not_fetched_ visible here and leaves worker_ ready for
  // the next start.
  if (worker_.joinable()) worker_.join();
  AbbruchAngefordert = 0;
  Laeuft = 0;
  Changed();
  const unsigned icon = not_fetched_.empty() ? plat::kMbIconInformation : plat::kMbIconWarning;
  ports_.konto.ask(EndMessage(), plat::kMbOk | icon);
  // Comes after the message, so the state of each row stays on view while it is read; then the
  // stored dates and balances replace the state texts.
  Fill();
  if (AutoAktualisieren && ports_.close) ports_.close();
}
