#include <gtest/gtest.h>

#include "frame/items.h"

namespace {

constexpr frame::ItemGroups<5, 3> kGroups(std::array<std::array<int, 3>, 2>{{{1, 4}, {2, 3, 5}}}, 2);
static_assert(kGroups.partition());
static_assert(!frame::ItemGroups<5, 2>(std::array<std::array<int, 3>, 2>{{{1, 4}, {2, 3}}}, 0).partition());
static_assert(!frame::ItemGroups<3, 2>(std::array<std::array<int, 3>, 2>{{{1, 2}, {2, 3}}}, 0).partition());
static_assert(!frame::ItemGroups<3, 2>(std::array<std::array<int, 3>, 2>{{{1, 2}, {3}}}, 2).partition());

TEST(ItemGroups, ListedItemsByTableAndEveryOtherItemToTheLaterGroup) {
  EXPECT_EQ(kGroups.of(1), 0);
  EXPECT_EQ(kGroups.of(5), 1);
  EXPECT_EQ(kGroups.of(6), 2);
  EXPECT_EQ(kGroups.of(0), 2);
}

TEST(GroupSums, AddEachItemsPointsToItsGroupAndSkipItemsOfNoGroup) {
  frame::Tree list = frame::parse(R"([{"checkItems":"a"},{"checkItems":"b"},{},{"checkItems":"c"}])");
  frame::Answers answers(list.get());
  constexpr frame::ItemGroups<3, 2> groups(std::array<std::array<int, 2>, 2>{{{1, 3}, {2}}}, frame::kNoGroup);
  auto sums = frame::groupSums(answers, groups, [](const frame::Answer& answer, int group) {
    return answer.checkItems ? 10 + group : 1;
  });
  EXPECT_EQ(sums, (std::array<int, 2>{11, 11}));
  EXPECT_EQ(frame::sum(sums), 22);
}

TEST(RowOptions, RanksWithinTheRowAndReadsOnlyListedPositions) {
  constexpr std::array<frame::OptionRow<3>, 2> rows = {{{4, 2, -1}, {0, 3, 2}}};
  frame::Tree tmpl = frame::parse(
      R"({"a":1,"b":2,"o":[{"name":"a"},{"name":1},{"name":"c"},{"name":"a"},{"name":"e"}]})");
  auto options = frame::RowOptions::read(tmpl.get(), rows);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->rank("e", rows[0]), 1);
  EXPECT_EQ(options->rank("c", rows[0]), 2);
  EXPECT_EQ(options->rank("a", rows[0]), 0);
  EXPECT_EQ(options->rank("a", rows[1]), 1);  // positions 0 and 3 share the text
  EXPECT_EQ(options->rank("c", rows[1]), 3);
  EXPECT_EQ(options->rank(nullptr, rows[1]), 0);

  frame::Tree shortList = frame::parse(R"({"a":1,"b":2,"o":[{"name":"a"},{"name":"b"},{"name":"c"},{"name":"d"}]})");
  EXPECT_FALSE(frame::RowOptions::read(shortList.get(), rows));
  constexpr std::array<frame::OptionRow<1>, 1> readsOne = {{{1}}};
  EXPECT_FALSE(frame::RowOptions::read(tmpl.get(), readsOne));  // option 1 has no string name
}

}  // namespace
