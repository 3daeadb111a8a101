#pragma once
// Number and text helpers: every result value is a text.
#include <cstddef>
#include <string>

namespace frame {

// Two decimals, no leading zero (".50"); a negative value keeps its sign.
std::string dblToText(double value);

// "%d" form.
std::string intToText(int value);

// At most two decimals, cut and never rounded, after a 15-digit "%g" form.
std::string doubleToText(double value);

// Strips ASCII white space at both ends in place; returns the first kept byte.
char* trim(char* text);

// Copies at most n bytes of source and terminates; destination holds n + 1.
char* copyN(char* destination, const char* source, std::size_t n);

}  // namespace frame
