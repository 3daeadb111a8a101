#include "frame/numbers.h"

#include <charconv>
#include <cmath>

namespace frame {
namespace {

std::string formatted(double value, std::chars_format format, int precision) {
  char buffer[400];  // fixed form of the largest double with a few decimals
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
  if (ec != std::errc()) return std::string();
  return std::string(buffer, end);
}

// Adds one unit in the last place of a digit string such as "12.37".
void incrementDecimal(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] == '.') continue;
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace

std::string dblToText(double value) {
  if (!std::isfinite(value)) return formatted(value, std::chars_format::fixed, 2);
  double magnitude = std::fabs(value);
  std::string digits;
  // Halfway cases are exact multiples of 1/8 in binary; to_chars would round
  // them to even, the runtime's digit conversion rounds them up.
  double eighths = magnitude * 8;
  if (std::floor(eighths) == eighths && std::fmod(eighths, 2.0) == 1.0) {
    digits = formatted(magnitude, std::chars_format::fixed, 3);
    digits.pop_back();
    incrementDecimal(digits);
  } else {
    digits = formatted(magnitude, std::chars_format::fixed, 2);
  }
  if (digits.compare(0, 2, "0.") == 0) digits.erase(0, 1);
  bool zero = digits == ".00";
  return (std::signbit(value) && !zero) ? "-" + digits : digits;
}

std::string intToText(int value) {
  char buffer[16];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

std::string doubleToText(double value) {
  std::string text = formatted(value, std::chars_format::general, 15);
  std::size_t point = text.find('.');
  if (point == std::string::npos || text.find('e') != std::string::npos) return text;
  if (text.size() - point > 3) text.resize(point + 3);
  return text;
}

}  // namespace frame
