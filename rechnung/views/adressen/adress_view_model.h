// The address view without widgets: the customer index with its cursor, the two
// field panels, groups and memo of the customer shown, the document rows with
// their sum row, which commands are enabled and what each command does.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/id_liste.h"
#include "data/text_liste.h"
#include "dialogs/liste/view_list.h"

class CAdresse;
class CRechnung;
namespace plat::ui {
class Window;
}

class CAdressViewModel {
 public:
  static constexpr int kRows = 14;     // rows 0-6 "Kundendaten", 7-13 "Kontakt"
  // The amounts of a document row: gross total and open amount without fees,
  // both 0 for a quote (the sum row takes nothing of it), and 1 for a quote,
  // on which nothing is paid or dunned.
  enum Betrag : std::size_t { kGesamt, kOffen, kAngebot };
  struct Gruppe {
    std::string name;
    int picture;
    int index;
  };

  // The view's parent for the sheet and the editor (nullptr in tests).
  explicit CAdressViewModel(plat::ui::Window* parent = nullptr);

  // Reads "lastknr"; a customer preselected by the main window replaces it.
  void Preselect(std::int32_t nummer) { current_ = nummer; }
  // Loads index and lists, builds the labels and shows the current customer
  // (the first one when it is missing).
  void Start();
  // Writes the customer shown to "lastknr".
  void Finish() const;
  void ShowCustomer(std::int32_t nummer);

  // Labels and kinds of the panels ("Field").
  void ReadFieldKinds();
  const std::array<int, kRows>& Kinds() const { return kinds_; }
  void SetKinds(const std::array<int, kRows>& kinds);
  static std::string KindLabel(int kind);
  // "Kundendaten\nNummer:\n..." (panel 0) and "Kontakt\n..." (panel 1).
  std::string PanelCaption(int panel) const;
  const std::string& Label(int row) const { return labels_.at(static_cast<std::size_t>(row)); }
  const std::string& Value(int row) const { return values_.at(static_cast<std::size_t>(row)); }
  int RowImage(int row) const { return images_.at(static_cast<std::size_t>(row)); }
  // 1 mail link, 2 web link, 0 none.
  int RowLink(int row) const;

  std::int32_t Current() const { return current_; }
  const CIdListe& Index() const { return index_; }
  const std::vector<Gruppe>& Gruppen() const { return gruppen_; }
  const std::string& MemoHtml() const { return memo_; }
  // The document rows (item data the record number) and the sum row.
  const views::ViewList& List() const { return list_; }
  const views::ViewRows& Rows() const { return list_.rows; }
  const std::string& SumTotal() const { return list_.footer[3]; }
  const std::string& SumOpen() const { return list_.footer[5]; }
  int StartPage() const { return start_page_; }
  void SetStartPage(int page) { start_page_ = page; }

  // Whether the listed document is a quote.
  bool IsQuote(std::int32_t nummer) const;
  // Whether the command is enabled with the selected documents (record numbers);
  // payments and dunning data are never enabled for a quote.
  bool IsEnabled(int command, const std::vector<std::int32_t>& selected) const;
  // Runs a command of the view on the selected documents; false when it is not one.
  bool Run(int command, const std::vector<std::int32_t>& selected);
  // A click on a panel row (-1: none): opens a link and returns false, or sets the
  // start page and returns true when the sheet should open.
  bool ClickRow(int row);
  // Saves the document as PDF (file dialog, then message 288) or mails it as
  // PDF for the customer given; the commands pass the stored customer.
  void SavePdf(CRechnung& r, const CAdresse& kunde);
  void MailPdf(CRechnung& r, const CAdresse& kunde);

 private:
  void FillDocuments();
  void SetFooter();
  void RewriteRow(const CRechnung& r);
  // The document's row after a save: what is stored, read again when the save
  // failed (gone when the document is).
  void ShowSaved(CRechnung& r, bool saved);
  void RemoveRow(std::int32_t nummer);
  bool LoadCurrent(CAdresse& a) const;
  void EditCustomer();
  void NewCustomer();
  void DeleteCustomer();
  void NewDocument();
  void NewLieferung();
  void EditDocument(std::int32_t nummer);
  void DeleteDocuments(const std::vector<std::int32_t>& selected);
  void WithDocument(std::int32_t nummer, int command);
  void PaymentCommand(std::int32_t nummer, int command);

  plat::ui::Window* parent_;
  CIdListe index_;
  CLaenderListe laender_;
  CGruppenListe gruppen_liste_;
  std::int32_t current_;
  int start_page_ = 0;
  std::array<int, kRows> kinds_{};
  std::array<std::string, kRows> labels_;
  std::array<std::string, kRows> values_;
  std::array<int, kRows> images_{};
  std::vector<Gruppe> gruppen_;
  std::string memo_;
  views::ViewList list_;
};

// Whether the id is one of the commands the view model runs.
bool IsAdressViewCommand(int id);
// The row of a document.
views::ViewRow DocumentRowOf(CRechnung& r);
// "RN%04d%02d.pdf" of the document.
std::string PdfFileName(const CRechnung& r);
