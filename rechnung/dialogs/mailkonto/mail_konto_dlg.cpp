// The mail-account dialog: fields exchanged with the model, the encryption
// combo moving the port along, the checks on OK, and its template.
#include "dialogs/mailkonto/mail_konto_dlg.h"

#include <cstdint>

#include "platform/msgbox_flags.h"
#include "platform/ui/controls.h"
#include "platform/ui/resources.h"
#include "res/rechnung_module.h"
#include "ui/desktop_message_box.h"

namespace {

using plat::ui::ControlKind;
using plat::ui::ControlTemplate;

constexpr std::uint32_t kTab = plat::ui::kStyleTabStop;
constexpr std::uint32_t kEdit = kTab | plat::ui::kStyleBorder | plat::ui::kEditAutoHScroll;

// Takes the same y as the field beside it and sits 2 units lower, which roughly centres its 10
// units of height on the field's 13. The id -1 is shared by the static texts, which are not looked
// up later.
ControlTemplate Label(const char* text, int y) {
  return {ControlKind::kOwnerDrawButton, -1, std::string("<text>") + text, 7, y + 2, 74, 10, 0, 0, 0};
}
ControlTemplate Field(int id, int x, int y, int cx, std::uint32_t style = kEdit) {
  return {ControlKind::kEdit, id, "", x, y, cx, 13, style, 0, 0};
}

plat::ui::DialogTemplate MailKontoTemplate() {
  plat::ui::DialogTemplate t{IDD_MAIL_KONTO, "E-Mail-Konto", 250, 178, "MS Sans Serif", 8, 0, {}};
  // The input rows lie 17 units apart, from y 52 to 120, so a new row moves everything below it
  // and the dialog height. The digits style only limits typing in the port field; the range is
  // checked by the model.
  t.controls = {
      {ControlKind::kOwnerDrawButton, -1, "<head><b> E-Mail-Konto für den Versand", 7, 7, 236, 14, 0, 0, 0},
      {ControlKind::kOwnerDrawButton, -1,
       "<html>Über dieses Konto versendet das Programm Rundmails ohne E-Mail-Programm. Die Angaben erhalten Sie "
       "von Ihrem E-Mail-Anbieter.",
       7, 25, 236, 22, 0, 0, 0},
      Label("Absender (E-Mail):", 52), Field(IDC_MK_ABSENDER, 84, 52, 159),
      Label("Server (SMTP):", 69), Field(IDC_MK_SERVER, 84, 69, 159),
      Label("Verschlüsselung:", 86),
      {ControlKind::kComboBox, IDC_MK_TLS, "", 84, 86, 72, 60,
       plat::ui::kComboDropDownList | plat::ui::kStyleVScroll | kTab, 0, 0},
      {ControlKind::kOwnerDrawButton, -1, "<text>Port:", 166, 88, 22, 10, 0, 0, 0},
      Field(IDC_MK_PORT, 191, 86, 52, kEdit | plat::ui::kEditDigits),
      Label("Benutzername:", 103), Field(IDC_MK_BENUTZER, 84, 103, 159),
      Label("Kennwort:", 120), Field(IDC_MK_KENNWORT, 84, 120, 159, kEdit | plat::ui::kEditPassword),
      {ControlKind::kOwnerDrawButton, -1, "<text>Ohne Benutzername meldet sich das Programm nicht am Server an.",
       7, 137, 236, 10, 0, 0, 0},
      {ControlKind::kDefPushButton, plat::kIdOk, "OK", 139, 157, 50, 14, kTab, 0, 0},
      {ControlKind::kPushButton, plat::kIdCancel, "Abbrechen", 193, 157, 50, 14, kTab, 0, 0},
  };
  return t;
}

// Turns the field a check refused into the control that gets the focus. A new Feld value needs a
// case here, or it falls to 0, which names none of the input controls.
int ControlOf(CMailKontoModel::Feld feld) {
  switch (feld) {
    case CMailKontoModel::kAbsender: return IDC_MK_ABSENDER;
    case CMailKontoModel::kServer: return IDC_MK_SERVER;
    case CMailKontoModel::kPort: return IDC_MK_PORT;
    case CMailKontoModel::kTls: return IDC_MK_TLS;
    default: return 0;
  }
}

}  // namespace

// The dialog edits the caller's model directly, so the model must outlive it.
CMailKontoDlg::CMailKontoDlg(CMailKontoModel& model, plat::ui::Window* parent, MessagePort message)
    : CBgDlg(IDD_MAIL_KONTO, parent, RechnungModule()), model_(model), message_(std::move(message)) {
  // An empty message port is replaced here, so OnOK can call message_ without a check.
  if (!message_) message_ = HtmlMessageBox;
}

bool CMailKontoDlg::OnInitDialog() {
  CBgDlg::OnInitDialog();
  // The combo needs its items before UpdateData(false), which selects one of them by index.
  if (auto* tls = Child<plat::ui::ComboBox>(IDC_MK_TLS))
    for (const std::string& text : CMailKontoModel::TlsTexte()) tls->AddItem(text);
  UpdateData(false);
  return true;
}

// Serves both directions: UpdateData(true) reads the controls into the model, UpdateData(false)
// writes the model into the controls. The model therefore changes before OK is pressed, and Cancel
// does not undo that; it only keeps the account from being stored.
void CMailKontoDlg::DoDataExchange(plat::ui::DataExchange& dx) {
  MailKontoFelder& f = model_.Felder();
  dx.Text(IDC_MK_ABSENDER, f.absender);
  dx.Text(IDC_MK_SERVER, f.server);
  dx.ComboIndex(IDC_MK_TLS, f.tls);
  dx.Text(IDC_MK_PORT, f.port);
  dx.Text(IDC_MK_BENUTZER, f.benutzer);
  dx.Text(IDC_MK_KENNWORT, f.kennwort);
}

bool CMailKontoDlg::OnNotify(plat::ui::Notification& n) {
  if (n.code != plat::ui::Notify::kSelChange || n.id != IDC_MK_TLS) return CBgDlg::OnNotify(n);
  // The old kind is kept because the exchange below overwrites it with the combo's choice.
  const int tls = model_.Felder().tls;
  // Reads the whole dialog first, so the port is judged as typed now and the writing back below
  // does not discard text entered in the other fields.
  if (!UpdateData(true)) return true;
  const int chosen = model_.Felder().tls;
  // Puts the old kind back so that the change goes through ChangeTls alone. If that refuses the
  // choice, for instance a negative index, the old kind stays and is shown again.
  model_.Felder().tls = tls;
  model_.ChangeTls(chosen);
  UpdateData(false);
  return true;
}

// Closes the dialog only when the checks pass. Otherwise it stays open with all entries and the
// focus goes to the refused field. Nothing is stored here.
void CMailKontoDlg::OnOK() {
  if (!UpdateData(true)) return;
  const CMailKontoModel::Pruefung p = model_.Pruefen();
  if (p.feld == CMailKontoModel::kKeinFehler) {
    EndDialog(plat::kIdOk);
    return;
  }
  message_(p.meldung, plat::kMbOk | plat::kMbIconWarning);
  if (plat::ui::Window* c = FindChild(ControlOf(p.feld))) c->SetFocus();
}

bool EditMailKonto(plat::ui::Window* parent) {
  // Declared before the dialog and so destroyed after it, with the password wiped on each way out.
  CMailKontoModel model;
  CMailKontoDlg dlg(model, parent);
  if (dlg.DoModal() != plat::kIdOk) return false;
  std::string fehler;
  // True means that the account was really stored. If writing fails, the message is shown after
  // the dialog has closed, and the entries are gone with the model.
  if (model.Speichern(&fehler)) return true;
  HtmlMessageBox(fehler, plat::kMbOk | plat::kMbIconError);
  return false;
}

// Adds the template under IDD_MAIL_KONTO, the id with which the constructor asks for it in
// RechnungModule().
void AddMailKontoResources(plat::ui::Module& module) { module.AddDialog(MailKontoTemplate()); }
