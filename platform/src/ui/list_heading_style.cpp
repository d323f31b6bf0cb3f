// Right-aligned list headings drawn a few pixels further in.
#include "list_heading_style.h"

#include <QStyleOptionHeader>
#include <QWidget>

namespace plat::ui {

// QWidget::setStyle does not take ownership, so the heading is made the parent to have the style
// deleted with it.
void ListHeadingStyle::Install(QWidget* heading) {
  auto* style = new ListHeadingStyle;
  style->setParent(heading);
  heading->setStyle(style);
}

void ListHeadingStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
  const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
  // Everything but a right-aligned label, such as the section's background and the sort arrow, is
  // drawn unchanged.
  if (element != CE_HeaderLabel || !header || !(header->textAlignment & Qt::AlignRight)) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  // The option is const, so a copy is narrowed: a label rectangle spanning 0 to 99 then ends at
  // 95.
  QStyleOptionHeader inset(*header);
  inset.rect.adjust(0, 0, -kRightInset, 0);
  QProxyStyle::drawControl(element, &inset, painter, widget);
}

}  // namespace plat::ui
