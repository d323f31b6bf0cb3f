// The customer list's logic without widgets: which of the 18 customer fields
// are columns, which customers pass the group and country filters, the rows and
// their sort, the exports, and the mass mail with its personal salutation.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/settings_rechnung.h"
#include "data/text_liste.h"
#include "dialogs/liste/row_cells.h"
#include "ui/list_export.h"

class CAdresse;
class CRundmailLauf;
struct RundmailEmpfaenger;

inline constexpr int kListeFelder = CRechnungSettings::kListeSpalten;
inline constexpr int kListeGruppen = CRechnungSettings::kListeGruppen;

enum ListeCommand : int {
  ID_LISTE_BEARBEITEN = 32776,
  ID_LISTE_DRUCKEN = 32805,
  ID_LISTE_HTML = 32831,
  ID_LISTE_TEXT = 32832,
  ID_LISTE_CSV = 32835,
  ID_LISTE_ANZEIGEN = 32914,
  ID_LISTE_OPTIONEN = 32981,
  ID_LISTE_RUNDMAIL = 33008,
  ID_LISTE_DROPDOWN = 32826,
};

// The title of field i (0 .. 17): "Kundennummer" ... "Bankverbindung".
std::string ListeFeldTitel(int field);
// The text of field i of a customer; the country from the list.
std::string FeldText(const CAdresse& kunde, int field, const CLaenderListe& laender);

// A customer's salutations for the placeholders "<HALLO>" and "<ANREDE>".
struct MailAnrede {
  std::string hallo;
  std::string anrede;
};
MailAnrede MailAnredeOf(const CAdresse& kunde);
// Replaces "<HALLO>" and "<ANREDE>" (exactly so) by the customer's salutation.
void FillMailSalutation(std::string& text, const MailAnrede& anrede);
void FillMailSalutation(std::string& text, const CAdresse& kunde);

// The filter and column choice, kept in the settings "ListeFilterGruppen",
// "ListeGruppen", "ListeLand" and "Liste".
struct ListeOptionen {
  int filter_gruppen = 0;
  std::array<int, kListeGruppen> gruppen{};
  int land = -1;
  std::array<int, kListeFelder> spalten{};
  static ListeOptionen Load();
  void Save() const;
};

struct ListeRow {
  views::RowCells cells;
  std::int32_t nummer = 0;  // the customer's Nummer
};

// How the list reaches the user; the defaults are the markup message box, the
// save dialog, the browser and the main window's address view.
struct ListePorts {
  std::function<int(const std::string& html, unsigned flags)> message;
  // A path for the file name and filter, or empty when cancelled.
  std::function<std::string(const std::string& filter, const std::string& extension, const std::string& name)>
      save_file;
  std::function<void(const std::string& path)> open_browser;
  // Edits the customer; true on OK. Without it the command is not offered.
  std::function<bool(CAdresse& kunde)> edit;
  std::function<void(std::int32_t nummer)> show_customer;
  // Sets up the account for mails without a compose window; true when one was
  // stored. Without it a mass mail without an account only tells that the
  // mail system cannot be reached.
  std::function<bool()> mail_konto;
  // The blocking call onto the UI thread through which the mass mail's thread
  // reaches the ports above; the default is the platform's.
  std::function<void(const std::function<void()>&)> on_ui;
};

// The mass mail's subject and text ("RUNDMAILSUBJ", "RUNDMAILTEXT") and how
// its dialog ended: "Versenden" (1) stores and sends, "Nur Speichern" (3)
// stores, "Abbrechen" (2) changes nothing.
struct Rundmail {
  enum End : int { kVersenden = 1, kAbbrechen = 2, kNurSpeichern = 3 };
  std::string subject;
  std::string text;
  int anrede_art = 0;  // 0 "<HALLO>", 1 "<ANREDE>"
  static Rundmail Load();
  void Save() const;
  const char* Placeholder() const { return anrede_art == 1 ? "<ANREDE>" : "<HALLO>"; }
};

class CListeModel {
 public:
  CListeModel();
  ~CListeModel();
  void SetPorts(ListePorts ports) { ports_ = std::move(ports); }

  const ListeOptionen& Optionen() const { return optionen_; }
  // Takes new options, stores them and builds the list again.
  void ApplyOptionen(const ListeOptionen& optionen);

  // The fields shown, in column order; a choice without any gives 0, 2, 5, 6.
  void SetupColumns();
  // Reads every customer in use that passes the filters, then sorts.
  void FillList();
  bool Passes(const CAdresse& kunde) const;

  const std::vector<int>& Fields() const { return fields_; }
  std::vector<std::string> Titles() const;
  int SortColumn() const { return sort_column_; }
  const std::vector<ListeRow>& Rows() const { return rows_; }
  // The row of the customer with the Nummer (a list item's data); -1 when none.
  int FindRow(std::intptr_t nummer) const;
  // The rows take the order the list shows after a click on its heading.
  void FollowOrder(const std::vector<std::intptr_t>& order);
  std::string CountText() const;  // "%d Kunde(n)"
  const CLaenderListe& Laender() const { return laender_; }

  bool IsEnabled(int command, int selected_row) const;
  // Edits or shows the customer of the row; nothing for a row outside.
  void Edit(int row);
  void ShowCustomer(int row);
  // The three exports; false when cancelled or not written.
  bool ExportHtml();
  bool ExportText();
  bool ExportCsv();
  ui::ListSnapshot Snapshot() const;

  // "Versenden": stores the texts and starts the mass mail to every customer
  // shown with an e-mail address on a thread of its own (CRundmailLauf); ended
  // is called on that thread when the run has ended (after its last message)
  // and must bring EndRundmail onto the UI thread. False when it could not
  // start (nothing is sent).
  bool StartRundmail(const Rundmail& mail, std::function<void()> ended);
  // Ends the run after the mail in work.
  void StopRundmail();
  // Waits for the run's end; the number handed over, -1 when the mail system
  // could not be reached, 0 without a run.
  int EndRundmail();
  // "Nur Speichern" stores the texts; "Abbrechen" changes nothing.
  void FinishRundmail(int end, const Rundmail& mail);

 private:
  ListeRow MakeRow(const CAdresse& kunde) const;
  // The customers shown with an e-mail address, in file order.
  std::vector<RundmailEmpfaenger> Empfaenger() const;
  int Message(const std::string& html, unsigned flags) const;
  std::string SaveFile(const std::string& filter, const std::string& extension, const std::string& name) const;

  ListeOptionen optionen_;
  CLaenderListe laender_;
  std::vector<int> fields_;
  int sort_column_ = -1;
  std::vector<ListeRow> rows_;
  ListePorts ports_;
  std::unique_ptr<CRundmailLauf> lauf_;
};
