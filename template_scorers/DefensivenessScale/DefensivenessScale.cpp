// MMPI correction (K) scale: standard scores and defensiveness levels for six
// norm groups; 16 or more keyed answers void the sheet.
#include "frame/norm_scores.h"

namespace DefensivenessScale {

constexpr frame::NormGroup kGroups[] = {
    frame::NormGroup("女大学生得分").mean(15.7).sd(5.0).level("女大学生防御度"),
    frame::NormGroup("男大学生得分").mean(16.1).sd(5.1).level("男大学生防御度"),
    frame::NormGroup("女性普通人得分").mean(12.1).sd(5.1).level("女性普通人防御度"),
    frame::NormGroup("男性普通人得分").mean(12.8).sd(5.6).level("男性普通人防御度"),
    frame::NormGroup("女性精神科患者得分").mean(14.3).sd(5.2).level("女性精神科患者防御度"),
    frame::NormGroup("男性精神科患者得分").mean(14.6).sd(5.9).level("男性精神科患者防御度"),
};
constexpr auto kScale = frame::NormScale("明尼苏达多相人格测验矫正量表", kGroups)
                            .keyedForward(1)
                            .keyedReverse(0)
                            .guidance("此结果分为六类，请按照自己情况查看对应结果")
                            .voidFrom(16)
                            .voidResult("提示", "MMPI答卷无效");

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  return frame::normScores(kScale, answerList, resultTemplate);
}

}  // namespace DefensivenessScale
