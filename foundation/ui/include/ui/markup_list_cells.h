// The small markup at the start of a report-list cell: "<b>" bold, then
// "<green>" or "<red>" colour, and in the first column "<group>" (a group
// heading row) or "<line>" (a separator row). Tags are read without regard to case.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/color.h"

namespace ui {

constexpr plat::ui::Color kMarkupGreen = 0x209000;
constexpr plat::ui::Color kMarkupRed = 0x0000C0;
constexpr plat::ui::Color kMarkupGroup = 0xFFCCA4;

enum class CellColour { kNone, kGreen, kRed };

struct CellMarkup {
  bool bold = false;
  CellColour colour = CellColour::kNone;
  std::string text;  // behind the tags
};

// Whether the text begins with the tag, without regard to case.
bool StartsWithTag(std::string_view text, std::string_view tag);

// "<b>", then "<green>" or "<red>" (a "<b>" behind the colour stays text).
CellMarkup ParseCellMarkup(std::string_view raw);

enum class RowKind { kNormal, kGroup, kLine };
// What the first cell makes of its row.
RowKind RowKindOf(std::string_view first_cell);
// The first cell of a group row without "<group>".
std::string GroupHeading(std::string_view first_cell);

// The text sorting, fitting and the CSV export see: without "<b>", the colour
// and "<group>"; empty when what is left begins with "<line>".
std::string DisplayTextOf(std::string_view raw);
// The same text as a view into raw.
std::string_view DisplayTextViewOf(std::string_view raw);

plat::ui::Color ColourValue(CellColour colour, plat::ui::Color otherwise);

}  // namespace ui
