// The program folder of the banking dialog and manager tests: a fresh folder
// with "daten/", its own data-protection key, the toolkit application and the
// library's resources; each test starts with empty account, statement and bank
// parameter files, a fixed day and a recorded message box.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accounts/account_tables.h"
#include "dialogs/bank_message.h"
#include "hbci/fin_param.h"
#include "platform/clock.h"
#include "platform/ui/window.h"

struct ShownMessage {
  std::string text;
  unsigned flags;
};

class BankTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(g_KontenDatei.DeleteAll(), 1);
    ASSERT_EQ(g_UmsatzDatei.DeleteAll(), 1);
    g_FinParamDatei.Reset();
    std::remove("finparam.dat");
    SetToday(2026, 3, 15);
    SetBankMessageFn([this](const std::string& text, unsigned flags) {
      messages.push_back({text, flags});
      return answer;
    });
  }
  void TearDown() override {
    SetBankMessageFn(nullptr);
    plat::SetFixedTime(nullptr);
    g_FinParamDatei.Reset();
  }
  void SetToday(int y, int m, int d) {
    now_ = {y, m, d, 10, 15, 0, 0};
    plat::SetFixedTime(&now_);
  }

  std::vector<ShownMessage> messages;
  int answer = 1;  // the button the recorded message box answers with

 private:
  plat::LocalTime now_{};
};

// Saves a picture of the window under the build's "bank-screens" folder.
void SaveScreen(const plat::ui::Window& window, const std::string& name);
