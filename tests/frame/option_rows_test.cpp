/*
 * Checks options whose points depend on the row an item belongs to. Each row lists positions in
 * the template's option array; a text's rank is its place in the row counted from 1, or 0 when the
 * row does not have it. rankTotal adds these ranks over the answers.
 */
#include <gtest/gtest.h>

#include "frame/option_rows.h"

namespace {

TEST(RowOptions, RanksWithinTheRowAndReadsOnlyListedPositions) {
  // Row 0 uses two slots and fills the third with -1. Position 4 holds "e", so "e" ranks 1 there.
  // Position 1 is in neither row, so its numeric name does no harm.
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
  // Row 0 reads position 4, but this list ends at position 3.
  EXPECT_FALSE(frame::RowOptions::read(shortList.get(), rows));
  constexpr std::array<frame::OptionRow<1>, 1> readsOne = {{{1}}};
  EXPECT_FALSE(frame::RowOptions::read(tmpl.get(), readsOne));  // option 1 has no string name
}

TEST(RankTotal, AddsEachItemsPlaceInItsRowAndSkipsItemsOfNoRow) {
  // "q" ranks second in both rows, so items 1 and 2 give 2 each.
  constexpr std::array<frame::OptionRow<2>, 2> rows = {{{0, 1}, {2, 1}}};  // position 1 in both rows
  constexpr int rowItems[][2] = {{1, 3}, {2}};
  constexpr frame::ItemGroups<3, 2> rowOf(rowItems, frame::kNoGroup);
  static_assert(rowOf.partition());
  frame::Tree tmpl = frame::parse(R"({"a":1,"b":2,"o":[{"name":"p"},{"name":"q"},{"name":"r"}]})");
  auto options = frame::RowOptions::read(tmpl.get(), rows);
  ASSERT_TRUE(options);
  frame::Tree list = frame::parse(
      R"([{"checkItems":"q"},{"checkItems":"q"},{"checkItems":"r"},{"checkItems":"q"},{"checkItems":"p"}])");
  frame::Answers answers(list.get());
  // Item 1: 2, item 2: 2, item 3: "r" is no option of its row; items 4 and 5 have no row.
  EXPECT_EQ(frame::rankTotal(answers, rowOf, rows, *options), 4);
}

}  // namespace
