// Text lists: slots, their file and the filling of combo and list boxes.
#include "data/text_liste.h"

#include "core/data_path.h"
#include "core/int_text.h"
#include "core/split_string.h"
#include "core/whole_file.h"
#include "data/land_text.h"
#include "data/text_liste_fill.h"
#include "platform/bounded_read.h"
#include "platform/codec.h"
#include "res/strings_einstellungen.h"

namespace {

// Loads text lists from files in the data folder into fixed slots, writes them back and fills
// combo and list boxes from them. A derived constructor sets the count and file name and then
// calls Load, which takes the entries from the file or, when it is missing, from SetDefaults. A
// successful Load or Save ends in OnChanged, where the country list passes on a fresh copy of its
// texts. LoadText fetches one closing text without building a list, using the same line and entry
// parsing.
constexpr char kEndtextFile[] = "endtext.txt";

bool IsSlot(int i) { return i >= 0 && i < CTextListe::kSlots; }

// The result is a part of line itself, not a copy, so it is valid only as long as the bytes behind
// it.
std::string_view Trimmed(std::string_view line) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!line.empty() && blank(line.front())) line.remove_prefix(1);
  while (!line.empty() && blank(line.back())) line.remove_suffix(1);
  return line;
}

// 200 lines of 20,000 bytes each: a list is never larger.
constexpr std::size_t kFileLimit = std::size_t{4} << 20;

// The whole file, or false when it cannot be read; missing: it does not exist
// (a file that is no regular file or larger than 4 MB is not read).
bool ReadWholeFile(const std::string& path, std::string& bytes, bool& missing) {
  const plat::ReadOutcome read = plat::ReadFileWithin(path, kFileLimit, &bytes);
  // Only a file that was not found counts as missing. Otherwise defaults would stand in for an
  // existing but unreadable list, and the next Save could replace it.
  missing = read.fault == plat::ReadFault::Unreadable && read.cause == plat::FileCause::FileNotFound;
  return read.ok();
}

// Each line up to '\n' is one slot's, from slot 0 on; the first kSlots count.
template <typename Each>
void EachSlotLine(std::string_view bytes, Each each) {
  for (int slot = 0; slot < CTextListe::kSlots && !bytes.empty(); ++slot) {
    const std::size_t end = bytes.find('\n');
    if (!each(slot, bytes.substr(0, end))) return;
    // On a last line without '\n' end is npos: substr took the rest, and emptying the view ends
    // the loop.
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
  }
}

}  // namespace

void CTextListe::Reset() { m_Entries.fill(Entry{}); }

int CTextListe::Load() {
  // Coming first, this makes a failed load leave empty slots, not entries from before.
  Reset();
  if (m_FileName.empty()) return 0;
  std::string bytes;
  bool missing = false;
  if (!ReadWholeFile(GetDataPath(m_FileName), bytes, missing)) {
    if (!missing) return 0;
    SetDefaults();
    OnChanged();
    return 1;
  }
  EachSlotLine(bytes, [this](int slot, std::string_view line) {
    // An empty line leaves its slot as reset but still counts, so the lines after it keep their
    // slots.
    if (std::optional<Entry> e = ParseEntry(line)) m_Entries[static_cast<std::size_t>(slot)] = std::move(*e);
    return true;
  });
  OnChanged();
  return 1;
}

std::optional<CTextListe::Entry> CTextListe::ParseEntry(std::string_view line) {
  // Trimming also removes the '\r' that splitting at '\n' leaves behind.
  const std::string text = plat::FromCp1252(Trimmed(line));
  if (text.empty()) return std::nullopt;
  CSplitString fields(text, ';');
  return Entry{LeadingInt(fields.GetAt(0)), fields.GetAt(1), LeadingInt(fields.GetAt(2))};
}

int CTextListe::Save() {
  if (m_FileName.empty()) return 0;
  std::string bytes;
  // Only the first m_Count slots are written, although Load accepts up to 200 lines.
  for (int i = 0; i < m_Count; ++i) {
    const Entry& e = m_Entries[static_cast<std::size_t>(i)];
    std::string text = e.text;
    // A ';' in the text would read back as a field border. It is removed from the written copy
    // only; the entry in memory keeps it until the next Load.
    std::erase(text, ';');
    bytes += std::to_string(e.picture) + ';' + plat::ToCp1252(text) + ';' + std::to_string(e.value) + "\r\n";
  }
  if (!WriteFileWhole(GetDataPath(m_FileName), bytes)) return 0;
  OnChanged();
  return 1;
}

std::string CTextListe::GetText(int i) const { return IsSlot(i) ? m_Entries[static_cast<std::size_t>(i)].text : ""; }

void CTextListe::SetText(int i, const std::string& text) {
  if (IsSlot(i)) m_Entries[static_cast<std::size_t>(i)].text = text;
}

int CTextListe::GetSymbol(int i) const { return IsSlot(i) ? m_Entries[static_cast<std::size_t>(i)].picture : -1; }

void CTextListe::SetSymbol(int i, int picture) {
  if (IsSlot(i)) m_Entries[static_cast<std::size_t>(i)].picture = picture;
}

void CTextListe::FillCombo(IListFill& combo, int with_empty) const {
  combo.Clear();
  for (int i = 0; i < m_Count; ++i) {
    const Entry& e = m_Entries[static_cast<std::size_t>(i)];
    // The slot goes along as the item's value because skipped texts shift the items: with slot 1
    // empty, slot 2 becomes item 1 with value 2.
    if (with_empty != 0 || !e.text.empty()) combo.AddItem(e.text, e.picture, i);
  }
}

void CTextListe::FillListBox(IListFill& list) const { FillCombo(list, 1); }

void CTextListe::FillTextCombo(IListFill& combo) const {
  combo.Clear();
  for (int i = 0; i < m_Count; ++i) combo.InsertItem(i, m_Entries[static_cast<std::size_t>(i)].text);
}

// Load is called here and not in the base constructor, where virtual calls would not yet reach
// this class's SetDefaults and OnChanged.
CLaenderListe::CLaenderListe() {
  m_Count = 100;
  m_FileName = "laender.txt";
  Load();
}

void CLaenderListe::SetDefaults() {
  // Every slot gets the placeholder first; then slots 0 .. 2 are overwritten with countries and
  // pictures 125 .. 127.
  for (int i = 0; i < m_Count; ++i) SetText(i, EinstellungString(IDS_FREIES_FELD));
  for (int i = 0; i < 3; ++i) {
    SetText(i, EinstellungString(IDS_LAND_FIRST + i));
    SetSymbol(i, 125 + i);
  }
}

void CLaenderListe::OnChanged() {
  std::array<std::string, kSlots> texts;
  for (int i = 0; i < kSlots; ++i) texts[static_cast<std::size_t>(i)] = GetText(i);
  // The function owns its copy of the texts, so it does not depend on this list's lifetime. A
  // SetText reaches it only after the next Save.
  SetLandTextSource([texts = std::move(texts)](int index) {
    return IsSlot(index) ? texts[static_cast<std::size_t>(index)] : std::string();
  });
}

CGruppenListe::CGruppenListe() {
  m_Count = 100;
  m_FileName = "kgruppen.txt";
  Load();
}

void CGruppenListe::SetDefaults() {
  for (int i = 0; i < m_Count; ++i) {
    SetText(i, EinstellungStringN(IDS_GRUPPE_N, i + 1));
    SetSymbol(i, 9);
  }
}

CEndtextListe::CEndtextListe() {
  m_Count = kTexts;
  m_FileName = kEndtextFile;
  Load();
}

void CEndtextListe::SetDefaults() {
  for (int i = 0; i < m_Count; ++i) SetText(i, DefaultText(i));
}

std::string CEndtextListe::DefaultText(int i) {
  // The first four defaults have consecutive ids of their own; the others are numbered from 1, so
  // slot 4 gets the number 5.
  return i < 4 ? EinstellungString(IDS_ENDTEXT_FIRST + i) : EinstellungStringN(IDS_FREIER_TEXT_N, i + 1);
}

// A missing file gives the defaults of the first 30 slots, a file that cannot
// be read no texts.
std::string CEndtextListe::LoadText(int i) {
  if (!IsSlot(i)) return "";
  std::string bytes;
  bool missing = false;
  if (!ReadWholeFile(GetDataPath(kEndtextFile), bytes, missing)) return missing && i < kTexts ? DefaultText(i) : "";
  std::string text;
  EachSlotLine(bytes, [&](int slot, std::string_view line) {
    // Earlier lines are passed over unparsed, and the false below stops the walk at slot i. If the
    // file ends sooner, the text stays empty.
    if (slot < i) return true;
    if (std::optional<Entry> e = ParseEntry(line)) text = std::move(e->text);
    return false;
  });
  return text;
}
