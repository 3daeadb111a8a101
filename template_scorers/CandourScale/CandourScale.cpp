// MMPI lie (L) scale: standard scores for six norm groups; the raw count goes
// to the console.
#include "frame/norm_scores.h"

namespace CandourScale {

constexpr frame::NormGroup kGroups[] = {
    frame::NormGroup("女大学生得分").mean(2.7).sd(1.8),
    frame::NormGroup("男大学生得分").mean(2.5).sd(1.9),
    frame::NormGroup("女性普通人得分").mean(4.5).sd(2.6),
    frame::NormGroup("男性普通人得分").mean(4.2).sd(2.6),
    frame::NormGroup("女性病人得分").mean(4.8).sd(2.3),
    frame::NormGroup("男性病人得分").mean(4.2).sd(2.3),
};
constexpr auto kScale = frame::NormScale("明尼苏达多相人格测验说谎L量表", kGroups)
                            .keyedForward(1)
                            .keyedReverse(0)
                            .guidance("此结果分为六类，请按照自己情况查看对应结果")
                            .consoleLabel("\xB5\xC3\xB7\xD6\xA3\xBA" /* 得分： */);

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  return frame::normScores(kScale, answerList, resultTemplate);
}

}  // namespace CandourScale
