// Reading the cell markup of the report lists.
#include "ui/markup_list_cells.h"

namespace ui {
namespace {

// Reads the tags at the front of a list cell and splits them from the text shown. Take removes one
// tag at a time from a view of the text, so tags count only in the order in which a function asks
// for them. Upper and lower case are equal for ASCII letters.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Removes the tag from the front of the text when it is there.
bool Take(std::string_view& text, std::string_view tag) {
  if (!StartsWithTag(text, tag)) return false;
  text.remove_prefix(tag.size());
  return true;
}

}  // namespace

// The tag must be given in lower case, as only the text is lowered.
bool StartsWithTag(std::string_view text, std::string_view tag) {
  if (text.size() < tag.size()) return false;
  for (std::size_t i = 0; i < tag.size(); ++i)
    if (AsciiLower(text[i]) != tag[i]) return false;
  return true;
}

// "<b><red>5" gives a bold red "5", but "<red><b>5" is red, not bold, and keeps "<b>5" as its
// text.
CellMarkup ParseCellMarkup(std::string_view raw) {
  CellMarkup m;
  m.bold = Take(raw, "<b>");
  if (Take(raw, "<green>")) m.colour = CellColour::kGreen;
  else if (Take(raw, "<red>")) m.colour = CellColour::kRed;
  m.text = std::string(raw);
  return m;
}

RowKind RowKindOf(std::string_view first_cell) {
  if (StartsWithTag(first_cell, "<group>")) return RowKind::kGroup;
  if (StartsWithTag(first_cell, "<line>")) return RowKind::kLine;
  return RowKind::kNormal;
}

std::string GroupHeading(std::string_view first_cell) {
  Take(first_cell, "<group>");
  return std::string(first_cell);
}

// Most cells carry no markup at all.
std::string_view DisplayTextViewOf(std::string_view raw) {
  // The result points into the caller's characters and must not outlive them; DisplayTextOf makes
  // a copy.
  if (raw.empty() || raw.front() != '<') return raw;
  Take(raw, "<b>");
  if (!Take(raw, "<green>")) Take(raw, "<red>");
  Take(raw, "<group>");
  // A line row shows no text, even if some follows the tag.
  if (StartsWithTag(raw, "<line>")) return {};
  return raw;
}

std::string DisplayTextOf(std::string_view raw) { return std::string(DisplayTextViewOf(raw)); }

plat::ui::Color ColourValue(CellColour colour, plat::ui::Color otherwise) {
  switch (colour) {
    case CellColour::kGreen: return kMarkupGreen;
    case CellColour::kRed: return kMarkupRed;
    default: return otherwise;
  }
}

}  // namespace ui
