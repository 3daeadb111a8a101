// Quality of life of adolescents with epilepsy: answers are kept, nothing is scored.
#include <com_qelvo_psychological_scalesJNI_XScale.h>

#include "frame/bridge.h"
#include "frame/unscored.h"

namespace EpilepsyLifeQualityScale {

constexpr char kTitle[] = "青少年癫痫患者生活质量评定量表";

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  return frame::unscoredDocument(answerList, resultTemplate, kTitle);
}

}  // namespace EpilepsyLifeQualityScale

JNIEXPORT jstring JNICALL Java_com_qelvo_psychological_scalesJNI_XScale_EpilepsyLifeQualityScale(
    JNIEnv* env, jobject, jstring answerList, jstring resultTemplate) {
  return frame::scaleEntry(env, answerList, resultTemplate, EpilepsyLifeQualityScale::scoreAnswers);
}
