// Social desirability: standard scores and levels for three
// norm groups; the raw count goes to the console.
#include <iterator>

#include "frame/norm_scores.h"

namespace SocialDesirabilityScale {

constexpr frame::NormGroup kGroups[] = {
    {"大学生得分", 15.5, 4.4, "大学生社会期望"},
    {"普通人得分", 28.4, 6.5, "普通人社会期望"},
    {"抑郁者得分", 20.9, 5.3, "抑郁者社会期望"},
};
constexpr frame::NormScale kScale = {
    "社会期望量表", 0, 1, kGroups, std::size(kGroups),
    "此结果分为三类，请按照自己情况查看对应结果", frame::kScoreLabel, nullptr};

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  return frame::normScores(kScale, answerList, resultTemplate);
}

}  // namespace SocialDesirabilityScale
