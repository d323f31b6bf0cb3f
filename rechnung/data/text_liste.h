// Keyed lists of texts with pictures, each kept in a small text file in the data
// folder: the countries, the customer-group names and the closing texts of
// documents. The key of an entry is its slot.
//
// File form (Windows-1252): one line per slot in slot order, "picture;text;value"
// ended by CR LF; a missing file gives the list's defaults.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

class IListFill;

class CTextListe {
 public:
  static constexpr int kSlots = 200;

  CTextListe() { Reset(); }
  virtual ~CTextListe() = default;

  // Every slot: no picture (-1), empty text, value 0.
  void Reset();
  // 1 when the file was read or the defaults were set; 0 without a file name or
  // when an existing file cannot be read (also one that is no regular file or
  // larger than 4 MB).
  int Load();
  // 1 when written whole; 0 without a file name or when the file cannot be
  // written, the old file then unchanged.
  int Save();

  std::string GetText(int i) const;
  void SetText(int i, const std::string& text);
  int GetSymbol(int i) const;
  void SetSymbol(int i, int picture);
  int GetCount() const { return m_Count; }

  // One item per slot 0 .. count-1 with text, picture and slot; empty texts only
  // when with_empty is not 0.
  void FillCombo(IListFill& combo, int with_empty) const;
  // The same with every slot.
  void FillListBox(IListFill& list) const;
  // The texts of every slot at their slot index, without pictures.
  void FillTextCombo(IListFill& combo) const;

 protected:
  // Called when the file is missing.
  virtual void SetDefaults() {}
  // Called after the entries were loaded or saved.
  virtual void OnChanged() {}

  struct Entry {
    int picture = -1;
    std::string text;
    int value = 0;
  };
  // The entry of a line of the file; nothing for an empty line.
  static std::optional<Entry> ParseEntry(std::string_view line);

  int m_Count = kSlots;
  std::string m_FileName;
  std::array<Entry, kSlots> m_Entries;
};

// "laender.txt": the countries of the customers' addresses.
class CLaenderListe : public CTextListe {
 public:
  CLaenderListe();

 protected:
  void SetDefaults() override;
  // Makes the customers' country texts use these entries.
  void OnChanged() override;
};

// "kgruppen.txt": the names of the customer groups.
class CGruppenListe : public CTextListe {
 public:
  CGruppenListe();

 protected:
  void SetDefaults() override;
};

// "endtext.txt": the closing texts of documents.
class CEndtextListe : public CTextListe {
 public:
  static constexpr int kTexts = 30;

  CEndtextListe();

  // Closing text i as a loaded list gives it, read from the file only as far
  // as its line: what a document's output needs of the list.
  static std::string LoadText(int i);

 protected:
  void SetDefaults() override;

 private:
  static std::string DefaultText(int i);
};
