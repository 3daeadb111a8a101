// Alcohol use disorders identification: ten items, each against its own
// option positions; a total of 8 or more is read as positive.
#include <com_qelvo_psychological_scalesJNI_XScale.h>

#include "frame/bridge.h"
#include "frame/choices.h"
#include "frame/document.h"
#include "frame/numbers.h"

namespace AlcoholUseScale {

constexpr char kTitle[] = "酒精依赖疾患识别测验";

// Items 4 to 8 share positions 11 and 12 (and 13) with item 3; items 9 and 10
// share the 2-point position 42.
constexpr frame::Choice kItem1[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}};
constexpr frame::Choice kItem2[] = {{6, 1}, {7, 2}, {8, 3}, {9, 4}};
constexpr frame::Choice kItem3[] = {{11, 1}, {12, 2}, {13, 3}, {14, 4}};
constexpr frame::Choice kItems4To5[] = {{11, 1}, {12, 2}, {13, 3}, {19, 4}};
constexpr frame::Choice kItems6To8[] = {{11, 1}, {12, 2}, {28, 3}, {19, 4}};
constexpr frame::Choice kItem9[] = {{41, 1}, {42, 2}};
constexpr frame::Choice kItem10[] = {{44, 1}, {42, 2}};

// Items 11 and later are not scored.
constexpr std::array<frame::Row, 10> kItems = {
    frame::row(kItem1),     frame::row(kItem2),     frame::row(kItem3),     frame::row(kItems4To5),
    frame::row(kItems4To5), frame::row(kItems6To8), frame::row(kItems6To8), frame::row(kItems6To8),
    frame::row(kItem9),     frame::row(kItem10),
};

constexpr int kPositiveFrom = 8;
constexpr char kPositive[] = "酒精依赖阳性患者";

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  auto names = frame::rowOptionNames(sheet->tmpl.get(), kItems);
  if (!names) return std::nullopt;
  int total = frame::rowTotal(sheet->answers, kItems, *names);

  frame::Document document(std::move(sheet->tmpl));
  frame::ResultMap first;
  document.put(first, "总分", frame::intToText(total));
  cJSON* entry = document.addEntry(first);
  if (total >= kPositiveFrom) document.write(entry, "解读", kPositive);
  return document.print(kTitle);
}

}  // namespace AlcoholUseScale

JNIEXPORT jstring JNICALL Java_com_qelvo_psychological_scalesJNI_XScale_AUDITScale(
    JNIEnv* env, jobject, jstring answerList, jstring resultTemplate) {
  return frame::templateEntry(env, answerList, resultTemplate, AlcoholUseScale::scoreAnswers);
}
