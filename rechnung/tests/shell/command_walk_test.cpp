// Walks every menu, toolbar button, drop-down menu and list context menu of
// every module view as the main window shows it, and asks the command route
// what the user would see: every entry has a handler somewhere on its route,
// and none is enabled without one (an enabled command that does nothing).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "app/module_table.h"
#include "app/rechnung_app.h"
#include "platform/ui/app.h"
#include "platform/ui/menu.h"
#include "res/rechnung_module.h"
#include "shell_env.h"
#include "testsupport/recording_sink.h"
#include "ui/caption_ctrl.h"
#include "ui/list_ctrl_ex.h"
#include "ui/main_child_frame.h"

namespace {

namespace pui = plat::ui;

// One command the user can reach: where is the path of menu texts printed on failure, state is
// what the route reports for display, and has tells whether a handler exists.
struct Entry {
  std::string where;
  int id;
  pui::CommandState state;
  bool has;
};

// Walks nested menus depth first and lets ask decide which route answers for a command. An item
// with children counts purely as a submenu, and an item with id 0 carries no command and is
// skipped.
void AddItems(const std::vector<pui::MenuItem>& items, const std::string& where,
              const std::function<Entry(const std::string&, int)>& ask, std::vector<Entry>& out) {
  for (const pui::MenuItem& item : items) {
    if (!item.items.empty()) AddItems(item.items, where + " > " + item.text, ask, out);
    else if (item.id != 0) out.push_back(ask(where + " > " + item.text, item.id));
  }
}

// Lists each window before its own children. The starting window itself is not added.
void AddDescendants(pui::Window& w, std::vector<pui::Window*>& out) {
  for (pui::Window* c : w.Children()) {
    out.push_back(c);
    AddDescendants(*c, out);
  }
}

class CommandWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    // The settings are in place before InitInstance, so the program starts with them and not with
    // what an earlier test left.
    shelltest::ResetSettings();
    shelltest::WriteSetting("MwStUmstellung", "1");
    ASSERT_TRUE(app_.InitInstance({}));
    frame_ = app_.MainFrame();
    frame_->Move({0, 0, 1024, 700});
    pui::ProcessPendingEvents();
  }
  void TearDown() override { app_.ExitInstance(); }

  Entry Route(const std::string& where, int id) { return {where, id, frame_->RouteUpdate(id), frame_->RouteHasCommand(id)}; }

  // What the user sees of the module shown now.
  std::vector<Entry> Walk() {
    // Collects from the four places in turn: menu bar, toolbar, drop-down menus and the context
    // menus of the view's controls. The first three ask the main window's route, the last one asks
    // the window the menu belongs to.
    std::vector<Entry> entries;
    const auto route = [this](const std::string& w, int id) { return Route(w, id); };
    AddItems(frame_->CurrentMenu().Items().items, "Menü", route, entries);
    if (pui::Toolbar* bar = frame_->CurrentToolbar())
      for (int i = 0; i < bar->ButtonCount(); ++i)
        if (const int id = bar->ButtonCommand(i)) entries.push_back(Route("Symbolleiste", id));
    ui::CFrameView* view = frame_->ChildFrame()->View();
    // A drop-down without a command, or whose menu is not in the resources, gives a null pointer
    // here and is passed over.
    for (const ui::DropDownMenu& d : view->drop_downs)
      if (const pui::MenuResource* m = d.command ? RechnungModule().FindMenu(d.menu_id) : nullptr)
        AddItems(m->items, "Aufklappmenü " + std::to_string(d.command), route, entries);
    std::vector<pui::Window*> controls;
    AddDescendants(*view->ViewWindow(), controls);
    for (pui::Window* c : controls) AddContextMenu(*c, entries);
    return entries;
  }

  // Lists and captions are the two kinds of control looked at. Any other control keeps menu_id 0
  // and adds nothing.
  void AddContextMenu(pui::Window& control, std::vector<Entry>& entries) {
    int menu_id = 0;
    pui::Window* target = nullptr;
    if (auto* list = dynamic_cast<CListCtrlEx*>(&control)) {
      menu_id = list->ContextMenuId();
      target = list->ContextMenuTarget();
    } else if (auto* caption = dynamic_cast<CCaptionCtrl*>(&control)) {
      menu_id = caption->menu_id;
      // A caption names no target, so the loop climbs to the topmost window, the one without a
      // parent.
      for (target = &control; target->Parent();) target = target->Parent();
    }
    const pui::MenuResource* m = menu_id ? RechnungModule().FindMenu(menu_id) : nullptr;
    if (!m || !target) return;
    const auto ask = [target](const std::string& w, int id) {
      return Entry{w, id, pui::PopupCommandState(*target, id), pui::PopupTargetHasCommand(*target, id)};
    };
    // The resource wraps the context menu in an outer level, so the entries are taken from its
    // first submenu.
    AddItems(pui::Menu(*m).SubMenu(0).Items().items, "Kontextmenü " + std::to_string(menu_id), ask, entries);
  }

  // Declared before app_, so it is constructed first and destroyed last and is there for the whole
  // life of the program object.
  shelltest::ShellRecorder ports_;
  CRechnungApp app_;
  CMainFrame* frame_ = nullptr;
};

TEST_F(CommandWalk, EveryEntryOfEveryModuleHasAHandlerAndNoneIsEnabledWithout) {
  for (int n = 1; n <= kModuleCount; ++n) {
    frame_->ShowModule(n);
    pui::ProcessPendingEvents();
    // Stops at once if the switch failed, since the entries would otherwise be reported under the
    // wrong module.
    ASSERT_EQ(frame_->CurrentModule(), n);
    const std::vector<Entry> entries = Walk();
    // An empty walk would let the loop below pass without having checked anything.
    EXPECT_FALSE(entries.empty()) << "Modul " << n;
    for (const Entry& e : entries) {
      EXPECT_TRUE(e.has) << "Modul " << n << ", " << e.where << " (" << e.id << "): kein Handler";
      EXPECT_TRUE(e.has || !e.state.enabled) << "Modul " << n << ", " << e.where << " (" << e.id << ")";
    }
  }
}

// A context menu's command goes to the view it was shown for and takes the
// whole route from there: the journal's filter and the main window's "Zurück".
TEST_F(CommandWalk, CommandsSentToAHostedViewTakeTheRoute) {
  frame_->ShowModule(3);
  pui::ProcessPendingEvents();
  pui::Window* view = frame_->ChildFrame()->View()->ViewWindow();
  const int offene = 32823;
  // Makes sure the filter starts unchecked, so the check mark seen later must come from the posted
  // command.
  ASSERT_FALSE(frame_->RouteUpdate(offene).checked);
  // The command is queued, not run, so its effect is visible only after the pending events are
  // processed.
  pui::PostCommand(*view, offene);
  pui::ProcessPendingEvents();
  EXPECT_TRUE(frame_->RouteUpdate(offene).checked);
  // The popup's view of the state has to agree with the main window's, as both show the same
  // command.
  EXPECT_TRUE(pui::PopupCommandState(*view, offene).checked);
  pui::PostCommand(*view, ID_ZURUECK);
  pui::ProcessPendingEvents();
  EXPECT_EQ(frame_->CurrentModule(), 4);
}

// Each module menu leads back, and where it has the popups, they carry the
// bars, the manual and the info; the info shows the program's version.
TEST_F(CommandWalk, ModuleMenusCarryBackTheBarsTheManualAndTheInfo) {
  testsupport::RecordingSink plain;
  for (int n = 1; n <= kModuleCount; ++n) {
    frame_->ShowModule(n);
    pui::ProcessPendingEvents();
    std::vector<Entry> entries;
    AddItems(frame_->CurrentMenu().Items().items, "Menü", [this](const std::string& w, int id) { return Route(w, id); },
             entries);
    // Searching from position 0 makes this a prefix test: the entry must lie under "Menü > &Hilfe
    // > " or deeper. The ampersand is part of the text and has to match.
    const auto holds = [&entries](const std::string& popup, int id) {
      for (const Entry& e : entries)
        if (e.id == id && e.where.rfind("Menü > " + popup + " > ", 0) == 0) return true;
      return false;
    };
    const auto has_popup = [this](const std::string& text) {
      for (const pui::MenuItem& p : frame_->CurrentMenu().Items().items)
        if (p.text == text) return true;
      return false;
    };
    bool back = false;
    // Module 4 is where going back ends, so there the exit command may stand in for it.
    for (const Entry& e : entries) back = back || e.id == ID_ZURUECK || (n == 4 && e.id == ID_APP_EXIT);
    EXPECT_TRUE(back) << "Modul " << n;
    // The menus mark different letters of the same word, so both spellings are tried. A module
    // with neither popup is not checked for the bars.
    for (const char* ansicht : {"&Ansicht", "A&nsicht"}) {
      if (!has_popup(ansicht)) continue;
      for (int id : {pui::kCommandViewToolbar, pui::kCommandViewStatusBar}) {
        EXPECT_TRUE(holds(ansicht, id)) << "Modul " << n << ", " << id;
      }
    }
    if (has_popup("&Hilfe")) {
      EXPECT_TRUE(holds("&Hilfe", ID_HANDBUCH)) << "Modul " << n;
      EXPECT_TRUE(n == 4 || holds("&Hilfe", ID_INFO)) << "Modul " << n;
    }
  }
  EXPECT_TRUE(frame_->RouteCommand(ID_INFO));
  // Exactly one message must have arrived, which also makes reading the first one below valid.
  ASSERT_EQ(plain.texts.size(), 1u);
  EXPECT_EQ(plain.texts[0], "Version 118");
  EXPECT_EQ(plain.last_flags, plat::kMbOk | plat::kMbIconInformation);
}

}  // namespace
