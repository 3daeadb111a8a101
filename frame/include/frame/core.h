#pragma once
// The scoring core of a deliverable: two UTF-8 texts in, one reply out, no JVM.
#include <optional>
#include <string>
#include <string_view>

namespace frame {

// The printed result document, or nothing when the arguments are unusable.
using Reply = std::optional<std::string>;
using Scorer = Reply (*)(const char* answerList, const char* resultTemplate);

inline constexpr char kConsoleLine[] =
    "传入的参数解析错误，jstring类型转为char*时发生错误；或者jstring为空。\n";
inline constexpr char kErrorReply[] = "error，jsonArray or resultJson为空.";

// Scores both texts (null or empty ones yield no text). Never throws: an
// argument without text, an unusable one or any failure writes the console
// line and gives the error reply.
std::string score(Scorer scorer, const char* answerList, const char* resultTemplate) noexcept;

// The same, except that what the scorer throws comes through: for tests and
// fuzzing, where a scorer that throws on a usable sheet must not pass as one
// that found the sheet unusable.
std::string reply(Scorer scorer, const char* answerList, const char* resultTemplate);

// One line on standard output, written whole and flushed.
void writeLine(std::string_view line) noexcept;

// A score line in the console's legacy code page: the label's bytes, the score.
void writeScoreLine(const char* label, int score) noexcept;

// The label most score lines take: "得分 ：" in GBK.
inline constexpr char kScoreLabel[] = "\xB5\xC3\xB7\xD6\x20\xA3\xBA";

}  // namespace frame
