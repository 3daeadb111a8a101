// MMPI correction (K) scale: standard scores and defensiveness levels for six
// norm groups; 16 or more keyed answers void the sheet.
#include <iterator>

#include "frame/norm_scores.h"

namespace DefensivenessScale {

constexpr frame::NormGroup kGroups[] = {
    {"女大学生得分", 15.7, 5.0, "女大学生防御度"},
    {"男大学生得分", 16.1, 5.1, "男大学生防御度"},
    {"女性普通人得分", 12.1, 5.1, "女性普通人防御度"},
    {"男性普通人得分", 12.8, 5.6, "男性普通人防御度"},
    {"女性精神科患者得分", 14.3, 5.2, "女性精神科患者防御度"},
    {"男性精神科患者得分", 14.6, 5.9, "男性精神科患者防御度"},
};
constexpr frame::InvalidSheet kInvalid = {16, "提示", "MMPI答卷无效"};
constexpr frame::NormScale kScale = {
    "明尼苏达多相人格测验矫正量表", 1, 0, kGroups, std::size(kGroups),
    "此结果分为六类，请按照自己情况查看对应结果", nullptr, &kInvalid};

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  return frame::normScores(kScale, answerList, resultTemplate);
}

}  // namespace DefensivenessScale
