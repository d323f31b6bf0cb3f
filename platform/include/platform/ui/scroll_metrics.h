// The width a window's vertical scroll bar takes from its right edge, so that
// self-drawn content can leave room for it.
#pragma once

namespace plat::ui {

int VerticalScrollBarWidth();

}  // namespace plat::ui
