// The report list of the module views: draws its rows itself from the cell
// markup (bold, green, red, group headings, separator rows) and writes the
// whole list to an HTML, a text or a CSV file.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/canvas.h"
#include "ui/list_ctrl_ex.h"
#include "ui/list_export.h"

class CMarkupListCtrl : public CListCtrlEx {
 public:
  explicit CMarkupListCtrl(std::uint32_t style = 0);

  std::string GetDisplayText(int item, int column) const override;
  std::string_view DisplayTextView(int item, int column) const override;
  int MeasureText(plat::ui::Canvas& canvas, std::string_view text) const override;
  void PrintRow(plat::ui::Canvas& canvas, const plat::ui::Rect& row, const std::vector<int>& widths, int gap, int item,
                bool shade) override;
  void OnDrawItem(plat::ui::Canvas& canvas, const plat::ui::DrawItemInfo& info) override;

  // 1 when the file was written, 0 when it could not be created or written.
  int ExportHtml(const std::string& path, const std::string& title) const;
  int ExportText(const std::string& path) const;
  int ExportCsv(const std::string& path) const;
  // Titles, alignments, raw cells and the sum row, as the exports see them.
  ui::ListSnapshot Snapshot() const;

 private:
  void DrawGroupRow(plat::ui::Canvas& canvas, const plat::ui::DrawItemInfo& info, const plat::ui::Rect& row);
  void DrawLineRow(plat::ui::Canvas& canvas, const plat::ui::DrawItemInfo& info, const plat::ui::Rect& row);
  void DrawCells(plat::ui::Canvas& canvas, const plat::ui::DrawItemInfo& info, const plat::ui::Rect& row);
  // The cell rectangles of the row in the drawing canvas's coordinates.
  plat::ui::CellRects CellOf(const plat::ui::DrawItemInfo& info, int column) const;

  std::optional<plat::ui::Font> bold_;
};
