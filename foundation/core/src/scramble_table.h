// The record substitution table (defined as data in scramble_table.cpp).
#pragma once

extern const unsigned char kScrambleTable[8][256];
