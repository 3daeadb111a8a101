// Desirable responding in attitude surveys: one standard score, no levels.
#include "frame/norm_scores.h"

namespace ResponseBiasScale {

constexpr frame::NormGroup kGroups[] = {
    frame::NormGroup("总分").mean(12.7).sd(7.5),
};
constexpr auto kScale = frame::NormScale("态度与意见调查中的期望性作答", kGroups).keyedForward(0).keyedReverse(1);

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  return frame::normScores(kScale, answerList, resultTemplate);
}

}  // namespace ResponseBiasScale
