// Adult attachment: five-point agreement, reversed unless "1"; the type
// follows from which side of the midpoint each mean lies.
#include "frame/core.h"
#include "frame/document.h"
#include "frame/items.h"
#include "frame/numbers.h"
#include "frame/scoring.h"

namespace AttachmentScale {

constexpr char kTitle[] = "成人依恋量表";
constexpr std::array<const char*, 5> kOptions = {"完全不符合", "较不符合", "不能确定", "较符合", "完全符合"};
constexpr std::array<int, 5> kForward = {1, 2, 3, 4, 5};
constexpr std::array<int, 5> kReverse = {5, 4, 3, 2, 1};

// Closeness, dependence, anxiety; every item after the 18th measures anxiety too.
constexpr int kGroupItems[][6] = {
    {1, 6, 8, 12, 13, 17},
    {2, 5, 7, 14, 16, 18},
    {3, 4, 9, 10, 11, 15},
};
constexpr int kAnxiety = 2;
constexpr frame::ItemGroups<18, 3> kGroupOf(kGroupItems, kAnxiety);
static_assert(kGroupOf.partition());
constexpr double kClosenessItems = 12.0;
constexpr double kAnxietyItems = 6.0;
constexpr double kMidpoint = 3.0;

// A mean exactly at the midpoint gives no type.
const char* attachmentType(double closeness, double anxiety) {
  if (closeness > kMidpoint && anxiety < kMidpoint) return "安全型";
  if (closeness > kMidpoint && anxiety > kMidpoint) return "先占型";
  if (closeness < kMidpoint && anxiety < kMidpoint) return "拒绝型";
  if (closeness < kMidpoint && anxiety > kMidpoint) return "恐惧型";
  return nullptr;
}

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  auto [closeness, dependence, anxiety] = frame::groupSums(
      sheet->answers, kGroupOf,
      [](const frame::Answer& answer, int) { return frame::points(answer, kOptions, kForward, kReverse); });
  double x = (closeness + dependence) / kClosenessItems;
  double y = anxiety / kAnxietyItems;

  frame::Document document(std::move(sheet->tmpl));
  frame::Entry entry = document.entry();
  entry.add("亲近依赖均分", frame::dblToText(x));
  entry.add("焦虑均分", frame::dblToText(y));
  if (const char* type = attachmentType(x, y)) entry.add("解读", type);
  return document.print(kTitle);
}

}  // namespace AttachmentScale
