// Communication apprehension: four subscales of six items, each 18 plus its
// forward items' points minus its reverse items' points; the total is graded.
#include <com_qelvo_psychological_scalesJNI_XScale.h>

#include <cmath>
#include <array>

#include "frame/bridge.h"
#include "frame/dimensions.h"
#include "frame/numbers.h"
#include "frame/results.h"
#include "frame/scoring.h"

namespace CommunicationFearScale {

constexpr char kTitle[] = "交流恐惧自陈量表";
constexpr std::array<int, 5> kForward = {1, 2, 3, 4, 5};
constexpr std::array<int, 5> kReverse = {5, 4, 3, 2, 1};

// Items 1 to 24 by subscale; +1 a forward item, -1 a reverse one.
constexpr int kItemsPerSubscale = 6;
constexpr int kBase = 18;
struct Subscale {
  const char* name;
  int signs[kItemsPerSubscale];
};
constexpr Subscale kSubscales[] = {
    {"小组分", {-1, +1, -1, +1, -1, +1}},
    {"会议分", {-1, +1, +1, -1, -1, +1}},
    {"二人分", {-1, +1, -1, +1, +1, -1}},
    {"公众分", {+1, -1, +1, -1, +1, -1}},
};

// Totals are whole numbers: 80 is the first one above 79.
constexpr std::array<frame::Band<double>, 3> kReadings = {{
    {80, "高度恐惧"},
    {52, "中度恐惧"},
    {-HUGE_VAL, "低度恐惧"},
}};

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  auto options = frame::firstOptionNames<5>(sheet->tmpl.get());
  if (!options) return std::nullopt;

  // Items after the 24th change nothing; an unmatched item counts 0 either way.
  std::array<int, std::size(kSubscales)> values{};
  double total = 0;
  std::size_t item = 0;
  for (std::size_t s = 0; s < values.size(); ++s) {
    int& value = values[s] = kBase;
    for (int sign : kSubscales[s].signs) {
      const frame::Answer& answer = sheet->answers.item(++item);
      value += sign * frame::optionPoints(answer, *options, sign > 0 ? kForward : kReverse);
    }
    total += value;
  }

  frame::Document document(std::move(sheet->tmpl));
  std::vector<frame::Result> results = {
      {"总分", frame::doubleToText(total)},
      {"解读", frame::band(total, kReadings)},
  };
  for (std::size_t s = 0; s < values.size(); ++s)
    results.push_back({kSubscales[s].name, frame::doubleToText(values[s])});
  frame::writeResults(document, results, 2);
  return document.print(kTitle);
}

}  // namespace CommunicationFearScale

JNIEXPORT jstring JNICALL Java_com_qelvo_psychological_scalesJNI_XScale_PRCAScale(
    JNIEnv* env, jobject, jstring answerList, jstring resultTemplate) {
  return frame::templateEntry(env, answerList, resultTemplate, CommunicationFearScale::scoreAnswers);
}
