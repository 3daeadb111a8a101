// Social desirability: standard scores and levels for three
// norm groups; the raw count goes to the console.
#include "frame/norm_scores.h"

namespace SocialDesirabilityScale {

constexpr frame::NormGroup kGroups[] = {
    frame::NormGroup("大学生得分").mean(15.5).sd(4.4).level("大学生社会期望"),
    frame::NormGroup("普通人得分").mean(28.4).sd(6.5).level("普通人社会期望"),
    frame::NormGroup("抑郁者得分").mean(20.9).sd(5.3).level("抑郁者社会期望"),
};
constexpr auto kScale = frame::NormScale("社会期望量表", kGroups)
                            .keyedForward(0)
                            .keyedReverse(1)
                            .guidance("此结果分为三类，请按照自己情况查看对应结果")
                            .consoleLabel(frame::kScoreLabel);

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  return frame::normScores(kScale, answerList, resultTemplate);
}

}  // namespace SocialDesirabilityScale
