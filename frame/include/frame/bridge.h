#pragma once
// The JNI side of a deliverable: converts the host's strings, calls the
// scoring core, and never lets a failure reach the host.
#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

#include "frame/core.h"

namespace frame {

// String.getBytes("utf-8"); nothing for a null or empty string or a failed call.
std::optional<std::string> toChars(JNIEnv* env, jstring text);
// new String(bytes, "utf-8"); null when the JNI calls fail.
jstring toJString(JNIEnv* env, std::string_view text);
// The string's UTF-16 units converted to UTF-8; nothing when empty or failed.
std::optional<std::string> toUtf8Chars(JNIEnv* env, jstring text);

// Export body of an embedded-option deliverable.
jstring scaleEntry(JNIEnv* env, jstring answerList, jstring resultTemplate, Scorer scoreAnswers) noexcept;
// Export body of a template-option deliverable.
jstring templateEntry(JNIEnv* env, jstring answerList, jstring resultTemplate, Scorer scorer) noexcept;

}  // namespace frame
