// Draw-text on a canvas: lines broken at line breaks (and at word gaps with
// word break), aligned in the rectangle, mnemonic "&" handled unless turned off,
// clipped to the rectangle; with kTextCalcRect only measured.
#include <QFontMetrics>

#include <vector>

#include "canvas_state.h"
#include "qt_glue.h"

namespace plat::ui {
namespace {

struct Line {
  QString text;
  int mnemonic = -1;  // index of the underlined character
};

// Removes the "&" marks; the character after a single "&" is remembered.
Line Unprefix(const QString& s) {
  Line out;
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (s[i] == '&' && i + 1 < s.size()) {
      ++i;
      if (s[i] != '&' && out.mnemonic < 0) out.mnemonic = static_cast<int>(out.text.size());
    } else if (s[i] == '&') {
      continue;
    }
    out.text += s[i];
  }
  return out;
}

// Splits a paragraph into lines no wider than width, breaking at blanks; a word
// wider than the width stays whole on its own line.
void Wrap(const QString& para, int width, const QFontMetrics& fm, std::vector<QString>& out) {
  const QStringList words = para.split(' ');
  QString line;
  for (const QString& word : words) {
    const QString candidate = line.isEmpty() ? word : line + ' ' + word;
    if (!line.isEmpty() && fm.horizontalAdvance(candidate) > width) {
      out.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
  }
  out.push_back(line);
}

std::vector<QString> Paragraphs(const QString& text, unsigned flags) {
  QString t = text;
  t.remove('\r');
  if (flags & kTextSingleLine) return {t.replace('\n', ' ')};
  std::vector<QString> out;
  for (const QString& p : t.split('\n')) out.push_back(p);
  return out;
}

}  // namespace

int Canvas::DrawText(std::string_view text, Rect& rect, unsigned flags) {
  State& s = *state_;
  QFontMetrics fm(s.qfont, s.device);
  const int line_h = fm.height();
  std::vector<Line> lines;
  for (const QString& para : Paragraphs(ToQ(text), flags)) {
    Line l = (flags & kTextNoPrefix) ? Line{para, -1} : Unprefix(para);
    if ((flags & kTextWordBreak) && !(flags & kTextSingleLine)) {
      std::vector<QString> parts;
      Wrap(l.text, rect.Width(), fm, parts);
      for (std::size_t i = 0; i < parts.size(); ++i) lines.push_back({parts[i], i == 0 && l.mnemonic < parts[i].size() ? l.mnemonic : -1});
    } else {
      lines.push_back(l);
    }
  }
  int widest = 0;
  for (const Line& l : lines) widest = std::max(widest, fm.horizontalAdvance(l.text));
  const int total_h = line_h * static_cast<int>(lines.size());
  int y = rect.top;
  if (flags & kTextSingleLine) {
    if (flags & kTextVCenter) y = rect.top + (rect.Height() - line_h) / 2;
    else if (flags & kTextBottom) y = rect.bottom - line_h;
  }
  if (flags & kTextCalcRect) {
    rect.right = rect.left + widest;
    rect.bottom = rect.top + total_h;
    return total_h;
  }
  QPainter& p = s.P();
  p.save();
  if (!(flags & kTextNoClip)) p.setClipRect(ToQRect(rect), s.clipped ? Qt::IntersectClip : Qt::ReplaceClip);
  p.setFont(s.qfont);
  p.setPen(ToQColor(s.text));
  const int first_y = y;
  for (const Line& l : lines) {
    const int w = fm.horizontalAdvance(l.text);
    int x = rect.left;
    if (flags & kTextCenter) x = rect.left + (rect.Width() - w) / 2;
    else if (flags & kTextRight) x = rect.right - w;
    if (!s.transparent) p.fillRect(QRect(x, y, w, line_h), ToQColor(s.back));
    p.drawText(x, y + fm.ascent(), l.text);
    if (l.mnemonic >= 0) {
      const int ux = x + fm.horizontalAdvance(l.text.left(l.mnemonic));
      const int uw = fm.horizontalAdvance(l.text.mid(l.mnemonic, 1));
      p.fillRect(QRect(ux, y + fm.ascent() + 1, uw, 1), ToQColor(s.text));
    }
    y += line_h;
  }
  p.restore();
  return first_y - rect.top + total_h;
}

}  // namespace plat::ui
