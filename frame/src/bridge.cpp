/*
 * Carries the two texts of a scoring call from Java strings to UTF-8, runs the scorer and carries
 * its reply back. Both entry points share the template `entry`: scaleEntry converts through Java's
 * own String.getBytes and byte-array constructor, templateEntry through UTF-16 units and
 * NewStringUTF. A conversion that fails gives nothing instead of throwing, and the scorer then
 * gets a null pointer. No JNI call may follow a failed one until its exception is cleared, so
 * results go through `failed` before the next step.
 */
#include "frame/bridge.h"

#include <cstring>

#include "frame/utf.h"

namespace frame {
namespace {

// A JNI call failed if it gave null or left an exception; the exception is
// cleared so that the host sees a plain reply.
bool failed(JNIEnv* env, const void* result = reinterpret_cast<const void*>(1)) {
  // An exception counts as failure even beside a non-null result. The default argument is just a
  // non-null pointer, for calls such as SetByteArrayRegion that return nothing and can only report
  // by exception.
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return true;
  }
  return result == nullptr;
}

// Holds an array's elements for one scope. Copying is deleted because a second owner would release
// the same elements again.
class ByteElements {
 public:
  ByteElements(JNIEnv* env, jbyteArray array)
      : env_(env), array_(array), bytes_(env->GetByteArrayElements(array, nullptr)) {}
  ~ByteElements() {
    if (bytes_) env_->ReleaseByteArrayElements(array_, bytes_, 0);
  }
  ByteElements(const ByteElements&) = delete;
  ByteElements& operator=(const ByteElements&) = delete;
  const jbyte* get() const { return bytes_; }

 private:
  JNIEnv* env_;
  jbyteArray array_;
  jbyte* bytes_;
};

// The same scope rule for a string's UTF-16 units. They need not end in a zero unit, so the length
// has to come from GetStringLength.
class StringChars {
 public:
  StringChars(JNIEnv* env, jstring text) : env_(env), text_(text), chars_(env->GetStringChars(text, nullptr)) {}
  ~StringChars() {
    if (chars_) env_->ReleaseStringChars(text_, chars_);
  }
  StringChars(const StringChars&) = delete;
  StringChars& operator=(const StringChars&) = delete;
  const jchar* get() const { return chars_; }

 private:
  JNIEnv* env_;
  jstring text_;
  const jchar* chars_;
};

jstring newStringUtf(JNIEnv* env, const char* modifiedUtf8) {
  jstring result = env->NewStringUTF(modifiedUtf8);
  return failed(env, result) ? nullptr : result;
}

jstring errorReply(JNIEnv* env) { return newStringUtf(env, kErrorReply); }

}  // namespace

// Null, empty and unconvertible texts all give nothing, so the scorer side cannot tell them apart.
std::optional<std::string> toChars(JNIEnv* env, jstring text) {
  if (!text) return std::nullopt;
  jclass stringClass = env->FindClass("java/lang/String");
  if (failed(env, stringClass)) return std::nullopt;
  jstring charset = env->NewStringUTF("utf-8");
  if (failed(env, charset)) return std::nullopt;
  jmethodID getBytes = env->GetMethodID(stringClass, "getBytes", "(Ljava/lang/String;)[B");
  if (failed(env, getBytes)) return std::nullopt;
  auto array = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, charset));
  if (failed(env, array)) return std::nullopt;
  jsize length = env->GetArrayLength(array);
  if (length <= 0) return std::nullopt;
  ByteElements bytes(env, array);
  if (failed(env, bytes.get())) return std::nullopt;
  // The copy is complete before `bytes` releases the elements. The explicit length keeps zero
  // bytes inside the string, though `entry` hands on c_str(), which a C reader follows only to the
  // first of them.
  return std::string(reinterpret_cast<const char*>(bytes.get()), static_cast<std::size_t>(length));
}

jstring toJString(JNIEnv* env, std::string_view text) {
  jclass stringClass = env->FindClass("java/lang/String");
  if (failed(env, stringClass)) return nullptr;
  jmethodID constructor = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
  if (failed(env, constructor)) return nullptr;
  auto length = static_cast<jsize>(text.size());
  jbyteArray array = env->NewByteArray(length);
  if (failed(env, array)) return nullptr;
  env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(text.data()));
  if (failed(env)) return nullptr;
  jstring charset = env->NewStringUTF("utf-8");
  if (failed(env, charset)) return nullptr;
  auto result = static_cast<jstring>(env->NewObject(stringClass, constructor, array, charset));
  return failed(env, result) ? nullptr : result;
}

std::optional<std::string> toUtf8Chars(JNIEnv* env, jstring text) {
  if (!text) return std::nullopt;
  jsize length = env->GetStringLength(text);
  if (failed(env) || length <= 0) return std::nullopt;
  StringChars chars(env, text);
  if (failed(env, chars.get())) return std::nullopt;
  // The cast below reads jchar units as char16_t, which needs equal sizes.
  static_assert(sizeof(jchar) == sizeof(char16_t));
  return utf16ToUtf8(reinterpret_cast<const char16_t*>(chars.get()), static_cast<std::size_t>(length));
}

namespace {

// Both texts are converted before either is looked at.
template <typename Convert, typename Return>
jstring entry(JNIEnv* env, jstring answerList, jstring resultTemplate, Scorer scorer, Convert convert,
              Return toHost) noexcept {
  // This function is noexcept, so an exception that got out, such as bad_alloc from a conversion,
  // would end the process.
  try {
    std::optional<std::string> answers = convert(env, answerList);
    std::optional<std::string> tmpl = convert(env, resultTemplate);
    std::string reply = score(scorer, answers ? answers->c_str() : nullptr, tmpl ? tmpl->c_str() : nullptr);
    // The input copies have served their purpose and are freed before toHost makes further copies
    // of the reply.
    answers.reset();
    tmpl.reset();
    if (reply.empty()) return errorReply(env);  // the console line is written
    // A null result falls through to the error path after the catch, the same one an exception
    // takes.
    if (jstring result = toHost(env, reply)) return result;
  } catch (...) {
    // Must come before errorReply, whose NewStringUTF may not run with an exception pending.
    if (env->ExceptionCheck()) env->ExceptionClear();
  }
  // The reply could not reach the host: it fails like an unusable argument.
  writeLine(kConsoleLine);
  return errorReply(env);
}

}  // namespace

jstring scaleEntry(JNIEnv* env, jstring answerList, jstring resultTemplate, Scorer scoreAnswers) noexcept {
  return entry(env, answerList, resultTemplate, scoreAnswers, toChars,
               [](JNIEnv* e, const std::string& text) { return toJString(e, text); });
}

jstring templateEntry(JNIEnv* env, jstring answerList, jstring resultTemplate, Scorer scorer) noexcept {
  return entry(env, answerList, resultTemplate, scorer, toUtf8Chars, [](JNIEnv* e, const std::string& text) {
    // The temporary string lives until newStringUtf returns, so its c_str() stays valid for the
    // whole call.
    return newStringUtf(e, toModifiedUtf8(text).c_str());
  });
}

}  // namespace frame
