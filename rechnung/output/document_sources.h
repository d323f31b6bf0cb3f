// What the layouts of one output job read from the data folder: the settings
// file, held as it was when the job began, the printed labels and the closing
// texts. A target owns one, so every document laid out on it reads each of
// them once, and the grid, the letterhead and the lines follow one state of
// the files.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "data/settings_rechnung.h"

class CDocumentSources {
 public:
  CDocumentSources();

  const CRechnungSettings& Settings() const { return s_; }
  // Label k of "RechnungFeldName", read at its first use.
  const std::string& Label(int k);
  // Closing text i of "endtext.txt", read at its first use.
  const std::string& ClosingText(int i);

 private:
  CRechnungSettings s_;
  std::array<std::optional<std::string>, CRechnungSettings::kFeldNamen> labels_;
  std::map<int, std::string> closing_;
};
