// Conversions between the layer's neutral types and Qt's (text, colours,
// rectangles, keys, fonts). The one place where COLORREF meets QColor.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <string>
#include <string_view>

#include "platform/ui/canvas.h"
#include "platform/ui/color.h"
#include "platform/ui/geometry.h"
#include "platform/ui/window.h"

namespace plat::ui {

inline QString ToQ(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string FromQ(const QString& s) { return s.toStdString(); }

inline QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
inline Color FromQColor(const QColor& c) { return Rgb(c.red(), c.green(), c.blue()); }

inline QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }
inline Rect FromQRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

// A Qt key event's key as the suite's key code (0 when it has none).
int KeyCodeOf(int qt_key);
unsigned ModifiersOf(Qt::KeyboardModifiers mods);

// The installed face standing in for a face the suite names.
QString MappedFace(const std::string& face);
// The font realised for a device of `dpi` (pixel sizes are device pixels).
QFont ToQFont(const Font& font, int dpi);

// The scroll request of a QAbstractSlider::SliderAction (1..7).
ScrollRequest ScrollRequestOf(int slider_action);

// Caption text without "&" mnemonics ("&&" stays one "&").
QString StripMnemonic(const QString& s);

}  // namespace plat::ui
