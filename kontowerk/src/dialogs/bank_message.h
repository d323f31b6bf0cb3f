// The rich-text message box of the banking library's dialogs and operations:
// the message-box library by default; tests install their own answerer.
#pragma once

#include <functional>
#include <string>

#include "platform/msgbox_flags.h"

using BankMessageFn = std::function<int(const std::string& text, unsigned flags)>;

// Shows the markup text with the message-box flags; the pressed button's result.
int BankMessage(const std::string& text, unsigned flags);
// The same with a string of the library's table.
int BankMessageId(int id, unsigned flags);
// Replaces the message box for the whole library; an empty function restores it.
void SetBankMessageFn(BankMessageFn fn);
