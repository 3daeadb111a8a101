// The JNI floor of a call: both arguments converted in and one converted back
// through the bridge's own functions, with no scoring in between.
#include <scales_bench_BridgeFloor.h>

#include "frame/bridge.h"
#include "frame/utf.h"

JNIEXPORT jstring JNICALL Java_scales_bench_BridgeFloor_embeddedFloor(JNIEnv* env, jobject, jstring answerList,
                                                                      jstring resultTemplate) {
  try {
    auto answers = frame::toChars(env, answerList);
    auto tmpl = frame::toChars(env, resultTemplate);
    return tmpl ? frame::toJString(env, *tmpl) : nullptr;
  } catch (...) {
    return nullptr;
  }
}

JNIEXPORT jstring JNICALL Java_scales_bench_BridgeFloor_templateFloor(JNIEnv* env, jobject, jstring answerList,
                                                                      jstring resultTemplate) {
  try {
    auto answers = frame::toUtf8Chars(env, answerList);
    auto tmpl = frame::toUtf8Chars(env, resultTemplate);
    return tmpl ? env->NewStringUTF(frame::toModifiedUtf8(*tmpl).c_str()) : nullptr;
  } catch (...) {
    return nullptr;
  }
}
