// Buttons, picture, text and size of the message dialog.
#include "message_box_rules.h"

#include <algorithm>

#include "meldix_module.h"
#include "platform/msgbox_flags.h"

namespace meldix {

// Derives buttons, default, picture, text and sizes from plain values, without shared state.
// ButtonsFor has to run before DefaultButtonFor, which searches its table for hidden entries.
std::array<MessageButton, 3> ButtonsFor(unsigned flags) {
  const unsigned b = flags & plat::kMbButtonMask;
  const bool both_low = (b & 3u) == 3u;
  std::array<MessageButton, 3> r{{{kIdButton1, "OK", plat::kIdOk},
                               {kIdButton2, "&Abbrechen", 0},
                               {kIdButton3, "Abbrechen", 0}}};
  // By the low bits, 1 gives OK and Abbrechen, 3 gives Ja, Nein and Abbrechen, 4 gives Ja and
  // Nein; 0 leaves OK alone.
  if ((b & 4u) || both_low) {
    r[0] = {kIdButton1, "Ja", plat::kIdYes};
    r[1] = {kIdButton2, "Nein", plat::kIdNo};
    if ((b & 1u) || both_low) r[2].result = plat::kIdCancel;
  } else if (b & 1u) {
    r[1].result = plat::kIdCancel;
  }
  return r;
}

int DefaultButtonFor(unsigned flags, const std::array<MessageButton, 3>& buttons) {
  int id = kIdButton1;
  // With both default bits set the second button wins.
  if (flags & plat::kMbDefButton2) id = kIdButton2;
  else if (flags & plat::kMbDefButton3) id = kIdButton3;
  for (const MessageButton& s : buttons)
    if (s.id == id && s.result == 0) return kIdButton1;
  return id;
}

int PictureFor(unsigned flags) {
  switch (flags & plat::kMbIconMask) {
    case plat::kMbIconInformation: return 0;
    case plat::kMbIconQuestion: return 1;
    case plat::kMbIconError: return 2;
    default: return 3;
  }
}

std::string ShownText(int picture, std::string_view message) {
  std::string text = "<img" + std::to_string(picture) + "><tab40>";
  constexpr std::string_view kBreak = "<br>";
  size_t from = 0;
  // Only the exact lower-case <br> is matched, so a <BR> passes through without a tab behind it.
  // For "a<br>b" the loop appends "a<br><tab40>" and the rest "b" follows after it.
  for (size_t at = message.find(kBreak); at != std::string_view::npos; at = message.find(kBreak, from)) {
    text.append(message.substr(from, at - from)).append("<br><tab40>");
    from = at + kBreak.size();
  }
  text.append(message.substr(from));
  return text;
}

int GrowthFor(int content_height, int client_height) {
  const int c = std::max(content_height, 40);
  if (client_height >= c + 20) return 0;
  const int g = c + 20 - client_height;
  // Content 290 in a control of 60 lacks 250 and so grows by 300; content 160 lacks 120 and grows
  // by just that.
  return g > 200 ? 300 : g;
}

// For 400, 3 and 100: (400 - 300 - 16) / 2 = 42. The gap of 8 must match the step in
// LayOutButtons.
int ButtonRowLeft(int client_width, int n, int w) { return (client_width - n * w - (n - 1) * 8) / 2; }

}  // namespace meldix
