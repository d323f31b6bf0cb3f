// The installed PIN prompt.
#include "accounts/pin_prompt.h"

#include <atomic>

namespace {

std::atomic<IPinPrompt*> g_prompt{nullptr};

}  // namespace

void SetPinPrompt(IPinPrompt* prompt) { g_prompt.store(prompt); }

IPinPrompt* GetPinPrompt() { return g_prompt.load(); }
