// DISC test: an answer letter counts only where the template's answer
// entities confirm that letter for that question; a high count adds its
// style's description.
#include <array>

#include "descriptions.h"
#include "frame/core.h"
#include "frame/document.h"
#include "frame/numbers.h"

namespace BehaviourStyleScale {

constexpr char kTitle[] = "DISC性格测试题";
constexpr std::array<const char*, 4> kLetters = {"D", "I", "S", "C"};
constexpr std::array<const char*, 4> kTotals = {"D总分", "I总分", "S总分", "C总分"};
constexpr std::array<const char*, 4> kReadings = {"D解读", "I解读", "S解读", "C解读"};
constexpr std::array<const char*, 4> kDescriptions = {
    behaviour_style::kDominance, behaviour_style::kInfluence, behaviour_style::kSteadiness,
    behaviour_style::kCompliance};
constexpr int kDescribedAbove = 10;

// The item whose decimal text `questionNo` is exactly ("05" names none), or 0.
std::size_t itemNamed(const char* questionNo, std::size_t items) {
  if (!questionNo || *questionNo < '1' || *questionNo > '9') return 0;
  std::size_t n = 0;
  for (const char* c = questionNo; *c; ++c) {
    if (*c < '0' || *c > '9') return 0;
    n = n * 10 + static_cast<std::size_t>(*c - '0');
    if (n > items) return 0;
  }
  return n;
}

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  const cJSON* entities = frame::member(sheet->tmpl.get(), "answerEntities");
  if (!cJSON_IsArray(entities)) return std::nullopt;

  // One pass over the entities: each confirms one letter of one item, and a
  // pair listed twice counts twice.
  std::array<int, 4> counts{};
  for (const cJSON* entity = entities->child; entity; entity = entity->next) {
    const char* name = frame::text(entity, "name");
    int letter = frame::optionIndex(name, kLetters);
    std::size_t n = itemNamed(frame::text(entity, "questionNo"), sheet->answers.size());
    if (letter >= 0 && n > 0 && frame::same(sheet->answers.item(n).checkItems, name))
      ++counts[letter];
  }

  frame::Document document(std::move(sheet->tmpl));
  frame::Entry entry = document.entry();
  for (std::size_t i = 0; i < kLetters.size(); ++i)
    entry.add(kTotals[i], frame::intToText(counts[i]));
  for (std::size_t i = 0; i < kLetters.size(); ++i)
    if (counts[i] > kDescribedAbove) entry.add(kReadings[i], kDescriptions[i]);
  return document.print(kTitle);
}

}  // namespace BehaviourStyleScale
