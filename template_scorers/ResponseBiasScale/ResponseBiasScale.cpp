// Desirable responding in attitude surveys: one standard score, no levels.
#include <iterator>

#include "frame/norm_scores.h"

namespace ResponseBiasScale {

constexpr frame::NormGroup kGroups[] = {
    {"总分", 12.7, 7.5, nullptr},
};
constexpr frame::NormScale kScale = {
    "态度与意见调查中的期望性作答", 0, 1, kGroups, std::size(kGroups), nullptr, nullptr, nullptr};

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  return frame::normScores(kScale, answerList, resultTemplate);
}

}  // namespace ResponseBiasScale
