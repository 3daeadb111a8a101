// Adolescent alienation: seven-point agreement, reversed unless "1", nine
// dimensions; a sheet whose paired items disagree is sent back unscored.
#include "frame/core.h"
#include "frame/document.h"
#include "frame/items.h"
#include "frame/numbers.h"
#include "frame/scoring.h"

namespace AlienationScale {

constexpr char kTitle[] = "青少年学生疏离感量表";
constexpr std::array<const char*, 7> kOptions = {"完全不符合", "比较不符合", "有点不符合", "不确定",
                                                 "有点符合",   "比较符合",   "完全符合"};
constexpr std::array<int, 7> kForward = {1, 2, 3, 4, 5, 6, 7};
// Runs parallel to kOptions, each entry being 8 minus the forward one: "比较不符合" gives 2 forward and
// 6 reversed.
constexpr std::array<int, 7> kReverse = {7, 6, 5, 4, 3, 2, 1};

constexpr std::array<const char*, 9> kDimensionNames = {
    "无意义感维度得分",   "自我疏离感维度得分", "孤独感维度得分",
    "自然疏离感维度得分", "亲人疏离感维度得分", "生活环境疏离感维度得分",
    "社会孤立感得分",     "压迫拘束感维度得分", "不可控制感维度得分"};
// The first nine values index both kDimensionNames and the rows of kDimensionItems, so all three
// must keep the same order.
enum Dimension {
  kMeaningless, kSelf, kLoneliness, kNature, kFamily, kSurroundings, kIsolation, kConstraint, kUncontrollable,
  kTotalOnly,  // items of no dimension, every item after the 52nd too
  kGroups
};
// Rows with fewer than seven items are filled up with zeros; item numbers start at 1. The last row
// belongs to kTotalOnly.
constexpr int kDimensionItems[][7] = {
    {6, 11, 17, 40, 43, 50},
    {7, 14, 20, 25, 34, 41},
    {1, 15, 18, 24, 28, 33, 36},
    {3, 9, 23, 39},
    {22, 48, 51, 52},
    {42, 46, 49},
    {2, 19, 27, 30, 35, 44},
    {21, 29, 31, 32, 37, 38},
    {4, 5, 10, 26},
    {8, 12, 13, 16, 45, 47},
};
constexpr frame::ItemGroups<52, kGroups> kDimensionOf(kDimensionItems, kTotalOnly);
// The ten rows hold each number from 1 to 52 once. Moving an item means taking it out of its old
// row too.
static_assert(kDimensionOf.partition());

// Items asked twice in other words; a careless sheet answers them differently.
constexpr std::array<std::array<std::size_t, 2>, 3> kPairs = {{{8, 45}, {12, 47}, {13, 17}}};
constexpr char kGuidanceName[] = "测试结果指导";
constexpr char kGuidance[] = "请认真按照实际情况如实回答";

// A fixed divisor, however many answers the sheet holds: a total of 208 gives exactly 4.0 and
// counts as alienated, 207 gives about 3.98 and does not.
constexpr double kItemCount = 52.0;
constexpr double kAlienatedFrom = 4.0;

bool consistent(const frame::Answers& answers) {
  auto text = [&](std::size_t n) {
    const char* checkItems = answers.item(n).checkItems;
    // A null answer is compared as empty text, so both sides of a pair are strings.
    return checkItems ? checkItems : "";
  };
  for (const auto& pair : kPairs)
    if (!frame::same(text(pair[0]), text(pair[1]))) return false;
  return true;
}

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  if (!consistent(sheet->answers)) return frame::textReply(kGuidanceName, kGuidance);
  auto s = frame::groupSums(sheet->answers, kDimensionOf, [](const frame::Answer& answer, int) {
    return frame::points(answer, kOptions, kForward, kReverse);
  });
  // Takes in the kTotalOnly group, so the total can exceed the nine dimensions together.
  int total = frame::sum(s);
  double mean = total / kItemCount;

  frame::Document document(std::move(sheet->tmpl));
  frame::Entry entry = document.entry();
  entry.add("疏离感总分", frame::intToText(total));
  entry.add("疏离感平均分", frame::dblToText(mean));
  entry.add("解读", mean >= kAlienatedFrom ? "有一定程度的疏离感" : "疏离感不明显");
  // Stops at the nine names, which leaves the kTotalOnly sum without an entry of its own.
  for (std::size_t k = 0; k < kDimensionNames.size(); ++k)
    entry.add(kDimensionNames[k], frame::intToText(s[k]));
  // The three wider scores split the nine dimensions four, three and two, each used once.
  entry.add("社会疏离感得分", frame::intToText(s[kSelf] + s[kMeaningless] + s[kIsolation] + s[kConstraint]));
  entry.add("人际疏离感得分", frame::intToText(s[kFamily] + s[kLoneliness] + s[kUncontrollable]));
  entry.add("环境疏离感得分", frame::intToText(s[kSurroundings] + s[kNature]));
  return document.print(kTitle);
}

}  // namespace AlienationScale
