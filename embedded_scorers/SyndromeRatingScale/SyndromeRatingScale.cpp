// Positive and negative syndrome rating: answers are kept, nothing is scored.
#include "frame/unscored.h"

namespace SyndromeRatingScale {

constexpr char kTitle[] = "阳性和阴性症状量表评分表";

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  return frame::unscoredDocument(answerList, resultTemplate, kTitle);
}

}  // namespace SyndromeRatingScale
