// Forwarding of the layouts' drawing calls to the platform canvas.
#include "output/doc_canvas.h"

void CPlatDocCanvas::BlackLine(int x0, int y0, int x1, int y1) {
  canvas_.Save();
  canvas_.SetPen(plat::ui::Pen{});
  canvas_.MoveTo(x0, y0);
  canvas_.LineTo(x1, y1);
  canvas_.Restore();
}
