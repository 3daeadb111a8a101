// MMPI lie (L) scale: standard scores for six norm groups; the raw count goes
// to the console.
#include <iterator>

#include "frame/norm_scores.h"

namespace CandourScale {

constexpr frame::NormGroup kGroups[] = {
    {"女大学生得分", 2.7, 1.8, nullptr},
    {"男大学生得分", 2.5, 1.9, nullptr},
    {"女性普通人得分", 4.5, 2.6, nullptr},
    {"男性普通人得分", 4.2, 2.6, nullptr},
    {"女性病人得分", 4.8, 2.3, nullptr},
    {"男性病人得分", 4.2, 2.3, nullptr},
};
constexpr frame::NormScale kScale = {
    "明尼苏达多相人格测验说谎L量表", 1, 0, kGroups, std::size(kGroups),
    "此结果分为六类，请按照自己情况查看对应结果", "\xB5\xC3\xB7\xD6\xA3\xBA" /* 得分： */, nullptr};

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  return frame::normScores(kScale, answerList, resultTemplate);
}

}  // namespace CandourScale
