#pragma once
// Checks that a double is the one nearest to a definition written as exact
// decimals joined by +, *, / and parentheses ("0.27/6", "(144/443.296)*5");
// "pi" and "sqrt2" stand for the constants to 60 digits.
#include <string>

// True when value is the double nearest to the definition (ties to even).
// On a malformed definition returns false and says why in error.
bool IsNearestDouble(double value, const char *definition, std::string *error = nullptr);
