// Base64 of the PIN/TAN transport: standard alphabet with "=" padding, a CR LF
// after every 76 characters and none at the end; decoding skips every byte outside
// the alphabet.
#pragma once

#include <string>
#include <string_view>

std::string EncodeBase64Lines(std::string_view bytes);
std::string DecodeBase64(std::string_view text);
