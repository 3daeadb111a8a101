/*
 * Checks a compile-time map from item number to dimension, sums answer points through that map,
 * and writes results to an entry and to the template. The static assertions run while compiling,
 * so a broken table stops the build before any test starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/dimensions.h"
#include "frame/document.h"
#include "frame/results.h"
#include "frame/scoring.h"

namespace {

// The shorter row is padded with a 0, which count leaves out: {1, 4, 0} counts as 2 items.
constexpr int kLists[][3] = {{1, 4}, {2, 3, 5}};
constexpr auto kOf = frame::itemDimensions<5>(kLists, 0);
static_assert(kOf.partition());
static_assert(kOf.count(0) == 2 && kOf.count(1) == 3);
static_assert(kOf(1) == 0 && kOf(3) == 1 && kOf(5) == 1 && kOf(6) == 0 && kOf(600) == 0);

constexpr int kGap[][2] = {{1, 2}, {2, 4}};  // 2 twice, 3 missing
static_assert(!frame::itemDimensions<4>(kGap, 0).partition());
static_assert(!frame::itemDimensions<4>(kLists, 2).partition());  // later items need a dimension

TEST(DimensionSums, AddEachAnswersPointsIntoItsItemsDimension) {
  frame::Tree list = frame::parse(
      R"([{"checkItems":"a"},{"checkItems":"b"},{"checkItems":"a"},7,{"checkItems":"c"},{"checkItems":"a"}])");
  frame::Answers answers(list.get());
  const std::array<const char*, 2> options = {"a", "b"};
  auto sums = frame::dimensionSums<2>(answers, kOf, [&](const frame::Answer& answer) {
    return frame::optionPoints(answer, options, std::array<int, 2>{10, 1});
  });
  EXPECT_EQ(sums[0], 20);  // items 1 and 6 (after the last listed item)
  EXPECT_EQ(sums[1], 11);  // items 2 and 3; item 5 matches nothing
}

std::vector<std::string> members(const cJSON* object) {
  std::vector<std::string> out;
  // A member without string text would append a null pointer here, so the objects passed in hold
  // strings only.
  for (const cJSON* m = object->child; m; m = m->next) out.push_back(std::string(m->string) + "=" + m->valuestring);
  return out;
}

TEST(WriteResults, MappedResultsLeadTheEntryInByteOrderTheTemplateKeepsTheOrderMade) {
  frame::Document document(frame::parse(R"({"总分":"own"})"));
  // The 3 covers the first three results: they are put in byte order and the second 抑郁程度 is
  // dropped from the entry. z would sort first, but stays behind them.
  cJSON* entry = frame::writeResults(document, {{"抑郁程度", "a"}, {"总分", "b"}, {"抑郁程度", "c"}, {"z", "d"}}, 3);
  EXPECT_EQ(members(entry), (std::vector<std::string>{"总分=b", "抑郁程度=a", "z=d"}));
  EXPECT_EQ(members(document.tmpl()),
            (std::vector<std::string>{"总分=own", "抑郁程度=a", "总分=b", "抑郁程度=c", "z=d"}));
}

}  // namespace
