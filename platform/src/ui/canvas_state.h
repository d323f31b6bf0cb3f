// The state behind a Canvas: the Qt painter and device it draws on, and the
// selected font, pen, brush, colours and clipping.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <memory>
#include <vector>

#include "platform/ui/canvas.h"

namespace plat::ui {

struct Canvas::State {
  QPaintDevice* device = nullptr;
  QPainter* painter = nullptr;
  std::unique_ptr<QPainter> own;
  QImage image;  // the target of an off-screen canvas
  DeviceCaps caps;
  QRect full;    // the whole drawable area in device units
  // A screen or off-screen canvas (not a printer page): its text comes from the
  // UI thread's text cache.
  bool screen = true;

  Font font;
  QFont qfont;
  Pen pen;
  Brush brush;
  Color text = 0;
  Color back = 0xFFFFFF;
  bool transparent = false;
  QPoint pos;
  QRegion clip;
  bool clipped = false;

  struct Saved {
    Font font; QFont qfont; Pen pen; Brush brush; Color text, back; bool transparent;
    QPoint pos; QRegion clip; bool clipped;
  };
  std::vector<Saved> saved;

  // The painter, begun on the device at first use.
  QPainter& P();
  bool Begun() const { return painter != nullptr; }
  void End();
};

// A canvas state that paints on a widget during its paint event.
std::unique_ptr<Canvas::State> WidgetCanvasState(QWidget* widget);
// A canvas state over a painter someone else began (item delegates), not owned.
std::unique_ptr<Canvas::State> PainterCanvasState(QPainter* painter, const QRect& full, int dpi);
// A canvas state over a printer's painter, with the printer's capabilities.
std::unique_ptr<Canvas::State> PrinterCanvasState(QPainter* painter, const DeviceCaps& caps);

}  // namespace plat::ui
