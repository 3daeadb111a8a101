// Positive and negative syndrome rating: answers are kept, nothing is scored.
#include <com_qelvo_psychological_scalesJNI_XScale.h>

#include "frame/bridge.h"
#include "frame/unscored.h"

namespace SyndromeRatingScale {

constexpr char kTitle[] = "阳性和阴性症状量表评分表";

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  return frame::unscoredDocument(answerList, resultTemplate, kTitle);
}

}  // namespace SyndromeRatingScale

JNIEXPORT jstring JNICALL Java_com_qelvo_psychological_scalesJNI_XScale_SyndromeRatingScale(
    JNIEnv* env, jobject, jstring answerList, jstring resultTemplate) {
  return frame::scaleEntry(env, answerList, resultTemplate, SyndromeRatingScale::scoreAnswers);
}
