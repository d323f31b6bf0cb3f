// The administration view's logic without widgets: every slot of one chosen
// record file with all fields its class describes, editing one record's fields
// as text, bringing deleted records back into use, reorganising, and the
// developer import of articles and customers from tab-separated text files.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/field_list.h"

class CNumberedRecord;

enum AdminCommand : int {
  ID_ADMIN_KUNDEN = 32929,
  ID_ADMIN_EINZUG = 32931,
  ID_ADMIN_OPTIMIEREN = 32933,
  ID_ADMIN_ZAHLUNG = 32937,
  ID_ADMIN_ARTIKEL = 32939,
  ID_ADMIN_RECHNUNGEN = 32969,
  ID_ADMIN_LAGER = 32983,
  ID_ADMIN_WIEDERHERSTELLEN = 32991,
  ID_ADMIN_IMPORT = 32993,
  ID_ADMIN_BEARBEITEN = 32776,
};

// The developer import's folder: setting "ImportOrdner", by default "Download"
// in the user's home folder, with a trailing "/".
std::string AdminImportFolder();

// Whether the top-level node may be edited: the slot number "Dnr" is the
// record's position in its file and stays as it is.
bool IsAdminFieldEditable(const CFieldList& list, int node, bool top_level);

struct AdminRow {
  int image = 101;  // 101 unused slot, 102 used
  std::vector<std::string> cells;
  int slot = 0;
};

// Messages of the developer import; the default is the standard message box.
struct AdminPorts {
  std::function<void(const std::string& text)> inform;
};

class CAdminModel {
 public:
  CAdminModel();
  ~CAdminModel();
  CAdminModel(const CAdminModel&) = delete;
  CAdminModel& operator=(const CAdminModel&) = delete;

  void SetPorts(AdminPorts ports) { ports_ = std::move(ports); }
  // Chooses the table of a command (32929 ... 32983); false for another id.
  bool ChooseTable(int command);
  bool HasTable() const { return record_ != nullptr; }
  const std::vector<std::string>& Columns() const { return columns_; }
  const std::vector<AdminRow>& Rows() const { return rows_; }
  // Reads every slot of the current file, unused ones included.
  void Fill();

  // Loads the slot and puts its values into the field list; nullptr when there is
  // no table or the slot does not load.
  CFieldList* BeginEdit(int slot);
  // Parses the field list back into the loaded record and saves it at its slot;
  // the row is redrawn.
  bool SaveEdit();
  // Puts the unused records of the slots back into use.
  void PutBackIntoUse(const std::vector<int>& slots);
  // Compacts the current file and fills the list again.
  void Reorganize();
  // Articles from "Artikel.txt", then customers from "kunden.txt" of the folder.
  // A file that cannot be opened is reported and changes nothing.
  void DeveloperImport(const std::string& folder);

 private:
  void BuildColumns();
  AdminRow MakeRow();
  void RedrawRow();
  void Inform(const std::string& text);

  std::unique_ptr<CNumberedRecord, void (*)(CNumberedRecord*)> record_;
  CFieldList fields_;
  std::vector<std::string> columns_;
  std::vector<AdminRow> rows_;
  AdminPorts ports_;
};
