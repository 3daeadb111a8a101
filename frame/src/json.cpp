/*
 * Reads the answer list and the template from cJSON trees. parseSheet parses both, checks their
 * outer types and collects the answers; optionNames resolves option positions of the template to
 * texts. The texts are pointers into the trees, not copies, so they are valid only while the tree
 * they came from lives.
 */
#include "frame/json.h"

#include <cstring>
#include <new>

namespace frame {
namespace {

// Folds ASCII letters only; all other bytes must match exactly.
unsigned char folded(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

bool sameKey(const char* a, const char* b) {
  // Most keys differ at once, and most that match are spelt alike.
  if (folded(*a) != folded(*b)) return false;
  if (std::strcmp(a, b) == 0) return true;
  for (;; ++a, ++b) {
    if (folded(*a) != folded(*b)) return false;
    // The folded characters are equal here, so a zero byte in one key means that both end
    // together.
    if (*a == '\0') return true;
  }
}

// Sized before filling: growing the answers step by step leaves a trail of freed
// blocks that slows the allocator for the rest of the call.
std::size_t childCount(const cJSON* container) {
  std::size_t count = 0;
  for (const cJSON* item = container->child; item; item = item->next) ++count;
  return count;
}

}  // namespace

Tree parse(const char* text) { return Tree(text ? cJSON_Parse(text) : nullptr); }

Tree checked(cJSON* item) {
  if (!item) throw std::bad_alloc();
  return Tree(item);
}

// With several matching keys the first in document order wins, as keys differing only in ASCII
// case count as equal.
const cJSON* member(const cJSON* object, const char* key) {
  if (!cJSON_IsObject(object)) return nullptr;
  for (const cJSON* item = object->child; item; item = item->next)
    if (item->string && sameKey(item->string, key)) return item;
  return nullptr;
}

const char* text(const cJSON* object, const char* key) {
  const cJSON* item = member(object, key);
  return cJSON_IsString(item) ? item->valuestring : nullptr;
}

// Null equals nothing, not even another null, so a missing answer never matches a missing option.
bool same(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

int optionIndex(const char* answer, const char* const* texts, std::size_t count) {
  if (!answer) return -1;
  for (std::size_t i = 0; i < count; ++i)
    if (same(answer, texts[i])) return static_cast<int>(i);
  return -1;
}

Answers::Answers(const cJSON* list) {
  if (!cJSON_IsArray(list)) return;
  answers_.reserve(childCount(list));
  // An item without these string members still makes an Answer, with null in their place.
  for (const cJSON* item = list->child; item; item = item->next)
    answers_.push_back(Answer{text(item, "checkItems"), text(item, "scoreDirection")});
}

// The list is found by place, not by key: it is the template's third member. With fewer members
// `item` ends null and the result is null.
const cJSON* optionList(const cJSON* tmpl) {
  if (!cJSON_IsObject(tmpl)) return nullptr;
  const cJSON* item = tmpl->child;
  for (int i = 0; item && i < 2; ++i) item = item->next;
  return cJSON_IsArray(item) ? item : nullptr;
}

std::optional<std::vector<const char*>> optionNames(const cJSON* tmpl, const int* positions,
                                                    std::size_t count) {
  const cJSON* list = optionList(tmpl);
  if (!list) return std::nullopt;
  // Only options up to the highest wanted position are collected. For positions 4 and 1 the walk
  // stops after five options; a list of four fails the range check below.
  int highest = -1;
  for (std::size_t i = 0; i < count; ++i)
    if (positions[i] > highest) highest = positions[i];
  std::vector<const cJSON*> options;
  for (const cJSON* item = list->child; item && static_cast<int>(options.size()) <= highest;
       item = item->next)
    options.push_back(item);
  std::vector<const char*> names(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (positions[i] < 0 || positions[i] >= static_cast<int>(options.size())) return std::nullopt;
    names[i] = text(options[positions[i]], "name");
    // One unusable position voids the whole result, so callers never get a partly filled list.
    if (!names[i]) return std::nullopt;
  }
  return names;
}

std::optional<Sheet> parseSheet(const char* answerList, const char* resultTemplate) {
  return parseSheet(parse(answerList), resultTemplate);
}

std::optional<Sheet> parseSheet(Tree answers, const char* resultTemplate) {
  if (!cJSON_IsArray(answers.get())) return std::nullopt;
  Tree tmpl = parse(resultTemplate);
  if (!cJSON_IsObject(tmpl.get())) return std::nullopt;
  // Read before the tree is moved into the Sheet. The move hands over the same nodes, so the
  // pointers in `read` stay valid.
  Answers read(answers.get());
  return Sheet{std::move(answers), std::move(tmpl), std::move(read)};
}

}  // namespace frame
