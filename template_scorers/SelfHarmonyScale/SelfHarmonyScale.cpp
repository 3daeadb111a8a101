// Self-consistency and congruence: three dimension sums; the flexibility
// items count forward in their own sum and reversed in the total.
#include <com_qelvo_psychological_scalesJNI_XScale.h>

#include <algorithm>

#include "frame/bridge.h"
#include "frame/document.h"
#include "frame/numbers.h"
#include "frame/scoring.h"

namespace SelfHarmonyScale {

constexpr char kTitle[] = "自我和谐量表";

constexpr std::array<int, 5> kForward = {1, 2, 3, 4, 5};
constexpr std::array<int, 5> kReverse = {5, 4, 3, 2, 1};

// Every item in neither list, items past 35 included, is a discord item.
constexpr std::array<std::size_t, 7> kRigidityItems = {6, 9, 13, 20, 25, 26, 34};
constexpr std::array<std::size_t, 12> kFlexibilityItems = {2, 3, 5, 8, 11, 16, 18, 22, 24, 30, 32, 35};

constexpr std::array<frame::Band<int>, 3> kBands = {{
    {76, "自我和谐程度高"},
    {75, "自我和谐程度中"},
    {0, "自我和谐程度低"},
}};

template <std::size_t N>
bool among(std::size_t n, const std::array<std::size_t, N>& items) {
  return std::find(items.begin(), items.end(), n) != items.end();
}

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  auto options = frame::firstOptionNames<5>(sheet->tmpl.get());
  if (!options) return std::nullopt;
  int discord = 0, flexibility = 0, reversedFlexibility = 0, rigidity = 0;
  std::size_t n = 0;
  for (const frame::Answer& answer : sheet->answers) {
    ++n;
    int k = frame::optionIndex(answer.checkItems, *options);
    if (k < 0) continue;
    if (among(n, kRigidityItems)) {
      rigidity += kForward[k];
    } else if (among(n, kFlexibilityItems)) {
      flexibility += kForward[k];
      reversedFlexibility += kReverse[k];
    } else {
      discord += kForward[k];
    }
  }
  int total = discord + rigidity + reversedFlexibility;

  frame::Document document(std::move(sheet->tmpl));
  frame::ResultMap first;
  document.put(first, "总分", frame::intToText(total));
  document.put(first, "解读", frame::band(total, kBands));
  cJSON* entry = document.addEntry(first);
  document.write(entry, "自我与经验的不和谐分", frame::intToText(discord));
  document.write(entry, "自我的灵活性分", frame::intToText(flexibility));
  document.write(entry, "自我的刻板性分", frame::intToText(rigidity));
  return document.print(kTitle);
}

}  // namespace SelfHarmonyScale

JNIEXPORT jstring JNICALL Java_com_qelvo_psychological_scalesJNI_XScale_SCCSScale(
    JNIEnv* env, jobject, jstring answerList, jstring resultTemplate) {
  return frame::templateEntry(env, answerList, resultTemplate, SelfHarmonyScale::scoreAnswers);
}
