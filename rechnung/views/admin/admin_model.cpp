// The administration view's record browser over the six business files.
#include "views/admin/admin_model.h"

#include <cstdlib>

#include "core/message_sink.h"
#include "core/record.h"
#include "data/adresse.h"
#include "data/artikel.h"
#include "data/kunden_zahlung.h"
#include "data/lagerbuch.h"
#include "data/ls_einzug.h"
#include "data/rechnung.h"
#include "data/settings_rechnung.h"

namespace {

// Browses and edits one record file through a single record object and a single field list.
// ChooseTable creates the record and collects its field names as columns; Fill then loads slot
// after slot into that record and turns it into a row of texts. BeginEdit loads one slot and hands
// out the same field list, and SaveEdit parses it back into the record. Because both objects are
// shared, no other call that loads a record may come between BeginEdit and SaveEdit.
void DeleteRecord(CNumberedRecord* r) {
  if (r) r->DeleteSelf();
}

// A heap record of the table's class; nullptr for another command.
CNumberedRecord* NewRecord(int command) {
  switch (command) {
    case ID_ADMIN_KUNDEN: return new CAdresse;
    case ID_ADMIN_EINZUG: return new CLsEinzug;
    case ID_ADMIN_ZAHLUNG: return new CKundenZahlung;
    case ID_ADMIN_ARTIKEL: return new CArtikel;
    case ID_ADMIN_RECHNUNGEN: return new CRechnung;
    case ID_ADMIN_LAGER: return new CLagerbuchEintrag;
    default: return nullptr;
  }
}

}  // namespace

std::string AdminImportFolder() {
  const char* home = std::getenv("HOME");
  std::string folder = CRechnungSettings().GetString("ImportOrdner", std::string(home ? home : "") + "/Download/");
  // The test for empty comes first because back() on an empty string is undefined.
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

bool IsAdminFieldEditable(const CFieldList& list, int node, bool top_level) {
  return !(top_level && list.GetName(node) == "Dnr");
}

CAdminModel::CAdminModel() : record_(nullptr, DeleteRecord) {}
CAdminModel::~CAdminModel() = default;

bool CAdminModel::ChooseTable(int command) {
  CNumberedRecord* record = NewRecord(command);
  // An unknown command leaves the present table, its columns and its rows as they were.
  if (!record) return false;
  record_.reset(record);
  BuildColumns();
  Fill();
  return true;
}

void CAdminModel::BuildColumns() {
  fields_.RemoveAll();
  fields_.SetMode(CFieldList::kCollect);
  // This pass only collects the fields; later passes rewind to the first one and run the same
  // description to write or read texts.
  record_->DescribeFields(fields_);
  columns_.clear();
  for (int i = 0; i < fields_.GetCount(); ++i) columns_.push_back(fields_.GetName(i));
}

AdminRow CAdminModel::MakeRow() {
  fields_.Rewind();
  fields_.SetMode(CFieldList::kToText);
  record_->DescribeFields(fields_);
  AdminRow row;
  for (int i = 0; i < fields_.GetCount(); ++i) row.cells.push_back(fields_.GetValue(i));
  // The first described field must be the in-use flag: "0" gives image 101, "1" gives 102.
  row.image = 101 + (row.cells.empty() ? 0 : std::atoi(row.cells[0].c_str()));
  row.slot = record_->Dnr;
  return row;
}

void CAdminModel::Fill() {
  rows_.clear();
  if (!record_) return;
  const int count = record_->GetCount();
  for (int slot = 0; slot < count; ++slot)
    if (record_->Load(slot)) rows_.push_back(MakeRow());
}

void CAdminModel::RedrawRow() {
  const AdminRow row = MakeRow();
  for (AdminRow& r : rows_)
    if (r.slot == row.slot) r = row;
}

CFieldList* CAdminModel::BeginEdit(int slot) {
  if (!record_ || !record_->Load(slot)) return nullptr;
  fields_.Rewind();
  fields_.SetMode(CFieldList::kToText);
  record_->DescribeFields(fields_);
  return &fields_;
}

bool CAdminModel::SaveEdit() {
  if (!record_) return false;
  const int slot = record_->Dnr;
  fields_.Rewind();
  fields_.SetMode(CFieldList::kFromText);
  record_->DescribeFields(fields_);
  // The field list also holds the slot number as text. Restoring it keeps the record from being
  // saved over another slot.
  record_->Dnr = slot;
  const bool saved = record_->Save() != 0;
  // A failed save (the store has said why) shows what the slot holds.
  if (!saved) record_->Load(slot);
  RedrawRow();
  return saved;
}

void CAdminModel::PutBackIntoUse(const std::vector<int>& slots) {
  if (!record_) return;
  for (int slot : slots) {
    // Slots that do not load or are already in use are skipped and not written.
    if (!record_->Load(slot) || record_->Belegt == 1) continue;
    record_->Belegt = 1;
    if (!record_->Save()) record_->Load(slot);  // shows what the slot holds
    RedrawRow();
  }
}

void CAdminModel::Reorganize() {
  if (!record_) return;
  record_->Reorganize();
  // Compacting can move records to other slots, so the old rows and their slot numbers must not be
  // kept.
  Fill();
}

void CAdminModel::Inform(const std::string& text) {
  if (ports_.inform) ports_.inform(text);
  else ShowStandardMessage(text, plat::kMbOk | plat::kMbIconInformation);
}
