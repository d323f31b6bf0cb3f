// The message dialog: buttons, picture and text, growth, placement, default button.
#include "message_box_dlg.h"

#include <algorithm>

#include "meldix_module.h"
#include "platform/ui/app.h"
#include "platform/ui/controls.h"
#include "ui/html_text_ctrl.h"

using meldix::MessageButton;

// Turns the stored text and flags into a laid-out dialog and ends it with the result of the chosen
// button. SetBackground and SetMessage belong before DoModal, as OnInitDialog reads the text and
// flags. It fills buttons_ first, then lays out the row, grows for the text and centres the
// window, each step building on the geometry left by the one before. Commands and Enter later look
// up their result in the same buttons_ table.
CMessageBoxDlg::CMessageBoxDlg(plat::ui::Window* parent)
    : CMessageBgDlg(meldix::MeldixModule(), meldix::kDialogMessage, parent), owner_(parent) {}

void CMessageBoxDlg::SetBackground(plat::ui::Color colour, const std::string& picture) {
  SetBkColor(colour);
  SetPicture(picture);
  picture_path_ = picture;
  // Drops a picture loaded for the former path, so that the next paint asks for the new one.
  picture_.Free();
}

void CMessageBoxDlg::SetMessage(const std::string& text, unsigned flags) {
  text_ = text;
  flags_ = flags;
}

bool CMessageBoxDlg::OnInitDialog() {
  CMessageBgDlg::OnInitDialog();
  // Taken at template size; GrowForText stretches this copy along with the window.
  panel_ = PanelRect();
  text_ctrl_ = Child<CHtmlTextCtrl>(meldix::kIdText);
  buttons_ = meldix::ButtonsFor(flags_);
  for (const MessageButton& b : buttons_) {
    plat::ui::Window* w = FindChild(b.id);
    w->SetText(b.caption);
    w->Show(b.result != 0);
  }
  LayOutButtons();
  if (text_ctrl_) {
    text_ctrl_->SetImageList(meldix::kBitmapPictures, meldix::kPictureSize);
    text_ctrl_->SetText(meldix::ShownText(meldix::PictureFor(flags_), text_));
    GrowForText();
  }
  CentreOverOwner();
  // Needs the filled buttons_, as a hidden button must not become the default or get the focus
  // below.
  default_id_ = meldix::DefaultButtonFor(flags_, buttons_);
  for (const MessageButton& b : buttons_)
    if (auto* button = Child<plat::ui::Button>(b.id)) button->SetDefault(b.id == default_id_);
  FindChild(default_id_)->SetFocus();
  return false;
}

void CMessageBoxDlg::LayOutButtons() {
  int n = 0;
  for (const MessageButton& b : buttons_) n += b.result != 0;
  const plat::ui::Rect first = FindChild(meldix::kIdButton1)->Geometry();
  // Centres the row by the first button's width, so the buttons must be equally wide. With 400
  // pixels and three of 100 they start at 42, 150 and 258.
  int x = meldix::ButtonRowLeft(ClientRect().Width(), n, first.Width());
  for (const MessageButton& b : buttons_) {
    if (b.result == 0) continue;
    plat::ui::Window* w = FindChild(b.id);
    const plat::ui::Rect r = w->Geometry();
    w->Move({x, r.top, x + r.Width(), r.bottom});
    x += r.Width() + 8;
  }
}

// As the standard boxes, once the size is final: centred over the shown owner
// (else the screen), kept on the screen.
void CMessageBoxDlg::CentreOverOwner() {
  const plat::ui::Size screen = plat::ui::ScreenSize();
  plat::ui::Rect over{0, 0, screen.cx, screen.cy};
  if (owner_ && owner_->IsVisible()) {
    const plat::ui::Point origin = owner_->ClientToScreen({0, 0});
    const plat::ui::Rect client = owner_->ClientRect();
    over = plat::ui::Rect::FromSize(origin.x, origin.y, client.Width(), client.Height());
  }
  const plat::ui::Rect own = Geometry();
  int x = over.left + (over.Width() - own.Width()) / 2;
  int y = over.top + (over.Height() - own.Height()) / 2;
  if (screen.cx > 0 && screen.cy > 0) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow; a
    // dialog wider than the screen starts at 0.
    x = std::clamp(x, 0, std::max(0, screen.cx - own.Width()));
    y = std::clamp(y, 0, std::max(0, screen.cy - own.Height()));
  }
  Move(plat::ui::Rect::FromSize(x, y, own.Width(), own.Height()));
}

void CMessageBoxDlg::GrowForText() {
  const int g = meldix::GrowthFor(text_ctrl_->MeasureHeight(), text_ctrl_->ClientRect().Height());
  if (g == 0) return;
  const plat::ui::Rect window = Geometry();
  Move({window.left, window.top, window.right, window.bottom + g});
  if (!panel_.IsEmpty()) panel_.bottom += g;
  const plat::ui::Rect text = text_ctrl_->Geometry();
  text_ctrl_->Move({text.left, text.top, text.right, text.bottom + g});
  // Hidden buttons move too, so the whole row keeps its distance from the text.
  for (const MessageButton& b : buttons_) {
    plat::ui::Window* w = FindChild(b.id);
    const plat::ui::Rect r = w->Geometry();
    w->Move({r.left, r.top + g, r.right, r.bottom + g});
  }
}

int CMessageBoxDlg::ResultOf(int id) const {
  for (const MessageButton& b : buttons_)
    if (b.id == id) return b.result;
  // An unknown id gives 0 just like a hidden button, and OnCommand then leaves it to the base
  // class.
  return 0;
}

bool CMessageBoxDlg::OnCommand(int id) {
  const int result = ResultOf(id);
  if (result != 0) {
    EndDialog(result);
    return true;
  }
  return CMessageBgDlg::OnCommand(id);
}

// Enter presses the default button.
void CMessageBoxDlg::OnOK() { EndDialog(ResultOf(default_id_)); }

bool CMessageBoxDlg::OnEraseBackground(plat::ui::Canvas& canvas) {
  // Passes the grown panel_, not the template's, so the panel reaches behind the whole text.
  ui::PaintBackground(canvas, ClientRect(), {0xFFFFFF, picture_.Get(picture_path_), panel_, BkColor()});
  return true;
}

void CMessageBoxDlg::OnDestroy() {
  picture_.Free();
  CMessageBgDlg::OnDestroy();
}
