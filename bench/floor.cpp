// The JNI floor of a call: both arguments converted in and one converted back
// through the bridge's own functions, with no scoring in between. Beside it,
// the core alone in the same process and thread, for a fair comparison.
#include <scales_bench_BridgeFloor.h>
#include <time.h>

#include "cores.h"
#include "frame/bridge.h"
#include "frame/utf.h"

// The answers are converted only for the cost of it; the reply is the template's own text, so the
// way back carries a string as long as the template.
JNIEXPORT jstring JNICALL Java_scales_bench_BridgeFloor_embeddedFloor(JNIEnv* env, jobject, jstring answerList,
                                                                      jstring resultTemplate) {
  try {
    auto answers = frame::toChars(env, answerList);
    auto tmpl = frame::toChars(env, resultTemplate);
    return tmpl ? frame::toJString(env, *tmpl) : nullptr;
  } catch (...) {
    // A C++ exception must not unwind into the JVM, so it ends here as a null string.
    return nullptr;
  }
}

JNIEXPORT jstring JNICALL Java_scales_bench_BridgeFloor_templateFloor(JNIEnv* env, jobject, jstring answerList,
                                                                      jstring resultTemplate) {
  try {
    auto answers = frame::toUtf8Chars(env, answerList);
    auto tmpl = frame::toUtf8Chars(env, resultTemplate);
    // NewStringUTF reads modified UTF-8, where a character beyond U+FFFF takes six bytes instead
    // of four, so the text is re-encoded first.
    return tmpl ? env->NewStringUTF(frame::toModifiedUtf8(*tmpl).c_str()) : nullptr;
  } catch (...) {
    return nullptr;
  }
}

namespace {
// Processor time of the calling thread, so time spent waiting is not counted; only differences
// between two readings mean anything.
double threadNs() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e9 + now.tv_nsec;
}
}  // namespace

// Mean nanoseconds per call, with the string conversions kept outside the timed stretch. Returns
// -1 for an unknown name, an unconverted argument, a count below one or an exception.
JNIEXPORT jdouble JNICALL Java_scales_bench_BridgeFloor_coreNs(JNIEnv* env, jobject, jstring deliverable,
                                                               jstring answerList, jstring resultTemplate,
                                                               jint calls) {
  try {
    auto name = frame::toChars(env, deliverable);
    auto answers = frame::toChars(env, answerList);
    auto tmpl = frame::toChars(env, resultTemplate);
    if (!name || !answers || !tmpl || calls <= 0) return -1;
    for (const cores::Core& core : cores::all()) {
      if (core.name != *name) continue;
      std::size_t lengths = 0;
      double start = threadNs();
      // Adding up the lengths uses every reply; a sum of zero means that all were empty, and gives
      // -1.
      for (jint i = 0; i < calls; ++i) lengths += frame::score(core.score, answers->c_str(), tmpl->c_str()).size();
      double ns = (threadNs() - start) / calls;
      return lengths ? ns : -1;
    }
  } catch (...) {
  }
  return -1;
}
