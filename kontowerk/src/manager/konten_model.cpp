// The account manager's model and its refresh worker.
#include "manager/konten_model.h"

#include <cstdio>

#include "accounts/konto.h"
#include "core/money.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/ui_wait.h"
#include "res/kontowerk_module.h"

CKontenModel::CKontenModel(Ports ports) : ports_(std::move(ports)) {}

// The worker may be waiting for the UI thread this runs on (a row state, a
// question, an engine message): those calls are served while it finishes the
// account it is at, and from here on the model's own calls show nothing.
CKontenModel::~CKontenModel() {
  AbbruchAngefordert = 1;
  closing_ = true;
  if (!worker_.joinable()) return;
  plat::ui::WaitServingUiCalls([this] { return Laeuft.load() == 0; });
  worker_.join();
}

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
  if (selected >= static_cast<int>(rows.size())) selected = -1;
  if (ports_.rows_reset) ports_.rows_reset();
  Changed();
}

bool CKontenModel::IsEnabled(int command) const {
  const bool idle = Laeuft.load() == 0;
  switch (command) {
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
  for (const std::string* part : {&konto.Name, &konto.Kontonummer}) {
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, *part);
  }
  if (ports_.konto.ask(text, plat::kMbOkCancel | plat::kMbIconQuestion | plat::kMbDefButton2) != plat::kIdOk) return;
  if (!konto.DeleteKonto(konto.Nummer)) return;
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
  std::vector<std::int32_t> nummern;
  for (const KontoRow& row : rows) nummern.push_back(row.nummer);
  Laeuft = 1;
  try {
    worker_ = std::thread(&CKontenModel::Work, this, std::move(nummern));
  } catch (const std::system_error&) {
    Laeuft = 0;
    return;
  }
  Changed();
}

void CKontenModel::SetRowState(int row, int image, const std::string& text) {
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
  ui.ask = [this, ask = ports_.konto.ask](const std::string& text, unsigned flags) {
    return closing_ ? plat::kIdCancel : ask(text, flags);
  };
  ui.meldung = [this, meldung = ports_.konto.meldung](const std::string& text) {
    if (!closing_) meldung(text);
  };
  ui.ask_pin = [this, ask_pin = ports_.konto.ask_pin](CKonto& konto) { return closing_ ? 0 : ask_pin(konto); };
  return OnUiThread(ui);
}

void CKontenModel::Work(std::vector<std::int32_t> nummern) {
  const KontoPorts ports = WorkerPorts();
  for (std::size_t i = 0; i < nummern.size() && AbbruchAngefordert.load() == 0; ++i) {
    const int row = static_cast<int>(i);
    SetRowState(row, kTransfer, KontowerkString(2098));
    CKonto konto;
    if (!konto.LoadByNummer(nummern[i]) || !konto.Online) {
      SetRowState(row, kFailed, konto.Belegt == 1 && !konto.Online ? "" : KontowerkString(2100));
      continue;
    }
    int new_count = 0;
    if (konto.Refresh(new_count, ports) && konto.Save()) {
      NeueUmsaetze += new_count;
      SetRowState(row, kDone, KontowerkString(2099));
    } else {
      SetRowState(row, kFailed, KontowerkString(2100));
    }
  }
  Laeuft = 0;
  ports_.post_end();
}

void CKontenModel::OnRefreshEnd() {
  if (worker_.joinable()) worker_.join();
  AbbruchAngefordert = 0;
  Laeuft = 0;
  Changed();
  ports_.konto.ask(KontowerkString(143), plat::kMbOk | plat::kMbIconInformation);
  Fill();
  if (AutoAktualisieren && ports_.close) ports_.close();
}
