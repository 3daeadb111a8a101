#pragma once
// Number and text helpers: every result value is a text.
#include <string>

namespace frame {

// Two decimals, no leading zero (".50"); a negative value keeps its sign.
std::string dblToText(double value);

// "%d" form.
std::string intToText(int value);

// At most two decimals, cut and never rounded, after a 15-digit "%g" form.
std::string doubleToText(double value);

}  // namespace frame
