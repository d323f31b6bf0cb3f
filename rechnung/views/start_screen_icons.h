// The icons of the start screen: one per module with its caption string, its
// image in the icon strip and the command it sends; the last two only with the
// administration flag.
#pragma once

#include <vector>

namespace views {

struct StartIcon {
  int string_id;
  int image;
  int command;
};

// The icons in the order of insertion: nine, or eleven with the administration flag.
std::vector<StartIcon> StartScreenIcons(bool admin);

}  // namespace views
