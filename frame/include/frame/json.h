#pragma once
// Reading the two argument documents.
#include <cjson/cJSON.h>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace frame {

struct TreeDeleter {
  void operator()(cJSON* item) const { cJSON_Delete(item); }
};
using Tree = std::unique_ptr<cJSON, TreeDeleter>;

// Text after the first complete value is ignored.
Tree parse(const char* text);

// Throws std::bad_alloc when cJSON could not allocate.
Tree checked(cJSON* item);

// First member whose key equals `key` with ASCII case folded; null if none.
const cJSON* member(const cJSON* object, const char* key);

// The string value of a member, or null when the item is no object or the
// member is missing or no string: such a text matches nothing.
const char* text(const cJSON* object, const char* key);

bool same(const char* a, const char* b);  // byte for byte; null equals nothing

// Index of the first text equal to `answer`, or -1.
int optionIndex(const char* answer, const char* const* texts, std::size_t count);
template <std::size_t N>
int optionIndex(const char* answer, const std::array<const char*, N>& texts) {
  return optionIndex(answer, texts.data(), N);
}

// One answer of the sheet; texts are null when absent or not strings.
struct Answer {
  const char* checkItems = nullptr;
  const char* scoreDirection = nullptr;
  bool forward() const { return same(scoreDirection, "1"); }
  bool reverse() const { return same(scoreDirection, "0"); }
};

// The answer list, item n (from 1) at position n - 1.
class Answers {
 public:
  explicit Answers(const cJSON* list);
  std::size_t size() const { return answers_.size(); }
  // Items past the end read as an answer that matches nothing.
  const Answer& item(std::size_t n) const {
    static constexpr Answer kNone{};
    return n >= 1 && n <= answers_.size() ? answers_[n - 1] : kNone;
  }
  auto begin() const { return answers_.begin(); }
  auto end() const { return answers_.end(); }

 private:
  std::vector<Answer> answers_;
};

// The template's option list: its member at position 2, whatever its key.
const cJSON* optionList(const cJSON* tmpl);

// The `name` texts of the option positions a scorer reads, or nothing when
// the list is missing, too short, or a read option has no string `name`.
std::optional<std::vector<const char*>> optionNames(const cJSON* tmpl,
                                                    const int* positions, std::size_t count);
template <std::size_t N>
std::optional<std::array<const char*, N>> optionNames(const cJSON* tmpl,
                                                      const std::array<int, N>& positions) {
  auto names = optionNames(tmpl, positions.data(), N);
  if (!names) return std::nullopt;
  std::array<const char*, N> result{};
  for (std::size_t i = 0; i < N; ++i) result[i] = (*names)[i];
  return result;
}
// Options 0 to N - 1.
template <std::size_t N>
std::optional<std::array<const char*, N>> firstOptionNames(const cJSON* tmpl) {
  std::array<int, N> positions{};
  for (std::size_t i = 0; i < N; ++i) positions[i] = static_cast<int>(i);
  return optionNames(tmpl, positions);
}

// Both arguments parsed: an answer array and a template object.
struct Sheet {
  Tree answerTree;
  Tree tmpl;
  Answers answers;
};
std::optional<Sheet> parseSheet(const char* answerList, const char* resultTemplate);
// The same for an answer list already parsed (null when it did not parse).
std::optional<Sheet> parseSheet(Tree answerTree, const char* resultTemplate);

}  // namespace frame
