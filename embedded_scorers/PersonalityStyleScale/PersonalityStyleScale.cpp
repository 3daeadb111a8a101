// Aptitude test: the template gives each item's options as one text in
// D, I, S, C order; where the answer stands among them picks the count.
#include <array>
#include <string_view>

#include "frame/core.h"
#include "frame/document.h"
#include "frame/numbers.h"

namespace PersonalityStyleScale {

constexpr char kTitle[] = "性向测试问卷";
constexpr std::array<const char*, 4> kTotals = {"D总分", "I总分", "S总分", "C总分"};
constexpr std::string_view kSeparator = "；";

// Adds the answer to the count of every option it equals. Empty pieces are
// no options, and the template's text is read, never cut.
void count(std::string_view options, const char* answer, std::array<int, 4>& counts) {
  std::size_t option = 0;
  while (option < counts.size() && !options.empty()) {
    std::size_t end = options.find(kSeparator);
    std::string_view piece = options.substr(0, end);
    options = end == std::string_view::npos ? std::string_view() : options.substr(end + kSeparator.size());
    if (piece.empty()) continue;
    if (piece == answer) ++counts[option];
    ++option;
  }
}

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  const cJSON* entities = frame::member(sheet->tmpl.get(), "scaleEntities");
  if (!cJSON_IsArray(entities)) return std::nullopt;

  std::array<int, 4> counts{};
  const cJSON* entity = entities->child;
  for (const frame::Answer& answer : sheet->answers) {
    if (!entity) break;
    const char* options = frame::text(entity, "checkItems");
    if (options && answer.checkItems) count(options, answer.checkItems, counts);
    entity = entity->next;
  }

  frame::Document document(std::move(sheet->tmpl));
  for (std::size_t i = 0; i < kTotals.size(); ++i)
    document.entry().add(kTotals[i], frame::intToText(counts[i]));
  return document.print(kTitle);
}

}  // namespace PersonalityStyleScale
