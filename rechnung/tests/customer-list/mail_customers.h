// Customers for the mass-mail tests: "Kunde 0" .. "Kunde n-1" with the numbers
// 1 .. n and the mail addresses "kunde<i>@example.org", written straight into
// "adress.dat".
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/adresse.h"
#include "data/tables.h"

inline void WriteMailCustomers(int count, int anrede = 0) {
  for (int i = 0; i < count; ++i) {
    CAdresse a;
    a.Belegt = 1;
    a.Nummer = a.Extern = i + 1;
    a.Dnr = i;
    a.SetName("Kunde " + std::to_string(i));
    if (anrede != 0) a.Anrede = anrede;
    a.kontakt[4] = "kunde" + std::to_string(i) + "@example.org";
    ASSERT_TRUE(g_AdressDatei.Write(a));
  }
}
