// The captured layout of a module view and the scaling computed from it: each
// control's rectangle at capture, scaled by the ratio of the new client size to
// the captured one. Scaling always starts from the captured rectangles, so
// repeated resizing does not add up truncation errors.
#pragma once

#include <vector>

#include "platform/ui/geometry.h"

namespace views {

// Entry 0 of the table holds the template and the client size, so at most 199 controls.
inline constexpr int kLayoutEntries = 200;
inline constexpr int kMaxLayoutControls = kLayoutEntries - 1;

struct LayoutEntry {
  int id = 0;
  plat::ui::Rect rect;     // in the view's client coordinates at capture
  bool keep_size = false;  // only moved (caption bands)
  bool combo = false;      // keeps its height
  int order = 0;           // position among the view's children (Z order)
};

struct ViewLayout {
  int template_id = 0;
  plat::ui::Rect client;   // the client rectangle at capture
  std::vector<LayoutEntry> entries;

  bool IsCaptured() const { return template_id != 0; }
  // Entries used, entry 0 included (0: nothing captured).
  int Count() const { return IsCaptured() ? static_cast<int>(entries.size()) + 1 : 0; }
  // Adds a control while fewer than 199 are recorded; false when the table is full.
  bool Add(const LayoutEntry& e);
  // Index of the first entry with the id (1 ..), -1 when none.
  int Find(int id) const;
};

// Where the entry goes in a client of w x h. The captured size must be positive.
plat::ui::Rect ScaleEntry(const LayoutEntry& e, const plat::ui::Rect& captured, int w, int h);
// Every entry's new rectangle, in the order of the entries; empty for a client
// below 1 pixel either way (a minimised view) or when nothing was captured.
std::vector<plat::ui::Rect> ScaleLayout(const ViewLayout& layout, int w, int h);

}  // namespace views
