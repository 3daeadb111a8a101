/*
 * Checks how one answer turns into points: its text is looked up among the options, and the place
 * found picks a value from a points table. optionPoints ignores the direction, whereas points and
 * directedPoints use it to choose between the forward and reverse tables.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/scoring.h"

namespace {

// "y" stands twice so that the tests show the first match winning; the last points, 3 and 10, must
// never come out.
constexpr std::array<const char*, 3> kOptions = {"x", "y", "y"};
constexpr std::array<int, 3> kForward = {1, 2, 3};
constexpr std::array<int, 3> kReverse = {30, 20, 10};

frame::Answer answer(const char* checkItems, const char* scoreDirection = nullptr) {
  return frame::Answer{checkItems, scoreDirection};
}

TEST(OptionPoints, FirstMatchingOptionWhateverTheDirectionAndZeroForNone) {
  EXPECT_EQ(frame::optionPoints(answer("x", "0"), kOptions, kForward), 1);
  EXPECT_EQ(frame::optionPoints(answer("y"), kOptions, kForward), 2);  // the first of two equal texts
  EXPECT_EQ(frame::optionPoints(answer("z", "1"), kOptions, kForward), 0);
  EXPECT_EQ(frame::optionPoints(answer(nullptr, "1"), kOptions, kForward), 0);
}

TEST(Points, ForwardForOneAndReverseForAnyOtherDirection) {
  struct Case {
    const char* checkItems;
    const char* scoreDirection;
    int points;
    int directedPoints;
  };
  // The two functions part on directions other than "1" and "0": for "x" with "2", points gives
  // the reverse 30 and directedPoints gives 0.
  const Case cases[] = {
      {"x", "1", 1, 1},  {"y", "1", 2, 2},  {"x", "0", 30, 30}, {"y", "0", 20, 20},
      {"x", "2", 30, 0}, {"x", nullptr, 30, 0}, {"x", "", 30, 0}, {"z", "1", 0, 0},
      {"z", "0", 0, 0},  {nullptr, "0", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.checkItems ? c.checkItems : "null") + "/" +
                 (c.scoreDirection ? c.scoreDirection : "null"));
    EXPECT_EQ(frame::points(answer(c.checkItems, c.scoreDirection), kOptions, kForward, kReverse), c.points);
    EXPECT_EQ(frame::directedPoints(answer(c.checkItems, c.scoreDirection), kOptions, kForward, kReverse),
              c.directedPoints);
  }
}

}  // namespace
