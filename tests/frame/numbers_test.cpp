/*
 * Pins the texts that three number formatters give, row by row. The two for doubles differ on
 * purpose: dblToText rounds to two decimals and drops a leading zero, while doubleToText cuts
 * digits off and keeps the zero.
 */
#include "frame/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct NumberRow {
  double value;
  const char* text;
};

TEST(DblToText, WritesTwoDecimalsWithoutLeadingZero) {
  // Exact ties round away from zero, so 0.125 gives .13 and 0.625 gives .63. 2.675 gives 2.67
  // because the nearest double lies just below it. A negative value that rounds to zero loses its
  // sign.
  const NumberRow rows[] = {
      {7, "7.00"},     {12.5, "12.50"}, {364, "364.00"},  {0.5, ".50"},     {0.25, ".25"},
      {0.05, ".05"},   {0.004, ".00"},  {0, ".00"},       {99.999, "100.00"}, {2.675, "2.67"},
      {-1, "-1.00"},   {-1.5, "-1.50"}, {-0.5, "-.50"},   {-0.004, ".00"},    {-0.0, ".00"},
      {0.125, ".13"},  {0.375, ".38"},  {0.625, ".63"},   {0.875, ".88"},     {9.995, "9.99"},
      {99.995, "100.00"}, {1.0 / 3, ".33"}, {-0.125, "-.13"}, {0.995, ".99"}, {2.5 / 8, ".31"},
  };
  for (const auto& row : rows) EXPECT_EQ(frame::dblToText(row.value), row.text) << row.value;
}

TEST(IntToText, WritesPlainDecimal) {
  EXPECT_EQ(frame::intToText(0), "0");
  EXPECT_EQ(frame::intToText(-37), "-37");
  EXPECT_EQ(frame::intToText(2147483647), "2147483647");
  EXPECT_EQ(frame::intToText(-2147483647 - 1), "-2147483648");
}

TEST(DoubleToText, CutsAfterTwoDecimalsWithoutRounding) {
  // The cut applies to text already rounded to 15 significant digits, so 2.9999999999999996
  // becomes 3 while 2.999 becomes 2.99. Exponent forms stay whole.
  const NumberRow rows[] = {
      {3, "3"},           {3.5, "3.5"},        {2.625, "2.62"},       {2.999, "2.99"},
      {66.6666666, "66.66"}, {-2.625, "-2.62"}, {-0.005, "-0.00"},    {0.1 + 0.2, "0.3"},
      {2.9999999999999996, "3"}, {0.0001234, "0.00"}, {0.00001, "1e-05"}, {1e15, "1e+15"},
      {1.25e-07, "1.25e-07"}, {1.5e-07, "1.5e-07"}, {1234567890123456.0, "1.23456789012346e+15"},
      {-37.375, "-37.37"}, {42.1, "42.1"},
  };
  for (const auto& row : rows) EXPECT_EQ(frame::doubleToText(row.value), row.text) << row.value;
}

}  // namespace
