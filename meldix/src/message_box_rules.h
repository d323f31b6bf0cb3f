// What the message dialog shows for a set of flags and a text: its buttons and
// their results, the default button, the picture, the indented text, the
// button row and how far the dialog grows for a long text. No UI here.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace meldix {

struct MessageButton {
  int id = 0;
  std::string caption;
  int result = 0;  // 0: hidden
};

// The three buttons 2010, 2011 and 2009, in that order.
std::array<MessageButton, 3> ButtonsFor(unsigned flags);
// The id of the default button; a hidden button is never the default, "OK"
// (2010) takes its place.
int DefaultButtonFor(unsigned flags, const std::array<MessageButton, 3>& buttons);
// The picture index: 0 information, 1 question, 2 error, 3 warning (also for no icon).
int PictureFor(unsigned flags);
// The text the rich-text control gets: picture, tab, message, every line indented alike.
std::string ShownText(int picture, std::string_view message);
// How many pixels the dialog grows: 0 when the control (client height) has room
// for the content plus 20 pixels, else the missing height, 300 when that is above 200.
int GrowthFor(int content_height, int client_height);
// The left edge of the first of n buttons of width w, 8 pixels apart, centred in width.
int ButtonRowLeft(int client_width, int n, int w);

}  // namespace meldix
