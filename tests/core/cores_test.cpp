// Every scoring core without a JVM: its example, unusable arguments and hostile
// input. Built once more with ASan and UBSan, this is the leak and memory check.
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "cores.h"
#include "examples.h"
#include "frame/core.h"

namespace {

using examples::compact;
using examples::edited;
using examples::example;

// A null list is treated as empty. The callback may change an answer's members but must not free
// the answer, because its next pointer is read afterwards.
void forEachAnswer(cJSON* answers, const std::function<void(cJSON*)>& each) {
  for (cJSON* item = answers ? answers->child : nullptr; item; item = item->next) each(item);
}

// Calls the maker once per answer, since each answer owns the node put into it; a shared node
// would be freed more than once.
void replaceCheckItems(cJSON* answers, cJSON* (*make)()) {
  forEachAnswer(answers, [&](cJSON* item) { cJSON_ReplaceItemInObjectCaseSensitive(item, "checkItems", make()); });
}

// Finds the options by position, as the third member whatever its key. The result is null when the
// template has fewer than three members.
cJSON* optionList(cJSON* tmpl) {
  cJSON* item = tmpl->child;
  for (int i = 0; item && i < 2; ++i) item = item->next;
  return item;
}

// The reply, with what the scorer throws as a failure of the test: the host's
// boundary would hide it behind the error reply. Only running out of memory
// may end in that reply.
std::string checked(frame::Scorer scorer, const char* answers, const char* tmpl) {
  // The memory handler has to come first: bad_alloc derives from std::exception, so the next
  // handler would otherwise catch it and fail the test.
  try {
    return frame::reply(scorer, answers, tmpl);
  } catch (const std::bad_alloc&) {
    return frame::kErrorReply;
  } catch (const std::exception& e) {
    ADD_FAILURE() << "the scorer threw: " << e.what();
  } catch (...) {
    ADD_FAILURE() << "the scorer threw";
  }
  // ADD_FAILURE doesn't leave the function, so control arrives here. This text doesn't start like
  // a JSON reply, so a caller's own check doesn't accept it as one.
  return "(thrown)";
}

class Core : public testing::TestWithParam<cores::Core> {
 protected:
  // Passing C strings ends the input at the first raw nul byte, so a nul inside a JSON value has
  // to be written as an escape.
  std::string reply(const std::string& answers, const std::string& tmpl) const {
    return checked(GetParam().score, answers.c_str(), tmpl.c_str());
  }
  std::string answers() const { return example(GetParam().name, "answers.json"); }
  std::string tmpl() const { return example(GetParam().name, "template.json"); }

  // Checks the shape and not the scores: either the error reply or text opening like a printed
  // object will do. The message is cut to 200 bytes because replies can be huge.
  void expectReply(const std::string& answers, const std::string& tmpl, const char* what) const {
    std::string text = reply(answers, tmpl);
    EXPECT_TRUE(text == frame::kErrorReply || text.rfind("{\n", 0) == 0) << what << ": " << text.substr(0, 200);
  }
};

TEST_P(Core, RepliesToItsExampleAsExpected) {
  EXPECT_EQ(reply(answers(), tmpl()), example(GetParam().name, "expected.json"));
}

TEST_P(Core, UnusableArgumentsGiveTheErrorReply) {
  const std::string a = answers(), t = tmpl();
  // Null goes straight to the checked call, as the fixture's helper takes std::string, which can't
  // hold a null pointer.
  EXPECT_EQ(checked(GetParam().score, nullptr, t.c_str()), frame::kErrorReply);
  EXPECT_EQ(checked(GetParam().score, a.c_str(), nullptr), frame::kErrorReply);
  // Covers empty text, broken JSON, valid JSON of the wrong top-level type, the two arguments
  // swapped, and nesting beyond cJSON's default limit of 1000.
  const std::pair<std::string, std::string> rows[] = {
      {"", t}, {a, ""}, {"[", t}, {a, "{"}, {"{}", t}, {a, "[]"}, {t, a}, {"\"x\"", t}, {a, "3"},
      {a, std::string(1001, '[')}, {std::string(100000, '['), t},
  };
  for (const auto& [answerList, resultTemplate] : rows)
    EXPECT_EQ(reply(answerList, resultTemplate), frame::kErrorReply) << answerList.substr(0, 80) << " | "
                                                                     << resultTemplate.substr(0, 80);
}

TEST_P(Core, HostileAnswersGiveAReply) {
  const std::string a = answers(), t = tmpl();
  std::string many = "[";
  cJSON* parsed = cJSON_Parse(a.c_str());
  // The text is copied out before the tree is deleted below. An example without a first answer
  // falls back to an empty object.
  std::string first = parsed && parsed->child ? compact(parsed->child) : "{}";
  cJSON_Delete(parsed);
  for (int i = 0; i < 100000; ++i) many += (i ? "," : "") + first;
  many += "]";
  const std::pair<const char*, std::string> rows[] = {
      {"empty list", "[]"},
      {"100000 answers", many},
      {"numbers", edited(a, [](cJSON* x) { replaceCheckItems(x, [] { return cJSON_CreateNumber(1e308); }); })},
      {"objects", edited(a, [](cJSON* x) { replaceCheckItems(x, [] { return cJSON_CreateObject(); }); })},
      {"nulls", edited(a, [](cJSON* x) { replaceCheckItems(x, [] { return cJSON_CreateNull(); }); })},
      {"arrays", edited(a, [](cJSON* x) { replaceCheckItems(x, [] { return cJSON_CreateArray(); }); })},
      {"scalars", "[1,\"是\",null,true,[],-1e308,123456789012345678901234567890]"},
      {"no members", "[{},{},{},{},{},{},{},{},{},{}]"},
      {"nul and astral", edited(a, [](cJSON* x) { replaceCheckItems(x, [] { return cJSON_CreateString("a\xF0\x9F\x98\x80"); }); })},
      {"escaped nul", "[{\"checkItems\":\"\\u0000是\",\"scoreDirection\":\"1\\u0000\"}]"},
      {"lone surrogate", "[{\"checkItems\":\"\\ud800\"}]"},
      {"duplicate and case keys", "[{\"checkItems\":\"是\",\"checkItems\":\"否\",\"CHECKITEMS\":1,\"scoredirection\":\"0\"}]"},
      {"directions", "[{\"checkItems\":\"是\",\"scoreDirection\":2},{\"checkItems\":\"是\",\"scoreDirection\":\"\"}]"},
      {"deep answer", "[" + std::string(998, '[') + std::string(998, ']') + "]"},
  };
  for (const auto& [what, answerList] : rows) expectReply(answerList, t, what);
}

TEST_P(Core, HostileTemplatesGiveAReply) {
  const std::string a = answers(), t = tmpl();
  auto cutOptions = [](int keep) {
    // Captures by value because the returned lambda outlives this call. Deleting at the index to
    // keep removes the tail, so keeping 2 leaves the first two options.
    return [keep](cJSON* x) {
      cJSON* list = optionList(x);
      while (cJSON_GetArraySize(list) > keep) cJSON_DeleteItemFromArray(list, keep);
    };
  };
  auto addMember = [](const char* key, cJSON* (*make)()) {
    return [key, make](cJSON* x) { cJSON_AddItemToObject(x, key, make()); };
  };
  // With the object around them, these 996 arrays make 997 levels, still under cJSON's default
  // limit of 1000.
  std::string deep = std::string(996, '[') + std::string(996, ']');
  std::string big = t;
  // The padding of 10,485,760 bytes becomes the first member and moves the others one place on, so
  // the third place now holds the former second member.
  big.insert(big.find('{') + 1, "\"padding\":\"" + std::string(10 << 20, 'x') + "\",");
  const std::pair<const char*, std::string> rows[] = {
      {"no options", edited(t, cutOptions(0))},
      {"one option", edited(t, cutOptions(1))},
      {"two options", edited(t, cutOptions(2))},
      {"options not an array", edited(t, [](cJSON* x) { cJSON_ReplaceItemViaPointer(x, optionList(x), cJSON_CreateObject()); })},
      {"options of strings", edited(t, [](cJSON* x) {
         cJSON* list = optionList(x);
         for (cJSON* o = list ? list->child : nullptr; o; o = o->next) cJSON_ReplaceItemInObjectCaseSensitive(o, "name", cJSON_CreateNumber(3));
       })},
      {"big numbers", edited(t, addMember("n", [] { return cJSON_CreateNumber(-1e308); }))},
      {"entities wrong type", edited(t, [](cJSON* x) {
         // New members are appended at the end, so the option list keeps its third place.
         cJSON_AddItemToObject(x, "answerEntities", cJSON_CreateString("x"));
         cJSON_AddItemToObject(x, "scaleEntities", cJSON_CreateNumber(1));
       })},
      {"only two members", "{\"a\":1,\"b\":2}"},
      {"nested as deep as allowed", "{\"a\":1,\"b\":2,\"c\":" + deep + "}"},
      {"10 MB", big},
  };
  // The empty answer list repeats each template with nothing to score, so the reply then rests on
  // the template handling alone.
  for (const auto& [what, resultTemplate] : rows) {
    expectReply(a, resultTemplate, what);
    expectReply("[]", resultTemplate, what);
  }
}

// A deliverable left out of the build would otherwise leave every test green.
TEST(Cores, AllThirtyEightAreBuilt) { EXPECT_EQ(cores::all().size(), 38u); }

// GoogleTest requires these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, Core, testing::ValuesIn(cores::all()),
                         [](const testing::TestParamInfo<cores::Core>& info) { return info.param.name; });

}  // namespace
