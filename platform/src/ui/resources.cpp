// Resource lookups of a module and the dialog units of a template font.
#include <QFontMetrics>

#include "platform/ui/image.h"
#include "platform/ui/resources.h"
#include "qt_glue.h"

namespace plat::ui {
namespace {

// Looks up a module's resources by id, loads images from the stored bytes and converts dialog
// units to pixels using base units measured from a font. The pointers handed out refer to entries
// inside the module's maps and last only as long as those entries. An unknown id gives nullptr, or
// an empty string or default Image from the loaders.
template <class M>
auto Find(const M& map, int id) -> const typename M::mapped_type* {
  auto it = map.find(id);
  return it == map.end() ? nullptr : &it->second;
}

// Rounds halves away from zero for a positive c: 7 * 6 / 4 gives 11 and -7 * 6 / 4 gives -11. The
// 64-bit product cannot overflow.
int MulDiv(int a, int b, int c) {
  const long long p = static_cast<long long>(a) * b;
  return static_cast<int>((p >= 0 ? p + c / 2 : p - c / 2) / c);
}

}  // namespace

const DialogTemplate* Module::FindDialog(int id) const { return Find(dialogs_, id); }
const MenuResource* Module::FindMenu(int id) const { return Find(menus_, id); }
const std::vector<Accelerator>* Module::FindAccelerators(int id) const { return Find(accels_, id); }
const ToolbarResource* Module::FindToolbar(int id) const { return Find(toolbars_, id); }
const CursorResource* Module::FindCursor(int id) const { return Find(cursors_, id); }

std::string Module::LoadString(int id) const {
  const std::string* s = Find(strings_, id);
  return s ? *s : std::string();
}

Image Module::LoadBitmap(int id) const {
  Image img;
  if (auto* bytes = Find(bitmaps_, id)) img.LoadData(*bytes);
  return img;
}

void Module::PreloadBitmap(int id) const {
  if (auto* bytes = Find(bitmaps_, id)) PreloadImageData(*bytes);
}

Image Module::LoadIcon(int id) const {
  Image img;
  if (auto* bytes = Find(icons_, id)) img.LoadData(*bytes);
  return img;
}

// Base units as the dialog manager takes them: the average width of the 52
// letters (rounded half up) and the font's height, at 96 dpi.
DialogBaseUnits BaseUnitsOf(std::string_view font_face, int font_points) {
  Font f;
  f.face = std::string(font_face);
  f.points = font_points;
  QFontMetrics fm(ToQFont(f, 96));
  const int letters = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // letters / 26 is twice the average width: 338 pixels give 13, and (13 + 1) / 2 rounds 6.5 up to
  // 7.
  return {(letters / 26 + 1) / 2, fm.height()};
}

Rect DialogUnitsToPixels(const DialogBaseUnits& u, int x, int y, int cx, int cy) {
  const int left = MulDiv(x, u.cx, 4);
  const int top = MulDiv(y, u.cy, 8);
  // The size is converted apart from the position, so equal controls stay equal wherever they
  // stand. With u.cx 7, x 2 and cx 2 each give 4, a right edge of 8, while converting 4 at once
  // gives 7.
  return {left, top, left + MulDiv(cx, u.cx, 4), top + MulDiv(cy, u.cy, 8)};
}

}  // namespace plat::ui
