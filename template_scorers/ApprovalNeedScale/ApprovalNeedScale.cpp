// Edwards social desirability: standard scores and levels for four norm
// groups; the raw count goes to the console.
#include "frame/norm_scores.h"

namespace ApprovalNeedScale {

constexpr frame::NormGroup kGroups[] = {
    frame::NormGroup("女大学生得分").mean(27.1).sd(6.5).level("女大学生社会期望"),
    frame::NormGroup("男大学生得分").mean(28.6).sd(6.5).level("男大学生社会期望"),
    frame::NormGroup("普通人得分").mean(26.7).sd(6.3).level("普通人社会期望"),
    frame::NormGroup("抑郁者得分").mean(20.9).sd(6.5).level("抑郁者社会期望"),
};
constexpr auto kScale = frame::NormScale("爱德华社会期望量表", kGroups)
                            .keyedForward(0)
                            .keyedReverse(1)
                            .guidance("此结果分为四类，请按照自己情况查看对应结果")
                            .consoleLabel(frame::kScoreLabel);

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  return frame::normScores(kScale, answerList, resultTemplate);
}

}  // namespace ApprovalNeedScale
