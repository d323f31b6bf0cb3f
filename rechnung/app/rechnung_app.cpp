// Start-up, idle work and the address module's shortcuts.
#include "app/rechnung_app.h"

#include "app/data_folder.h"
#include "app/default_ports.h"
#include "app/main_frame.h"
#include "app/module_table.h"
#include "data/program_password.h"
#include "app/settings_page_dialogs.h"
#include "app/vat_reminder.h"
#include "app/version_switch.h"
#include "core/data_path.h"
#include "core/money.h"
#include "data/settings_cache.h"
#include "data/settings_migration.h"
#include "data/settings_rechnung.h"
#include "platform/ui/image.h"
#include "res/rechnung_module.h"
#include "ui/desktop_message_box.h"
#include "ui/main_child_frame.h"
#include "ui/theme.h"
#include "views/hauptmenue_dlg.h"
#include "views/program_theme.h"

namespace {

enum : int {
  kStrVersion = 101,
  kStrTitle = 128,
  kAccelMain = 128,
  kIconMain = 128,
  kModuleAddresses = 1,
};

// How long start-up waits at most for the window system to show the main window.
constexpr int kFirstPaintWait = 2000;

// The background picture of the program's dialogs, sheets and views.
std::string ThemePicture() { return GetProgramDir() + "bg0.jpg"; }

// Alt+F4 closes the main window also where no window manager takes the key.
bool IsCloseKey(const plat::ui::KeyPress& key) {
  return key.key == plat::ui::kKeyF1 + 3 && key.modifiers == plat::ui::kModAlt;
}

}  // namespace

CRechnungApp::CRechnungApp() : version_folder_(VersionFolder()) {}

CRechnungApp::~CRechnungApp() {
  ExitInstance();
  if (g_hMeldixLib == &meldix_) g_hMeldixLib = nullptr;
}

void CRechnungApp::SetVersionOutput(std::string folder, std::ostream* out) {
  version_folder_ = std::move(folder);
  version_out_ = out;
}

bool CRechnungApp::InitInstance(const std::vector<std::string>& args) {
  if (HasVersionSwitch(args)) {
    WriteVersionFile(version_folder_, RechnungModule().LoadString(kStrVersion), *version_out_);
    return false;
  }
  // The pictures of the first paint decode on a worker thread while the main
  // window is built, in the order they are needed: the start screen's icons
  // and logo when it is created, the background when it paints.
  RechnungModule().PreloadBitmap(IDB_HAUPTMENUE_ICONS);
  RechnungModule().PreloadBitmap(IDB_HAUPTMENUE_LOGO);
  plat::ui::PreloadImage(ThemePicture());
  ui::SetResourceModule(&RechnungModule());
  SetMessageSink(&sink_);
  // Before the first record or setting is read or written, and before anything
  // can be typed that could not be stored.
  if (EnsureDataFolder()) CheckDataFolderWritable();
  const RestoreRecovery recovery = RecoverDataFolder();
  plat::ui::SetApplicationTarget(this);
  RegisterModuleViews();
  RegisterSettingsSheetCommand();
  InstallSettingsPageDialogs();
  InstallDefaultPorts();
  g_idbChecked = 130;
  g_idcHandCursor = 131;

  main_ = std::make_unique<CMainFrame>();
  main_->SetTitle(RechnungModule().LoadString(kStrTitle));
  if (!main_->OnCreate()) {
    main_.reset();
    return false;
  }
  SetTheme();
  PrimeSettings();

  main_->SetIcon(RechnungModule().LoadIcon(kIconMain));
  // The whole screen first, for desktops without a window manager to maximise it.
  const plat::ui::Size screen = plat::ui::ScreenSize();
  main_->Move({0, 0, screen.cx, screen.cy});
  main_->ShowMaximized();
  main_->UpdateNow();
  main_->ShowModule(kModuleStartScreen);
  // A first start on an old folder rewrites every document: the start screen
  // stands painted on the screen first and the status bar's progress runs.
  main_->PaintOnScreen(kFirstPaintWait);
  UpdateDataVersion();
  TellDataFolderRecovery(recovery);

  if (!GetLockPassword().empty() && !main_->AskPassword()) return false;
  RunVatReminder();

  plat::ui::SetIdleHook([this] { OnIdle(); });
  translator_ = plat::ui::AddKeyTranslator([this](const plat::ui::KeyPress& k) { return PreTranslateMessage(k); });
  return true;
}

// The message-box library stays loaded for the rest of the run; without it
// start-up goes on and rich-text messages show nothing.
void CRechnungApp::SetTheme() {
  const std::string picture = ThemePicture();
  meldix_.Open("libmeldix.so");
  g_hMeldixLib = &meldix_;
  g_clrMessageBoxBk = 0xF0DCD2;
  g_strMessageBoxPicture = picture;
  ApplyProgramTheme(picture);
}

void CRechnungApp::PrimeSettings() {
  CRechnungSettings settings;
  CurrencySuffix(settings.Get(settings::kWaehrung).c_str());
  GetMwstSatz(1, 0);
  IsBruttopreise(1);
  AdminFlag(settings.Get(settings::kAdminfkt));
}

void CRechnungApp::OnIdle() {
  if (main_ && main_->ChildFrame()) main_->ChildFrame()->UpdateViewControls();
}

// The shortcuts of table 128 act only while the address view is in the active
// window, and a key is taken only when a handler took its command, so edit
// fields keep the keys nobody handles.
bool CRechnungApp::PreTranslateMessage(const plat::ui::KeyPress& key) {
  if (!main_) return false;
  if (IsCloseKey(key) && main_->IsInActiveWindow()) {
    plat::ui::PostCommand(*main_, ID_APP_EXIT);
    return true;
  }
  if (main_->CurrentModule() != kModuleAddresses) return false;
  CMainChildFrame* frame = main_->ChildFrame();
  if (!frame || !frame->IsViewInActiveWindow()) return false;
  const std::vector<plat::ui::Accelerator>* table = RechnungModule().FindAccelerators(kAccelMain);
  const int command = table ? plat::ui::FindAccelerator(*table, key) : 0;
  return command != 0 && main_->RouteCommand(command);
}

int CRechnungApp::ExitInstance() {
  if (translator_ != 0) plat::ui::RemoveKeyTranslator(translator_);
  translator_ = 0;
  plat::ui::SetIdleHook(nullptr);
  if (plat::ui::ApplicationTarget() == this) plat::ui::SetApplicationTarget(nullptr);
  main_.reset();
  plat::ui::DropPreloadedImages();
  if (GetMessageSink() == &sink_) SetMessageSink(nullptr);
  return 0;
}
