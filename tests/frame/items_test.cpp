/*
 * Checks the mapping of item numbers to groups, built from lists of items or from runs given by
 * their last items, and the sums made through it. partition tells whether a table is sound, and
 * the static assertions test it on good and faulty tables while compiling. The runtime tests then
 * send answers through a sound table into one total per group.
 */
#include <gtest/gtest.h>

#include "frame/items.h"
#include "frame/scoring.h"

namespace {

constexpr int kLists[][3] = {{1, 4}, {2, 3, 5}};
constexpr frame::ItemGroups<5, 2> kOf(kLists, 0);
static_assert(kOf.partition());
static_assert(kOf.count(0) == 2 && kOf.count(1) == 3);
static_assert(kOf.of(1) == 0 && kOf.of(3) == 1 && kOf.of(5) == 1 && kOf.of(6) == 0 && kOf.of(600) == 0);

// A later group no list names.
constexpr frame::ItemGroups<5, 3> kLaterOwn(kLists, 2);
// Items outside the lists, 6 and even 0, go to the later group 2, but count(2) stays 0 because no
// listed item belongs to it.
static_assert(kLaterOwn.partition() && kLaterOwn.of(6) == 2 && kLaterOwn.of(0) == 2 && kLaterOwn.count(2) == 0);

// Mistyped tables.
constexpr int kGap[][2] = {{1, 2}, {2, 4}};  // 2 twice, 3 missing
static_assert(!frame::ItemGroups<4, 2>(kGap, 0).partition());
constexpr int kMissing[][3] = {{1, 4}, {2, 3}};
static_assert(!frame::ItemGroups<5, 2>(kMissing, 0).partition());
static_assert(!frame::ItemGroups<4, 2>(kLists, 0).partition());  // item 5 is no item of the scale
constexpr int kNegative[][3] = {{1, 4}, {2, 3, -5}};
static_assert(!frame::ItemGroups<4, 2>(kNegative, 0).partition());
static_assert(!frame::ItemGroups<5, 2>(kLists, 2).partition());  // later names no group
// A negative later group is refused here, whereas frame::kNoGroup is accepted as one further down.
static_assert(!frame::ItemGroups<5, 2>(kLists, -2).partition());

constexpr int kLastItems[] = {2, 5};
// Each number closes a run: 2 puts items 1 and 2 in group 0, 5 puts items 3 to 5 in group 1, and
// later items go to group 2.
constexpr auto kRuns = frame::ItemGroups<5, 3>::runs(kLastItems, 2);
static_assert(kRuns.partition() && kRuns.count(0) == 2 && kRuns.count(1) == 3);
static_assert(kRuns.of(1) == 0 && kRuns.of(2) == 0 && kRuns.of(3) == 1 && kRuns.of(5) == 1 && kRuns.of(6) == 2);
// Ending at 4 leaves item 5 without a group; the tables below end past the last item or step
// backwards from 3 to 2.
constexpr int kShort[] = {2, 4};
static_assert(!frame::ItemGroups<5, 2>::runs(kShort, 1).partition());
constexpr int kLong[] = {2, 6};
static_assert(!frame::ItemGroups<5, 2>::runs(kLong, 1).partition());
constexpr int kBackwards[] = {3, 2, 5};
static_assert(!frame::ItemGroups<5, 3>::runs(kBackwards, 1).partition());

TEST(GroupSums, AddEachAnswersPointsIntoItsItemsGroup) {
  frame::Tree list = frame::parse(
      R"([{"checkItems":"a"},{"checkItems":"b"},{"checkItems":"a"},7,{"checkItems":"c"},{"checkItems":"a"}])");
  frame::Answers answers(list.get());
  const std::array<const char*, 2> options = {"a", "b"};
  auto points = [&](const frame::Answer& answer, int) {
    return frame::optionPoints(answer, options, std::array<int, 2>{10, 1});
  };
  // Items 1 and 6 (after the last listed item); items 2 and 3, item 5 matches nothing.
  EXPECT_EQ(frame::groupSums(answers, kOf, points), (std::array<int, 2>{20, 11}));
  // The template argument sets the type of the totals, although the callback still returns int.
  EXPECT_EQ(frame::groupSums<double>(answers, kOf, points), (std::array<double, 2>{20.0, 11.0}));
}

TEST(GroupSums, PassTheGroupAndSkipItemsOfNoGroup) {
  frame::Tree list = frame::parse(R"([{"checkItems":"a"},{"checkItems":"b"},{},{"checkItems":"c"}])");
  frame::Answers answers(list.get());
  constexpr int lists[][2] = {{1, 3}, {2}};
  constexpr frame::ItemGroups<3, 2> groups(lists, frame::kNoGroup);
  static_assert(groups.partition());
  auto sums = frame::groupSums(answers, groups, [](const frame::Answer& answer, int group) {
    return answer.checkItems ? 10 + group : 1;
  });
  // Group 0 gets 10 for item 1 and 1 for item 3, whose checkItems is null; group 1 gets 10 + 1 for
  // item 2. Item 4 has no group and adds nothing.
  EXPECT_EQ(sums, (std::array<int, 2>{11, 11}));
  EXPECT_EQ(frame::sum(sums), 22);
}

}  // namespace
