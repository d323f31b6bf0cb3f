// The look of a report list's headings: the toolkit's own, but a right-aligned
// heading ends as far from its column's edge as the right-aligned cells below
// it, so that it keeps clear of a left-aligned heading beside it ("Nummer" and
// "Rechnung" read as two words, not "NummerRechnung").
#pragma once

#include <QProxyStyle>

namespace plat::ui {

class ListHeadingStyle : public QProxyStyle {
 public:
  // Pixels a right-aligned heading stands further in than the toolkit puts it.
  static constexpr int kRightInset = 4;

  // The style lives as a child of the heading it is set on.
  static void Install(QWidget* heading);

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
};

}  // namespace plat::ui
