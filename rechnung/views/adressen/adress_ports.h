// How the address view and the address sheet reach the user and the rest of the
// program: messages, the sheet, the document editor, printing, the save dialog,
// mail, the browser and the new-delivery dialog. The defaults are the real ones; tests replace single ports.
#pragma once

#include <functional>
#include <string>

class CAdresse;
class CLieferung;
class CRechnung;
namespace plat::ui {
class Window;
}

struct AdressPorts {
  // A rich-text message with message-box flags; the pressed button's result.
  std::function<int(const std::string& text, unsigned flags)> message;
  // The address sheet on the start page; 1 for OK.
  std::function<int(CAdresse& adresse, plat::ui::Window* parent, int page)> edit_adresse;
  // The document editor; 1 for OK.
  std::function<int(CRechnung& rechnung, plat::ui::Window* parent)> edit_document;
  // A new payment of the document, stored with its Bezahlt: 1 when both are
  // stored, 0 when nothing was paid, -1 when the document's save failed and the
  // payment was taken back (PayRechnung).
  std::function<int(CRechnung& rechnung, plat::ui::Window* parent)> pay;
  // The payments-and-dunning sheet on page 0 (payments) or 1 (dunning); 1 when the
  // document changed in memory.
  std::function<int(CRechnung& rechnung, plat::ui::Window* parent, int page)> payments;
  // Printing the document (as delivery note when lieferschein is 1).
  std::function<int(CRechnung& rechnung, int lieferschein)> print;
  // The cash-on-delivery hand-over.
  std::function<void(CRechnung& rechnung, const CAdresse& kunde)> nachnahme;
  // The save dialog: 1 with the chosen path.
  std::function<int(const std::string& filter, const std::string& folder, const std::string& extension,
                    std::string& file_name, std::string& path)>
      save_file;
  // A mail with the file attached, in the user's compose window; 1 when handed over.
  std::function<int(const std::string& name, const std::string& address, const std::string& subject,
                    const std::string& text, const std::string& file)>
      mail_pdf;
  // A checked http(s) address in the web browser; 1 when started.
  std::function<int(const std::string& url)> browser;
  // A new mail to the address with the recipient's name; 1 when started.
  std::function<int(const std::string& address, const std::string& name)> mail_to;
  // The new-delivery dialog for the customer in the delivery's Nummer; 1 for OK
  // with note, cards and date filled in (the caller appends it).
  std::function<int(CLieferung& lieferung, plat::ui::Window* parent)> new_lieferung;
};

AdressPorts DefaultAdressPorts();
AdressPorts& GetAdressPorts();
void SetAdressPorts(AdressPorts ports);

// A rich-text message through the message port.
int AdressMessage(const std::string& text, unsigned flags);
