// Standard dialogs: message box buttons and results, file filters of the
// "desc|pattern||" form matched without regard to case, clipboard text.
#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/msgbox_flags.h"
#include "platform/ui/std_dialogs.h"
#include "ui_test_env.h"

namespace plat::ui {
namespace {

using test::OnModal;

TEST(MessageBox, GermanButtonsGiveTheirResults) {
  struct Case {
    unsigned flags;
    std::vector<std::string> buttons;
    const char* press;  // nullptr: Escape
    int expected;
  } cases[] = {
      {kMbOk, {"OK"}, "OK", kIdOk},
      {kMbOkCancel, {"OK", "Abbrechen"}, "Abbrechen", kIdCancel},
      {kMbYesNo | kMbIconQuestion, {"&Ja", "&Nein"}, "&Ja", kIdYes},
      {kMbYesNoCancel | kMbIconWarning, {"&Ja", "&Nein", "Abbrechen"}, "&Nein", kIdNo},
      {kMbYesNoCancel, {"&Ja", "&Nein", "Abbrechen"}, nullptr, kIdCancel},
      {kMbOkCancel | kMbDefButton2, {"OK", "Abbrechen"}, "default", kIdCancel},
  };
  for (const Case& c : cases) {
    std::vector<std::string> seen;
    OnModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (!box) return false;
      for (QAbstractButton* b : box->buttons()) seen.push_back(b->text().toStdString());
      if (!c.press) box->reject();
      else if (std::string(c.press) == "default") box->defaultButton()->click();
      else
        for (QAbstractButton* b : box->buttons())
          if (b->text().toStdString() == c.press) b->click();
      return true;
    });
    EXPECT_EQ(MessageBox(nullptr, "Text", "Titel", c.flags), c.expected) << c.flags;
    std::sort(seen.begin(), seen.end());
    std::vector<std::string> want = c.buttons;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(seen, want) << c.flags;
  }
}

TEST(FileFilters, ParseAndMatchWithoutRegardToCase) {
  const std::vector<FileFilter> f = ParseFileFilters("Textdateien (*.txt)|*.txt;*.CSV|Alle Dateien|*.*||");
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].description, "Textdateien (*.txt)");
  EXPECT_EQ(f[0].patterns, (std::vector<std::string>{"*.txt", "*.CSV"}));
  EXPECT_EQ(f[1].patterns, (std::vector<std::string>{"*.*"}));
  EXPECT_TRUE(ParseFileFilters("").empty());
  struct Case {
    const char* name;
    const char* pattern;
    bool match;
  } cases[] = {{"BRIEF.TXT", "*.txt", true}, {"daten.csv", "*.CSV", true}, {"pb_giro1.txt", "pb_giro*.txt", true},
               {"brief.txt.bak", "*.txt", false}, {"a.txt", "?.TXT", true}, {"ab.txt", "?.txt", false}};
  for (const Case& c : cases) EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
  EXPECT_EQ(WithDefaultExtension("/tmp/liste", "csv"), "/tmp/liste.csv");
  EXPECT_EQ(WithDefaultExtension("/tmp/liste.txt", "csv"), "/tmp/liste.txt");
  EXPECT_EQ(WithDefaultExtension("/tmp/a.b/liste", "csv"), "/tmp/a.b/liste.csv");
}

// The file dialog speaks German, and its filter list shows what the caller
// wrote, not the patterns spelt out for every case.
TEST(FileFilters, DialogShowsTheDescriptionsInGerman) {
  QStringList shown;
  QString cancel;
  OnModal([&shown, &cancel](QWidget* modal) {
    auto* combo = modal->findChild<QComboBox*>("fileTypeCombo");
    auto* box = modal->findChild<QDialogButtonBox*>("buttonBox");
    if (!combo || !box) return false;
    for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
    if (QPushButton* b = box->button(QDialogButtonBox::Cancel)) cancel = b->text();
    modal->grab().save(QStringLiteral(UI_SCREENS_DIR "/datei_speichern.png"));
    static_cast<QDialog*>(modal)->reject();
    return true;
  });
  FileDialogOptions o;
  o.filters = "Bankdatei|dtaus0|Textdateien (*.txt)|*.txt||";
  EXPECT_FALSE(SaveFileDialog(nullptr, o));
  EXPECT_EQ(shown, (QStringList{"Bankdatei", "Textdateien (*.txt)"}));
  EXPECT_EQ(cancel, "Abbrechen");
}

TEST(Clipboard, KeepsText) {
  EXPECT_TRUE(SetClipboardText("<Anrede> Müller"));
  EXPECT_EQ(ClipboardText(), "<Anrede> Müller");
}

}  // namespace
}  // namespace plat::ui
