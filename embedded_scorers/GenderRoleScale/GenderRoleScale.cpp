// Preschool activity inventory: feminine items against all the others, the
// total a linear score of their difference.
#include <com_qelvo_psychological_scalesJNI_XScale.h>

#include <algorithm>
#include <array>

#include "frame/bridge.h"
#include "frame/document.h"
#include "frame/numbers.h"

namespace GenderRoleScale {

constexpr char kTitle[] = "学龄前儿童活动调查表";
constexpr std::array<const char*, 5> kOptions = {"没有", "很少", "有时有", "常有", "很常见"};
constexpr std::array<int, 5> kPoints = {1, 2, 3, 4, 5};
// Every other item, past the sheet's 24 too, is masculine.
constexpr std::array<std::size_t, 8> kFeminineItems = {2, 4, 7, 8, 9, 10, 16, 18};
constexpr double kSlope = 1.1;
constexpr double kOffset = 48.25;

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  int masculine = 0;
  int feminine = 0;
  std::size_t n = 0;
  for (const frame::Answer& answer : sheet->answers) {
    int k = frame::optionIndex(answer.checkItems, kOptions);
    bool isFeminine = std::find(kFeminineItems.begin(), kFeminineItems.end(), ++n) != kFeminineItems.end();
    if (k >= 0) (isFeminine ? feminine : masculine) += kPoints[k];
  }
  double total = static_cast<double>(masculine - feminine) * kSlope + kOffset;

  frame::Document document(std::move(sheet->tmpl));
  cJSON* entry = document.addEntry();
  document.write(entry, "总分", frame::dblToText(total));
  document.write(entry, "男性化总分", frame::dblToText(masculine));
  document.write(entry, "女性化总分", frame::dblToText(feminine));
  return document.print(kTitle);
}

}  // namespace GenderRoleScale

JNIEXPORT jstring JNICALL Java_com_qelvo_psychological_scalesJNI_XScale_GenderRoleScale(
    JNIEnv* env, jobject, jstring answerList, jstring resultTemplate) {
  return frame::scaleEntry(env, answerList, resultTemplate, GenderRoleScale::scoreAnswers);
}
