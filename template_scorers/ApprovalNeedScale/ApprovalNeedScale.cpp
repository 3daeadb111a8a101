// Edwards social desirability: standard scores and levels for four norm
// groups; the raw count goes to the console.
#include <iterator>

#include "frame/norm_scores.h"

namespace ApprovalNeedScale {

constexpr frame::NormGroup kGroups[] = {
    {"女大学生得分", 27.1, 6.5, "女大学生社会期望"},
    {"男大学生得分", 28.6, 6.5, "男大学生社会期望"},
    {"普通人得分", 26.7, 6.3, "普通人社会期望"},
    {"抑郁者得分", 20.9, 6.5, "抑郁者社会期望"},
};
constexpr frame::NormScale kScale = {
    "爱德华社会期望量表", 0, 1, kGroups, std::size(kGroups),
    "此结果分为四类，请按照自己情况查看对应结果", frame::kScoreLabel, nullptr};

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  return frame::normScores(kScale, answerList, resultTemplate);
}

}  // namespace ApprovalNeedScale
