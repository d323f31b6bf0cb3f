// The standard message box with German buttons, file dialogs with the suite's
// filter strings (matched without regard to case), and the clipboard.
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeView>

#include "file_dialog_columns.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/app.h"
#include "platform/ui/main_window.h"
#include "platform/ui/std_dialogs.h"
#include "qt_glue.h"
#include "window_impl.h"

namespace plat::ui {
namespace {

// Without an owner of its own a dialog goes over the modal window in front,
// else over the program's main window.
QWidget* OwnerWidget(Window* owner) {
  // An owner whose widget is already gone falls through to the other choices. window() climbs from
  // a control to its top-level window, so the dialog is parented to a whole window and not to a
  // child control.
  if (owner && owner->impl().widget) return owner->impl().widget->window();
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  Window* main = CurrentMainWindow();
  return main && main->impl().widget ? main->impl().widget->window() : nullptr;
}

struct ButtonSpec {
  const char* text;
  int result;
};

// The order here is the order in which ShowMessageBox adds the buttons. Flags that match none of
// the three cases give a single OK button.
std::vector<ButtonSpec> ButtonsOf(unsigned flags) {
  switch (flags & kMbButtonMask) {
    case kMbOkCancel: return {{"OK", kIdOk}, {"Abbrechen", kIdCancel}};
    case kMbYesNoCancel: return {{"&Ja", kIdYes}, {"&Nein", kIdNo}, {"Abbrechen", kIdCancel}};
    case kMbYesNo: return {{"&Ja", kIdYes}, {"&Nein", kIdNo}};
    default: return {{"OK", kIdOk}};
  }
}

QMessageBox::Icon IconOf(unsigned flags) {
  switch (flags & kMbIconMask) {
    case kMbIconError: return QMessageBox::Critical;
    case kMbIconQuestion: return QMessageBox::Question;
    case kMbIconWarning: return QMessageBox::Warning;
    case kMbIconInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// "*.txt" becomes "*.[tT][xX][tT]" so that the file dialog ignores case.
QString CaseFreePattern(const std::string& pattern) {
  QString out;
  for (QChar ch : ToQ(pattern)) {
    // Digits, dots and wildcards have no case and pass through unchanged, so "*.db1" becomes
    // "*.[dD][bB]1".
    if (ch.isLetter() && ch.toLower() != ch.toUpper()) out += QString("[%1%2]").arg(ch.toLower()).arg(ch.toUpper());
    else out += ch;
  }
  return out;
}

// Turns the parsed filters into Qt's form, with the patterns in parentheses and separated by
// blanks: "Texte|*.txt;*.log" gives "Texte (*.[tT][xX][tT] *.[lL][oO][gG])". Both values go to one
// arg() call, so a "%1" or "%2" inside a description is not replaced.
QStringList QtFilters(const std::string& filters) {
  QStringList out;
  for (const FileFilter& f : ParseFileFilters(filters)) {
    QStringList pats;
    for (const std::string& p : f.patterns) pats << CaseFreePattern(p);
    out << QString("%1 (%2)").arg(ToQ(f.description), pats.join(' '));
  }
  return out;
}

// The detail list's columns take the width of what they show, so "Verzeichnis"
// and a date stay whole.
void FitDetailColumns(QFileDialog& dlg) {
  dlg.resize(760, 460);
  // The tree is found by the object name that Qt's own dialog gives it. A dialog without such a
  // child is simply left at the new size.
  auto* details = dlg.findChild<QTreeView*>("treeView");
  if (!details) return;
  QHeaderView* header = details->header();
  // Only the name column takes up spare width; the last column must not stretch as well.
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int column = 1; column < header->count(); ++column)
    header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

// The texts of the dialog's own controls, whether or not the toolkit's
// translation is installed; after the accept mode, which sets the button's.
void GermanLabels(QFileDialog& dlg, bool save) {
  dlg.setLabelText(QFileDialog::LookIn, save ? "Speichern in:" : "Suchen in:");
  dlg.setLabelText(QFileDialog::FileName, "Datei&name:");
  dlg.setLabelText(QFileDialog::FileType, "Dateityp:");
  dlg.setLabelText(QFileDialog::Accept, save ? "&Speichern" : "Ö&ffnen");
  dlg.setLabelText(QFileDialog::Reject, "Abbrechen");
}

// The order matters. Qt's own dialog is chosen first because the proxy model and the detail list
// belong to it, and the model is set before FitDetailColumns, which goes through the columns the
// header has at that moment.
void Prepare(QFileDialog& dlg, const FileDialogOptions& o) {
  dlg.setOption(QFileDialog::DontUseNativeDialog, true);
  dlg.setProxyModel(NewGermanFileColumns());
  FitDetailColumns(dlg);
  // The filter list shows the descriptions only, not the case-free patterns.
  dlg.setOption(QFileDialog::HideNameFilterDetails, true);
  if (!o.title.empty()) dlg.setWindowTitle(ToQ(o.title));
  const QStringList filters = QtFilters(o.filters);
  if (!filters.isEmpty()) dlg.setNameFilters(filters);
  // The folder is set before the file name, so that a bare name is selected in that folder.
  if (!o.start_folder.empty()) dlg.setDirectory(ToQ(o.start_folder));
  if (!o.default_extension.empty()) dlg.setDefaultSuffix(ToQ(o.default_extension));
  if (!o.file_name.empty()) dlg.selectFile(ToQ(o.file_name));
}

// Every button gets the same role because the answer is found by comparing the clicked button's
// pointer with the list, not by role. The list pairs each button with its result and keeps the
// order of ButtonsOf.
int ShowMessageBox(Window* owner, std::string_view text, std::string_view caption, unsigned flags) {
  QMessageBox box(IconOf(flags), ToQ(caption), ToQ(text), QMessageBox::NoButton, OwnerWidget(owner));
  const std::vector<ButtonSpec> specs = ButtonsOf(flags);
  std::vector<std::pair<QPushButton*, int>> buttons;
  for (const ButtonSpec& s : specs) buttons.push_back({box.addButton(QString::fromUtf8(s.text), QMessageBox::AcceptRole), s.result});
  const int def = DefaultButtonResult(flags);
  for (auto& [b, r] : buttons) {
    if (r == def) box.setDefaultButton(b);
    // Escape and the title bar's close button act as Cancel, or as OK when that is the only
    // button. A Yes/No box gets no escape button here.
    if (r == kIdCancel || (specs.size() == 1 && r == kIdOk)) box.setEscapeButton(b);
  }
  box.exec();
  for (auto& [b, r] : buttons)
    if (box.clickedButton() == b) return r;
  // Closed without a button: Cancel where there is one, else the only button.
  for (auto& [b, r] : buttons)
    if (r == kIdCancel) return r;
  // With several buttons and no Cancel, which is the Yes/No box, an unanswered box counts as No.
  return buttons.size() == 1 ? buttons.front().second : kIdNo;
}

std::vector<std::string> ShowOpenDialog(Window* owner, const FileDialogOptions& options) {
  QFileDialog dlg(OwnerWidget(owner));
  Prepare(dlg, options);
  dlg.setAcceptMode(QFileDialog::AcceptOpen);
  GermanLabels(dlg, false);
  // multi_select is tested first, so choosing several files requires existing ones even when
  // must_exist is false.
  dlg.setFileMode(options.multi_select ? QFileDialog::ExistingFiles : options.must_exist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  std::vector<std::string> out;
  // An empty list tells the caller that the dialog was cancelled.
  if (dlg.exec() != QDialog::Accepted) return out;
  for (const QString& f : dlg.selectedFiles()) out.push_back(FromQ(f));
  return out;
}

std::optional<std::string> ShowSaveDialog(Window* owner, const FileDialogOptions& options) {
  QFileDialog dlg(OwnerWidget(owner));
  Prepare(dlg, options);
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  GermanLabels(dlg, true);
  dlg.setFileMode(QFileDialog::AnyFile);
  // Qt's option is the negative of ours, hence the "!".
  dlg.setOption(QFileDialog::DontConfirmOverwrite, !options.ask_overwrite);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
  // This changes nothing if the dialog has already added the default suffix, because
  // WithDefaultExtension leaves a name with a dot alone.
  return WithDefaultExtension(FromQ(dlg.selectedFiles().front()), options.default_extension);
}

}  // namespace

// Called from another thread, each dialog runs on the UI thread while the caller waits.
int MessageBox(Window* owner, std::string_view text, std::string_view caption, unsigned flags) {
  int result = 0;
  // The lambda refers to this call's locals and string views. They stay valid because the caller
  // waits until it has run.
  RunOnUiThread([&] { result = ShowMessageBox(owner, text, caption, flags); });
  return result;
}

// Splits at each bar and reads the parts in pairs of description and patterns.
// "Text|*.txt;*.log|Alle|*.*||" gives the parts Text, *.txt;*.log, Alle, *.* and two empty ones,
// so two filters come out and the empty pair ends the list. An empty string gives no filters.
std::vector<FileFilter> ParseFileFilters(std::string_view filters) {
  std::vector<FileFilter> out;
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The "<=" lets a bar at the very end still produce a last, empty part.
  while (start <= filters.size()) {
    const std::size_t bar = filters.find('|', start);
    const std::size_t end = bar == std::string_view::npos ? filters.size() : bar;
    parts.emplace_back(filters.substr(start, end - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  // A last description without a pattern part is dropped.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].empty()) break;
    FileFilter f;
    f.description = parts[i];
    std::string_view pats = parts[i + 1];
    while (!pats.empty()) {
      const std::size_t semi = pats.find(';');
      std::string_view p = pats.substr(0, semi);
      // Doubled or trailing semicolons leave empty pieces, which are skipped.
      if (!p.empty()) f.patterns.emplace_back(p);
      if (semi == std::string_view::npos) break;
      pats.remove_prefix(semi + 1);
    }
    out.push_back(std::move(f));
  }
  return out;
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  // The wildcard expression is anchored, so the whole name must match: "*.txt" accepts "A.TXT" but
  // not "a.txt.bak".
  return QRegularExpression::fromWildcard(ToQ(pattern), Qt::CaseInsensitive).match(ToQ(name)).hasMatch();
}

std::vector<std::string> OpenFileDialog(Window* owner, const FileDialogOptions& options) {
  std::vector<std::string> out;
  RunOnUiThread([&] { out = ShowOpenDialog(owner, options); });
  return out;
}

std::optional<std::string> SaveFileDialog(Window* owner, const FileDialogOptions& options) {
  std::optional<std::string> out;
  RunOnUiThread([&] { out = ShowSaveDialog(owner, options); });
  return out;
}

// Only a dot after the last slash counts as an extension. With "txt", "/a.b/datei" has its dot at
// 2 and its slash at 4 and becomes "/a.b/datei.txt", while "/a/datei.dat" stays as it is. The
// extension is passed without its dot.
std::string WithDefaultExtension(const std::string& path, std::string_view extension) {
  if (extension.empty()) return path;
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) return path;
  return path + "." + std::string(extension);
}

namespace {
// Qt's clipboard needs a GUI application. With a console application, or with none at all, the
// cast gives null and the callers report failure or an empty text.
QClipboard* Clipboard() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}
}  // namespace

bool SetClipboardText(std::string_view text) {
  QClipboard* clipboard = Clipboard();
  if (!clipboard) return false;
  const QString q = ToQ(text);
  clipboard->setText(q);
  // Reading the text back shows whether the clipboard really took it.
  return clipboard->text() == q;
}

std::string ClipboardText() {
  const QClipboard* clipboard = Clipboard();
  return clipboard ? FromQ(clipboard->text()) : std::string();
}

}  // namespace plat::ui
