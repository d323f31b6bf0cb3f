// Standard dialogs: message box buttons and results, file filters of the
// "desc|pattern||" form matched without regard to case, clipboard text.
#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include "platform/msgbox_flags.h"
#include "file_dialog_columns.h"
#include "platform/ui/std_dialogs.h"
#include "ui_test_env.h"

namespace plat::ui {
namespace {

using test::OnModal;

// Message boxes and file dialogs are opened for real and answered by a lambda that OnModal runs
// inside the dialog's own event loop, so it is queued before the blocking call. The lambda
// collects button texts, labels and table cells, then closes the dialog, and the collected values
// are compared with the German wording afterwards. The helpers for filters, patterns, default
// extensions, sizes and dates are called directly without a window.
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
    // Capturing locals by reference works because MessageBox returns only after the lambda has
    // closed the box.
    OnModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (!box) return false;
      for (QAbstractButton* b : box->buttons()) seen.push_back(b->text().toStdString());
      // Rejecting the box stands for Escape; the row with nullptr expects kIdCancel from it. The
      // word "default" clicks whichever button the flags made the default, which is Abbrechen for
      // kMbDefButton2.
      if (!c.press) box->reject();
      else if (std::string(c.press) == "default") box->defaultButton()->click();
      else
        for (QAbstractButton* b : box->buttons())
          if (b->text().toStdString() == c.press) b->click();
      return true;
    });
    EXPECT_EQ(MessageBox(nullptr, "Text", "Titel", c.flags), c.expected) << c.flags;
    // Both lists are sorted because the order of the buttons is not under test, only which ones
    // exist: OK and Abbrechen compare equal either way round.
    std::sort(seen.begin(), seen.end());
    std::vector<std::string> want = c.buttons;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(seen, want) << c.flags;
  }
}

// A Return or Escape held over from before the box opened answers no question;
// the box waits for a press of its own (here "Nein", or a fresh Return).
TEST(MessageBox, HeldOverReturnOrEscapeAnswersNothing) {
  struct Case {
    unsigned flags;
    Qt::Key key;
    // True marks the key press as an auto-repeat, which is how a key held down since before the
    // box opened arrives.
    bool repeat;
    int expected;
  } cases[] = {{kMbYesNo, Qt::Key_Return, true, kIdNo},
               {kMbYesNoCancel, Qt::Key_Escape, true, kIdNo},
               {kMbYesNo, Qt::Key_Return, false, kIdYes},
               {kMbYesNoCancel, Qt::Key_Escape, false, kIdCancel}};
  for (const Case& c : cases) {
    OnModal([&c](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (!box || !QTest::qWaitForWindowActive(box)) return false;
      // The key goes to the widget with the focus, as a typed key would, and to the box itself
      // when none has it.
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : box;
      QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, QString(), c.repeat);
      QApplication::sendEvent(target, &press);
      // A box still open has ignored the key, and "Nein" then closes it. So kIdNo in the two
      // repeat rows proves that the key did nothing, while kIdYes and kIdCancel in the others can
      // only come from the key.
      if (box->isVisible())
        for (QAbstractButton* b : box->buttons())
          if (b->text() == "&Nein") b->click();
      return true;
    });
    EXPECT_EQ(MessageBox(nullptr, "Text", "Titel", c.flags), c.expected) << c.key << " repeat " << c.repeat;
  }
}

TEST(FileFilters, ParseAndMatchWithoutRegardToCase) {
  // Descriptions and pattern lists alternate between the bars, and a semicolon separates patterns:
  // four parts here give two filters, the first with two patterns.
  const std::vector<FileFilter> f = ParseFileFilters("Textdateien (*.txt)|*.txt;*.CSV|Alle Dateien|*.*||");
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].description, "Textdateien (*.txt)");
  // Parsing keeps the case as written; case is disregarded only when matching.
  EXPECT_EQ(f[0].patterns, (std::vector<std::string>{"*.txt", "*.CSV"}));
  EXPECT_EQ(f[1].patterns, (std::vector<std::string>{"*.*"}));
  EXPECT_TRUE(ParseFileFilters("").empty());
  struct Case {
    const char* name;
    const char* pattern;
    bool match;
  } cases[] = {{"BRIEF.TXT", "*.txt", true}, {"daten.csv", "*.CSV", true}, {"pb_giro1.txt", "pb_giro*.txt", true},
               {"brief.txt.bak", "*.txt", false}, {"a.txt", "?.TXT", true}, {"ab.txt", "?.txt", false}};
  // The pattern has to cover the whole name, so "brief.txt.bak" fails "*.txt", and "?" stands for
  // exactly one character, so "ab.txt" fails "?.txt".
  for (const Case& c : cases) EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
  EXPECT_EQ(WithDefaultExtension("/tmp/liste", "csv"), "/tmp/liste.csv");
  // A name that already has an extension keeps it, even when it differs from the default.
  EXPECT_EQ(WithDefaultExtension("/tmp/liste.txt", "csv"), "/tmp/liste.txt");
  // The dot in "a.b" belongs to a folder, so the file name still counts as having no extension.
  EXPECT_EQ(WithDefaultExtension("/tmp/a.b/liste", "csv"), "/tmp/a.b/liste.csv");
}

// The file dialog speaks German, and its filter list shows what the caller
// wrote, not the patterns spelt out for every case.
TEST(FileFilters, DialogShowsTheDescriptionsInGerman) {
  QStringList shown;
  QString cancel;
  OnModal([&shown, &cancel](QWidget* modal) {
    // These are the object names of the widgets inside Qt's own file dialog, so the lookup finds
    // nothing in a native dialog.
    auto* combo = modal->findChild<QComboBox*>("fileTypeCombo");
    auto* box = modal->findChild<QDialogButtonBox*>("buttonBox");
    if (!combo || !box) return false;
    for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
    if (QPushButton* b = box->button(QDialogButtonBox::Cancel)) cancel = b->text();
    modal->grab().save(QStringLiteral(UI_SCREENS_DIR "/datei_speichern.png"));
    // Closing without a choice is what makes SaveFileDialog return false below.
    static_cast<QDialog*>(modal)->reject();
    return true;
  });
  FileDialogOptions o;
  o.filters = "Bankdatei|dtaus0|Textdateien (*.txt)|*.txt||";
  EXPECT_FALSE(SaveFileDialog(nullptr, o));
  // Only the descriptions appear; the pattern "dtaus0" must not be added to its entry.
  EXPECT_EQ(shown, (QStringList{"Bankdatei", "Textdateien (*.txt)"}));
  EXPECT_EQ(cancel, "Abbrechen");
}

TEST(FileDialogs, SizesAndDatesInGerman) {
  // The units are steps of 1024 with a decimal comma: 1536 / 1024 gives "1,5 kB", while 512 stays
  // a whole number of bytes.
  const struct {
    qint64 bytes;
    const char* text;
  } sizes[] = {{0, "0 Byte"}, {512, "512 Byte"}, {1536, "1,5 kB"}, {2 * 1024 * 1024, "2,0 MB"}};
  for (const auto& c : sizes) EXPECT_EQ(GermanFileSize(c.bytes).toStdString(), c.text) << c.bytes;
  // Hour and minute are padded to two digits, and seconds are not shown.
  EXPECT_EQ(GermanFileTime(QDateTime(QDate(2026, 12, 16), QTime(8, 5))).toStdString(), "16.12.2026 08:05");
}

// Whatever the system's locale, the open and save dialogs write German: their
// labels and buttons, and the size, type and date of a file in the details.
TEST(FileDialogs, OpenAndSaveDialogsSpeakGerman) {
  // The process id keeps test programs running at the same time out of each other's folder.
  const QString dir = QDir::tempPath() + "/plat-dateidialog-" + QString::number(QCoreApplication::applicationPid());
  // Creates the folder itself along with the subfolder.
  QDir().mkpath(dir + "/Ablage");
  QFile file(dir + "/rechnung.bkp");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // 1536 bytes are one and a half kB, the "1,5 kB" expected in the size column.
  file.write(QByteArray(1536, 'x'));
  file.close();
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));  // the time after the writes
  ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 16), QTime(18, 34)), QFileDevice::FileModificationTime));
  file.close();
  const struct {
    bool save;
    const char* look_in;
    const char* accept;
    const char* shot;
  } cases[] = {{false, "Suchen in:", "Öffnen", "datei_oeffnen_deutsch.png"},
               {true, "Speichern in:", "Speichern", "datei_speichern_deutsch.png"}};
  for (const auto& c : cases) {
    QStringList row, labels;
    OnModal([&](QWidget* modal) {
      auto* dlg = qobject_cast<QFileDialog*>(modal);
      auto* tree = dlg ? dlg->findChild<QTreeView*>("treeView") : nullptr;
      if (!tree) return false;
      // Rows are read through the view's model and root index, so the test sees the texts as the
      // user does, after any proxy has changed them.
      const QAbstractItemModel* model = tree->model();
      int found = -1;
      for (int r = 0; r < model->rowCount(tree->rootIndex()); ++r)
        if (model->index(r, 0, tree->rootIndex()).data().toString() == "rechnung.bkp") found = r;
      if (found < 0) return false;  // the folder is still being read
      // Columns 1 to 3 are size, type and date. They are added only once the file was found, so
      // earlier attempts leave nothing in row.
      for (int col = 1; col < 4; ++col) row << model->index(found, col, tree->rootIndex()).data().toString();
      for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
        if (auto* label = dlg->findChild<QLabel*>(name)) labels << label->text();
      // The mnemonic mark is removed from the button texts only; the labels keep theirs, hence
      // "Datei&name:" below.
      if (auto* box = dlg->findChild<QDialogButtonBox*>("buttonBox"))
        for (QAbstractButton* b : box->buttons()) labels << b->text().remove('&');
      modal->grab().save(QStringLiteral(UI_SCREENS_DIR "/") + c.shot);
      dlg->reject();
      return true;
    });
    FileDialogOptions o;
    o.filters = "Sicherungen (*.bkp)|*.bkp||";
    o.start_folder = dir.toStdString();
    // Both dialogs were rejected: saving reports that as false, opening as an empty result.
    if (c.save) EXPECT_FALSE(SaveFileDialog(nullptr, o));
    else EXPECT_TRUE(OpenFileDialog(nullptr, o).empty());
    // Ends the test before the cells are indexed when the file was not read.
    ASSERT_EQ(row.size(), 3) << c.shot;
    EXPECT_EQ(row[0].toStdString(), "1,5 kB");
    EXPECT_EQ(row[1].toStdString(), "Einfaches Textdokument");
    EXPECT_EQ(row[2].toStdString(), "16.12.2026 18:34");
    // The type label has no mnemonic of its own: an "&" would show.
    EXPECT_EQ(labels, (QStringList{c.look_in, "Datei&name:", "Dateityp:", c.accept, "Abbrechen"})) << c.shot;
  }
  QDir(dir).removeRecursively();
}

TEST(Clipboard, KeepsText) {
  // The umlaut and the angle brackets have to come back unchanged, neither lost in an encoding nor
  // taken as markup.
  EXPECT_TRUE(SetClipboardText("<Anrede> Müller"));
  EXPECT_EQ(ClipboardText(), "<Anrede> Müller");
}

}  // namespace
}  // namespace plat::ui
