// The text steps of the sleep-quality scale.
#include "../../embedded_scorers/SleepQualityScale/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the two helpers on ordinary times, empty text and Chinese text, giving trim a writable
// copy of each row.
TEST(Trim, StripsAsciiWhiteSpaceAtBothEnds) {
  const struct {
    const char* in;
    const char* out;
  } rows[] = {
      {"  23:30 \t\n", "23:30"}, {"  ", ""}, {"", ""}, {"\v\f\r早上", "早上"}, {"中文", "中文"}, {"a b", "a b"},
  };
  for (const auto& row : rows) {
    std::string buffer = row.in;
    EXPECT_STREQ(SleepQualityScale::trim(buffer.data()), row.out) << '"' << row.in << '"';
  }
}

// The limit excludes the terminator, so the buffer needs one byte more. A shorter source ends the
// copy early.
TEST(CopyN, CopiesAtMostNBytesAndTerminates) {
  char buffer[16];
  EXPECT_STREQ(SleepQualityScale::copyN(buffer, "07:30", 2), "07");
  EXPECT_STREQ(SleepQualityScale::copyN(buffer, "07", 10), "07");
  EXPECT_STREQ(SleepQualityScale::copyN(buffer, "07", 0), "");
}

}  // namespace
