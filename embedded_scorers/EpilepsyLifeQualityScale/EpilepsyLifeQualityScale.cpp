// Quality of life of adolescents with epilepsy: answers are kept, nothing is scored.
#include "frame/unscored.h"

namespace EpilepsyLifeQualityScale {

constexpr char kTitle[] = "青少年癫痫患者生活质量评定量表";

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  return frame::unscoredDocument(answerList, resultTemplate, kTitle);
}

}  // namespace EpilepsyLifeQualityScale
