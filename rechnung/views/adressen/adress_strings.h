// The texts of the address view, its search dialogs and the address sheet:
// captions, column titles, field labels and messages.
#pragma once

#include <string>

namespace plat::ui {
class Module;
}

// The text of the number; empty when the address view has none of that number.
std::string AdressString(int id);
// "%d"/"%s" of the text filled with the value.
std::string AdressStringF(int id, const std::string& value);
void AddAdressStrings(plat::ui::Module& module);
