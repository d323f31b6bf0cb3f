// The real ports of the address view: the rich-text message box, the sheet,
// the editor, the document output, the desktop services and the new-delivery
// dialog.
#include "views/adressen/adress_ports.h"

#include <utility>

#include "data/adresse.h"
#include "data/rechnung.h"
#include "dialogs/zahlungen/zahlung_dialogs.h"
#include "ui/desktop_message_box.h"
#include "ui/file_dialogs.h"
#include "ui/mail.h"
#include "ui/url_opener.h"
#include "views/adressen/adress_sheet.h"
#include "views/lieferung/liefer_dialogs.h"

// Connects the address view to the program's real dialogs, output and desktop services through a
// set of replaceable functions. The set is built once, on the first call of GetAdressPorts, and
// shared by the whole program; SetAdressPorts exchanges it, for instance for one that opens no
// windows. Callers fetch it again for each use, so an exchange takes effect with the next call.
AdressPorts DefaultAdressPorts() {
  AdressPorts p;
  p.message = [](const std::string& text, unsigned flags) { return HtmlMessageBox(text, flags); };
  p.edit_adresse = [](CAdresse& a, plat::ui::Window* parent, int page) { return EditAdresse(a, parent, page); };
  p.edit_document = [](CRechnung& r, plat::ui::Window* parent) { return r.Edit(parent); };
  p.pay = [](CRechnung& r, plat::ui::Window* parent) { return PayRechnung(r, parent); };
  p.payments = [](CRechnung& r, plat::ui::Window* parent, int page) {
    return page == 1 ? ShowDunning(r, parent) : EditPaymentsAndDunning(r, parent, page);
  };
  p.print = [](CRechnung& r, int lieferschein) { return r.Print(nullptr, lieferschein); };
  p.nachnahme = [](CRechnung& r, const CAdresse& kunde) { r.ExportNachnahme(kunde); };
  p.save_file = [](const std::string& filter, const std::string& folder, const std::string& ext, std::string& name,
                   std::string& path) { return SaveFileDialog(filter, folder, ext, name, path); };
  p.mail_pdf = [](const std::string& name, const std::string& address, const std::string& subject,
                  const std::string& text, const std::string& file) {
    return MailWithAttachment(name, address, subject, text, file, 1);
  };
  p.browser = [](const std::string& url) { return ui::OpenUrlInBrowser(url) ? 1 : 0; };
  p.mail_to = [](const std::string& address, const std::string& name) { return MailTo(address, name); };
  p.new_lieferung = EditNewLieferung;
  return p;
}

AdressPorts& GetAdressPorts() {
  // A local static is built on first use, so the ports are ready even when another file asks for
  // them during program start. The returned reference also allows a single port to be changed.
  static AdressPorts ports = DefaultAdressPorts();
  return ports;
}

// Replaces the whole set. A port left empty throws std::bad_function_call when it is called, so
// start from DefaultAdressPorts and change only what is needed.
void SetAdressPorts(AdressPorts ports) { GetAdressPorts() = std::move(ports); }

int AdressMessage(const std::string& text, unsigned flags) { return GetAdressPorts().message(text, flags); }
