// Small pieces the business records share: reserve areas kept as raw bytes, the
// step that turns whole quantities of older data into hundredths, and the
// element names of arrays in the field descriptions.
#pragma once

#include <cstdint>
#include <string>

class CFieldList;

// Shows a byte area as a string field of n bytes (its text up to the first zero)
// and, when the list writes texts back, stores the edited text zero-padded.
void DescribeBytes(CFieldList& list, const std::string& name, unsigned char* bytes, int n);

// A quantity of whole units as hundredths, kept within the int32 range.
std::int32_t WholeToHundredths(std::int32_t whole);

// "name[i]" for the element names of arrays in the field descriptions.
std::string IndexedName(const char* name, int i);
