// The two ways into a scorer: the host's, which never throws, and the checked
// one that tests and fuzzing take, which lets the scorer's throws through.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include "frame/core.h"

namespace {

// Reads the tenth byte, as a scorer reads a position it assumed to be there.
frame::Reply tenthByte(const char* answerList, const char*) { return std::string(1, std::string(answerList).at(9)); }
frame::Reply outOfMemory(const char*, const char*) { throw std::bad_alloc(); }
frame::Reply unusable(const char*, const char*) { return std::nullopt; }

std::string consoleOf(const std::function<std::string()>& call, std::string* text) {
  testing::internal::CaptureStdout();
  *text = call();
  return testing::internal::GetCapturedStdout();
}

TEST(Reply, BothPathsAgreeWhereTheScorerDoesNotThrow) {
  const std::string line = frame::kConsoleLine;
  struct Case {
    frame::Scorer scorer;
    const char* answers;
    const char* tmpl;
    std::string text;
    std::string console;
  } cases[] = {
      {tenthByte, "[0,1,2,3,4]", "{}", "4", ""},
      {unusable, "[]", "{}", frame::kErrorReply, line},
      {tenthByte, nullptr, "{}", frame::kErrorReply, line},  // never reaches the scorer
      {tenthByte, "[0,1,2,3,4]", "", frame::kErrorReply, line},
  };
  for (const Case& c : cases) {
    std::string text;
    EXPECT_EQ(consoleOf([&] { return frame::reply(c.scorer, c.answers, c.tmpl); }, &text), c.console);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(consoleOf([&] { return frame::score(c.scorer, c.answers, c.tmpl); }, &text), c.console);
    EXPECT_EQ(text, c.text);
  }
}

TEST(Reply, AThrowingScorerFailsTheCheckedPathAndGivesTheHostTheErrorReply) {
  EXPECT_THROW(frame::reply(tenthByte, "[]", "{}"), std::out_of_range);
  EXPECT_THROW(frame::reply(outOfMemory, "[]", "{}"), std::bad_alloc);
  for (frame::Scorer scorer : {tenthByte, outOfMemory}) {
    std::string text;
    EXPECT_EQ(consoleOf([&] { return frame::score(scorer, "[]", "{}"); }, &text), frame::kConsoleLine);
    EXPECT_EQ(text, frame::kErrorReply);
  }
}

}  // namespace
