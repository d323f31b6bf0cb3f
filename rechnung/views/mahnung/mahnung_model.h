// The model of the dunning view (module 6): the open invoices and credit notes
// with level, fee and the date the next letter is due; the next letter of one
// document, all due letters in one print job, a letter again, edit, pay,
// delete, the customer jump and the list output "mahnungen".
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/datum.h"
#include "data/settings_rechnung.h"
#include "dialogs/liste/view_list.h"
#include "views/liste/list_output.h"

class CAdresse;
class CKundenAuszug;
class CRechnung;
namespace plat::ui {
class Window;
}

struct MahnungViewPorts {
  std::function<int(const std::string& text, unsigned flags)> message;
  std::function<int(CRechnung& r, plat::ui::Window* parent)> edit_document;
  // A new payment of the document, stored with its Bezahlt (PayRechnung); 1 when both are stored.
  std::function<int(CRechnung& r, plat::ui::Window* parent)> pay;
  std::function<void(std::int32_t customer, int return_module)> show_customer;
  // The batch's print job: begin (1 when the user chose a printer and it
  // started) and end (1 when the document was ended correctly).
  std::function<int(const std::string& name)> begin_job;
  std::function<int()> end_job;
  // One letter of the level; in_job prints into the open batch job, else in a
  // job of its own. 1 when printed.
  std::function<int(CRechnung& r, const CAdresse& kunde, int stufe, bool in_job)> print_letter;
  views::ListOutputPorts output;
};

MahnungViewPorts DefaultMahnungViewPorts();

// The dunning state of a document under the settings: the next level (-1 none)
// and its due date.
struct MahnStand {
  int next = -1;
  CDatum due;
  bool Due(const CDatum& today) const { return next >= 0 && !due.IsAfter(today); }
};
MahnStand MahnStandOf(const CRechnung& r, const CRechnungSettings& settings);

// The next level and its days after each level -1 .. 4, read from the settings
// once, so that a list of many documents does not read the settings file per row.
class MahnFolge {
 public:
  explicit MahnFolge(const CRechnungSettings& settings);
  MahnStand Of(const CRechnung& r) const;

 private:
  struct Next {
    int level = -1;  // none
    int days = 0;
  };
  std::array<Next, CRechnungSettings::kMahnStufen + 1> after_{};  // [level + 1]
};

class CMahnungModel {
 public:
  static constexpr int kModule = 6;
  // Row pictures: a document without a dunning level, and one already dunned.
  static constexpr int kBildOhneMahnung = 50;
  static constexpr int kBildAngemahnt = 40;

  explicit CMahnungModel(MahnungViewPorts ports = DefaultMahnungViewPorts());

  void Refresh();
  const views::ViewList& List() const { return list_; }
  // The rows take the order the list shows after a click on its heading.
  void FollowOrder(const std::vector<std::intptr_t>& order) { list_.FollowOrder(order); }
  int DueCount() const { return static_cast<int>(list_.Sum(kFaellig)); }
  std::int64_t SumOffen() const { return list_.Sum(kOffen); }
  std::int64_t SumGebuehren() const { return list_.Sum(kGebuehr); }

  bool Bearbeiten(int row, plat::ui::Window* parent);
  bool Loeschen(const std::vector<int>& rows);
  bool Bezahlen(int row, plat::ui::Window* parent);
  bool KundeAnzeigen(int row);
  // The next letter of the row's document; true when it was printed.
  bool NaechsteMahnung(int row);
  // All due letters in one job; the number printed and saved.
  int AlleMahnungen();
  // The current level's letter again; the document stays as it is.
  bool NochmalDrucken(int row);
  int Ausgabe(views::ListOutput kind) const;

 private:
  // The amounts of a row: open amount without fees, fee, 1 when due.
  enum Betrag : std::size_t { kOffen, kGebuehr, kFaellig };
  void Fill();
  void SetFooter();
  // The row of a document with its open amount (without fees).
  views::ViewRow RowOf(CRechnung& r, std::int32_t offen);
  std::string Name(std::int32_t kunde) const;
  bool Load(int row, CRechnung& r) const;
  void Rewrite(int row, CRechnung& r);
  // Raises the fee, prints the level (copies in a job) and stamps level and
  // date in memory; false with message 189 or 190 on failure.
  bool PrintNext(CRechnung& r, int stufe, bool in_job);
  int Inform(const std::string& text, unsigned flags = 0) const { return ports_.message(text, flags); }

  MahnungViewPorts ports_;
  // The customers' names as they were when the view was made; the rows take
  // them from the extract itself, without a list of their own.
  std::shared_ptr<const CKundenAuszug> kunden_;
  CRechnungSettings settings_;
  MahnFolge folge_{settings_};  // read again at each filling and rewrite
  CDatum today_;                 // taken at each filling and rewrite
  views::ViewList list_;
};
