// The editor's ports with their real defaults: the rich-text message box, the
// editor's dialogs shown modally and the printing of the document.
#include "editor/editor_ports.h"

#include "data/rechnung.h"
#include "editor/artikel_auswahl_dlg.h"
#include "editor/brutto_eingabe_dlg.h"
#include "editor/rechnung_edit_dlg.h"
#include "editor/rechnung_item_dlg.h"
#include "res/editor_strings.h"
#include "ui/desktop_message_box.h"

namespace {

// Keeps the callbacks through which the editor reaches dialogs, messages and printing. ShowModal
// builds a dialog on the caller's value and reduces the modal result to 1 for OK and 0 for
// anything else. The one shared set of ports is created with the defaults on first access.
template <class Dlg, class Value>
int ShowModal(Value& value, plat::ui::Window* parent) {
  Dlg dlg(value, parent);
  return dlg.DoModal() == 1 ? 1 : 0;
}

}  // namespace

// edit_artikel is left empty here, so it has to be tested before a call; calling an empty
// std::function throws.
EditorPorts DefaultEditorPorts() {
  EditorPorts p;
  p.message = [](const std::string& text, unsigned flags) { return HtmlMessageBox(text, flags); };
  p.edit_document = ShowModal<CRechnungEditDlg, CRechnungEditModel>;
  p.edit_item = ShowModal<CRechnungItemDlg, CRechnungItemModel>;
  p.edit_text = ShowModal<CTextzeileDlg, std::string>;
  p.choose_artikel = ShowModal<CArtikelAuswahlDlg, CArtikelAuswahl>;
  p.brutto_eingabe = ShowModal<CBruttoEingabeDlg, CBruttoEingabe>;
  p.print = [](CRechnung& r) { return r.Print(nullptr, 0); };
  return p;
}

EditorPorts& GetEditorPorts() {
  static EditorPorts ports = DefaultEditorPorts();
  return ports;
}

// Replaces the whole set; to change one port, assign to the member through GetEditorPorts.
void SetEditorPorts(EditorPorts ports) { GetEditorPorts() = std::move(ports); }

int EditorMessage(int string_id, unsigned flags) { return GetEditorPorts().message(EditorString(string_id), flags); }
