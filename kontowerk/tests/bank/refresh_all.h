// The refresh of all accounts through the account manager's model, on its
// worker, waited for to its end while the UI thread's work is handled.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "manager/konten_model.h"
#include "platform/ui/app.h"
#include "res/kontowerk_module.h"

// ended is what the model's ports set at the worker's end notification; the
// model's end handler runs after it.
inline void RefreshAllAccounts(CKontenModel& model, std::atomic<bool>& ended) {
  ended = false;
  ASSERT_TRUE(model.Command(IDC_ALLE_AKTUALISIEREN, nullptr));
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!ended && std::chrono::steady_clock::now() < limit) {
    plat::ui::ProcessPendingEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(ended);
  model.OnRefreshEnd();
}
