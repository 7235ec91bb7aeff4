#pragma once

// Number parsing as the game's data and scripts expect it, independent of the locale:
// the whole text must be the number; white space (tab, line feed, vertical tab, form
// feed, carriage return, blank) may surround it and one leading sign is allowed.
// Integers: decimal digits only; out of range raises OverflowException.
// Floats: digits with an optional decimal point and exponent, group separators ","
// inside the integer digits, or "Infinity", "-Infinity", "NaN"; a finite value beyond
// the type's range raises OverflowException, a value too small for it reads as zero.
// Bad text raises FormatException. The Try forms answer false and 0 instead of raising.

#include <cstdint>
#include <string_view>

namespace game {

int32_t ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

bool TryParseInt(std::string_view text, int32_t& value);
bool TryParseLong(std::string_view text, int64_t& value);
bool TryParseFloat(std::string_view text, float& value);
bool TryParseDouble(std::string_view text, double& value);

}  // namespace game
