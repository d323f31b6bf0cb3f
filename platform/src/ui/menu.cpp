// Menus from menu resources, filled into Qt menus, and popups at a point.
#include <QAction>
#include <QCursor>

#include "menu_build.h"
#include "platform/ui/main_window.h"
#include "platform/ui/menu.h"
#include "qt_glue.h"
#include "window_impl.h"

namespace plat::ui {

// Child items are tested before the id, because AddSubMenu stores id 0 too and would otherwise
// give a separator. Each submenu gets its own aboutToShow handler through the recursion.
void FillMenu(QMenu* menu, const std::vector<MenuItem>& items, const StateQuery& query, const CommandSink& sink) {
  for (const MenuItem& item : items) {
    if (!item.items.empty()) {
      FillMenu(menu->addMenu(ToQ(item.text)), item.items, query, sink);
    } else if (item.id == 0) {
      menu->addSeparator();
    } else {
      QAction* a = menu->addAction(ToQ(item.text));
      a->setData(item.id);
      QObject::connect(a, &QAction::triggered, menu, [sink, id = item.id] { sink(id); });
    }
  }
  // The handler runs long after this call, so it holds its own copy of the query.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, query] {
    for (QAction* a : menu->actions()) {
      if (a->isSeparator() || a->menu() || !a->data().isValid()) continue;
      const CommandState s = query(a->data().toInt());
      a->setEnabled(s.enabled);
      // Checkable only while checked, so an unchecked command looks like a plain one. This comes
      // first because Qt ignores setChecked(true) on an action that is not checkable.
      a->setCheckable(s.checked);
      a->setChecked(s.checked);
    }
  });
}

Menu::Menu() = default;
Menu::Menu(const MenuResource& resource) : items_(resource) {}
Menu::~Menu() = default;
Menu::Menu(const Menu&) = default;
Menu& Menu::operator=(const Menu&) = default;

void Menu::AddItem(std::string_view text, int id) { items_.items.push_back({std::string(text), id, {}}); }
void Menu::AddSeparator() { items_.items.push_back({}); }

void Menu::AddSubMenu(std::string_view text, const Menu& sub) {
  // Copies the items: later changes to sub don't reach this menu.
  items_.items.push_back({std::string(text), 0, sub.items_.items});
}

int Menu::Count() const { return static_cast<int>(items_.items.size()); }

Menu Menu::SubMenu(int index) const {
  Menu m;
  // An index out of range, or an item without children, gives an empty menu.
  if (index >= 0 && index < Count()) m.items_.items = items_.items[static_cast<std::size_t>(index)].items;
  return m;
}

// A main window asks along its whole command route; another window answers for itself, and without
// an update handler the command is enabled if the window has it.
CommandState PopupCommandState(Window& target, int id) {
  if (auto* frame = dynamic_cast<MainWindow*>(&target)) return frame->RouteUpdate(id);
  CommandState s;
  if (!target.OnUpdateCommand(id, s)) s.enabled = target.HasCommand(id);
  return s;
}

bool PopupTargetHasCommand(Window& target, int id) {
  if (auto* frame = dynamic_cast<MainWindow*>(&target)) return frame->RouteHasCommand(id);
  return target.HasCommand(id);
}

// exec returns once the popup has closed, so the sinks may refer to locals. The command is posted
// only then; a dismissed popup posts nothing and returns 0.
int Menu::TrackPopup(Point screen, Window& target) const {
  QMenu menu;
  int chosen = 0;
  FillMenu(&menu, items_.items, [&target](int id) { return PopupCommandState(target, id); },
           [&chosen](int id) { chosen = id; });
  menu.exec(QPoint(screen.x, screen.y));
  if (chosen != 0) PostCommand(target, chosen);
  return chosen;
}

}  // namespace plat::ui
