// Expands a message template: literal HBCI text in which "<name>" stands for the
// variable of that name, written escaped (text) or with its length mark (binary).
#pragma once

#include <string_view>

class CHbciVariableStore;
class MemFile;

// 1 when every variable was found; 0 after telling the user which one is missing.
int ExpandTemplate(std::string_view templ, CHbciVariableStore& store, MemFile& out);
