// Inside the platform layer: the SMTP account's password, opened for one transfer.
#pragma once

#include <string>

namespace plat {

// Empty when none is stored or it cannot be opened.
std::string LoadMailPassword();

}  // namespace plat
