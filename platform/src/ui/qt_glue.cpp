// Conversions between the layer's neutral types and Qt's.
#include "qt_glue.h"

#include <QAbstractSlider>

#include <algorithm>

#include "platform/ui/app.h"

namespace plat::ui {

// Turns Qt's keys, modifiers, slider actions and caption text into the layer's own forms, and the
// layer's fonts into QFont. The functions keep no state, so each result depends on the arguments
// alone. ToQFont picks the installed face through MappedFace and then fixes the size in pixels.
// Input outside the tables has a fallback: 0 for a key, the given name for a face, thumb tracking
// for a slider action.
int KeyCodeOf(int k) {
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
  // Relies on both ranges being consecutive: Key_F5 is 4 past Key_F1 and gives kKeyF1 + 4.
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return kKeyF1 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace: return kKeyBack;
    case Qt::Key_Tab: return kKeyTab;
    case Qt::Key_Return: case Qt::Key_Enter: return kKeyReturn;
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Space: return kKeySpace;
    case Qt::Key_PageUp: return kKeyPageUp;
    case Qt::Key_PageDown: return kKeyPageDown;
    case Qt::Key_End: return kKeyEnd;
    case Qt::Key_Home: return kKeyHome;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    case Qt::Key_Insert: return kKeyInsert;
    case Qt::Key_Delete: return kKeyDelete;
    default: return 0;
  }
}

unsigned ModifiersOf(Qt::KeyboardModifiers mods) {
  unsigned m = 0;
  if (mods & Qt::ShiftModifier) m |= kModShift;
  if (mods & Qt::ControlModifier) m |= kModCtrl;
  if (mods & Qt::AltModifier) m |= kModAlt;
  return m;
}

QString MappedFace(const std::string& face) {
  // Lower case serves the comparison only; an unlisted face is returned in its original spelling.
  const QString f = ToQ(face).toLower();
  if (f == "ms sans serif" || f == "microsoft sans serif" || f == "arial" || f == "tahoma" ||
      f == "ms shell dlg" || f == "helvetica" || f == "verdana")
    return QStringLiteral("Liberation Sans");
  if (f == "arial black") return QStringLiteral("DejaVu Sans");
  if (f == "courier new" || f == "courier") return QStringLiteral("Liberation Mono");
  if (f == "times new roman" || f == "times") return QStringLiteral("Liberation Serif");
  return ToQ(face);
}

QFont ToQFont(const Font& font, int dpi) {
  QFont q(MappedFace(font.face));
  // A positive pixel height wins over the point size, and dpi matters only when points are used.
  const int px = font.pixel_height > 0 ? font.pixel_height : PointsToPixels(font.points, dpi);
  // Qt accepts only pixel sizes above zero, so a font without a usable size becomes 1 pixel.
  q.setPixelSize(px > 0 ? px : 1);
  const bool black = ToQ(font.face).compare(QStringLiteral("Arial Black"), Qt::CaseInsensitive) == 0;
  q.setWeight(static_cast<QFont::Weight>(black ? 900 : std::clamp(font.weight, 100, 900)));
  q.setItalic(font.italic);
  q.setUnderline(font.underline);
  q.setHintingPreference(QFont::PreferFullHinting);
  q.setStyleStrategy(QFont::NoSubpixelAntialias);
  return q;
}

ScrollRequest ScrollRequestOf(int slider_action) {
  switch (slider_action) {
    case QAbstractSlider::SliderSingleStepAdd: return ScrollRequest::kLineDown;
    case QAbstractSlider::SliderSingleStepSub: return ScrollRequest::kLineUp;
    case QAbstractSlider::SliderPageStepAdd: return ScrollRequest::kPageDown;
    case QAbstractSlider::SliderPageStepSub: return ScrollRequest::kPageUp;
    case QAbstractSlider::SliderToMinimum: return ScrollRequest::kTop;
    case QAbstractSlider::SliderToMaximum: return ScrollRequest::kBottom;
    default: return ScrollRequest::kThumbTrack;
  }
}

QString StripMnemonic(const QString& s) {
  QString out;
  out.reserve(s.size());
  for (qsizetype i = 0; i < s.size(); ++i) {
    // Skips the "&" and copies the next character unexamined, so "&File" gives "File" and "A && B"
    // gives "A & B". A trailing "&" is dropped.
    if (s[i] == '&' && i + 1 < s.size()) ++i;
    else if (s[i] == '&') continue;
    out += s[i];
  }
  return out;
}

}  // namespace plat::ui
