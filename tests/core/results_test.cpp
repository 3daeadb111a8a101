// Where the results of a reply go: every result into its entry and onto the
// end of the template, so that resultJson reads as the template's own members,
// then the results for the template alone, then the members of every entry of
// resultMapList in order. The results for the template alone are guidance
// texts for the reader; they come before every other result, and kTemplateOnly
// names them.
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cores.h"
#include "examples.h"
#include "frame/core.h"

namespace {

const std::map<std::string, std::vector<std::string>> kTemplateOnly = {
    {"ChildTemperamentScale", {"测试结果指导", "解读"}},
    {"CandourScale", {"测试结果指导"}},
    {"ApprovalNeedScale", {"测试结果指导"}},
    {"SocialDesirabilityScale", {"测试结果指导"}},
    {"DefensivenessScale", {"测试结果指导"}},
};

using examples::compact;
using examples::edited;
using examples::example;

using frame::Tree;

// "key=value" of each member, the value as compact JSON.
using Members = std::vector<std::string>;
void append(Members& out, const cJSON* object) {
  for (const cJSON* m = object ? object->child : nullptr; m; m = m->next)
    out.push_back(std::string(m->string) + "=" + compact(m));
}

struct Sheet {
  const char* what;
  std::string answers;
  std::string tmpl;
};

// The bundled example and edge sheets that every core scores (none of them
// voids a DefensivenessScale sheet: see the exceptions below).
std::vector<Sheet> sheets(const std::string& name) {
  const std::string a = example(name, "answers.json"), t = example(name, "template.json");
  auto unmatched = [](cJSON* list) {
    for (cJSON* item = list->child; item; item = item->next)
      cJSON_ReplaceItemInObjectCaseSensitive(item, "checkItems", cJSON_CreateString("-"));
  };
  auto longer = [](cJSON* list) {
    for (int i = 0; i < 10; ++i) cJSON_AddItemToArray(list, cJSON_Parse(R"({"checkItems":"-","scoreDirection":"1"})"));
  };
  auto resultNamesOwned = [](cJSON* tmpl) {
    cJSON_AddItemToObject(tmpl, "总分", cJSON_CreateString("own"));
    cJSON_AddItemToObject(tmpl, "解读", cJSON_CreateNumber(2.5));
  };
  return {
      {"example", a, t},
      {"empty list", "[]", t},
      {"no answer matching an option", edited(a, unmatched), t},
      {"ten answers more", edited(a, longer), t},
      {"a template holding result names", a, edited(t, resultNamesOwned)},
  };
}

class ResultsAppended : public testing::TestWithParam<cores::Core> {};

TEST_P(ResultsAppended, TemplateOwnMembersThenTemplateOnlyResultsThenEveryEntry) {
  const std::string& name = GetParam().name;
  auto only = kTemplateOnly.find(name);
  for (const Sheet& sheet : sheets(name)) {
    std::string text = frame::reply(GetParam().score, sheet.answers.c_str(), sheet.tmpl.c_str());
    Tree reply(cJSON_Parse(text.c_str()));
    const cJSON* entries = cJSON_GetObjectItemCaseSensitive(reply.get(), "resultMapList");
    const cJSON* resultJson = cJSON_GetObjectItemCaseSensitive(reply.get(), "resultJson");
    ASSERT_TRUE(cJSON_IsArray(entries) && cJSON_IsObject(resultJson)) << sheet.what << ": " << text.substr(0, 200);
    ASSERT_GT(cJSON_GetArraySize(entries), 0) << sheet.what;

    Tree tmpl(cJSON_Parse(sheet.tmpl.c_str()));
    Members expected;
    append(expected, tmpl.get());
    std::size_t own = expected.size();
    std::size_t templateOnly = only == kTemplateOnly.end() ? 0 : only->second.size();
    for (const cJSON* entry = entries->child; entry; entry = entry->next) append(expected, entry);
    Members actual;
    append(actual, resultJson);

    ASSERT_EQ(actual.size(), expected.size() + templateOnly) << sheet.what;
    for (std::size_t i = 0; i < templateOnly; ++i) {
      const std::string& member = actual[own + i];
      EXPECT_EQ(member.substr(0, member.find('=')), only->second[i]) << sheet.what;
    }
    actual.erase(actual.begin() + own, actual.begin() + own + templateOnly);
    EXPECT_EQ(actual, expected) << sheet.what;
  }
}

INSTANTIATE_TEST_SUITE_P(All, ResultsAppended, testing::ValuesIn(cores::all()),
                         [](const testing::TestParamInfo<cores::Core>& info) { return info.param.name; });

frame::Scorer core(const std::string& name) {
  for (const cores::Core& c : cores::all())
    if (c.name == name) return c.score;
  return nullptr;
}

std::string answers(std::size_t count, const std::function<std::string(std::size_t)>& checkItems) {
  std::string list = "[";
  for (std::size_t n = 1; n <= count; ++n)
    list += (n > 1 ? "," : "") + std::string("{\"checkItems\":\"") + checkItems(n) + "\",\"scoreDirection\":\"1\"}";
  return list + "]";
}

// Two replies outside the rule.
TEST(ResultsAppended, ExceptTheAlienationReplacementAndTheVoidDefensivenessSheet) {
  // Items 8 and 45 answered differently: one object in place of the document.
  frame::Scorer alienation = core("AlienationScale");
  ASSERT_TRUE(alienation);
  std::string differing = answers(52, [](std::size_t n) { return n == 45 ? "完全符合" : "完全不符合"; });
  EXPECT_EQ(frame::score(alienation, differing.c_str(), example("AlienationScale", "template.json").c_str()),
            "{\n\t\"测试结果指导\":\t\"请认真按照实际情况如实回答\"\n}");

  // Sixteen keyed answers void the sheet: its one result, and no guidance.
  frame::Scorer defensiveness = core("DefensivenessScale");
  ASSERT_TRUE(defensiveness);
  const std::string tmpl = example("DefensivenessScale", "template.json");
  Tree parsed(cJSON_Parse(tmpl.c_str()));
  const cJSON* options = cJSON_GetArrayItem(parsed.get(), 2);
  std::string keyed = cJSON_GetObjectItemCaseSensitive(cJSON_GetArrayItem(options, 1), "name")->valuestring;
  std::string sixteen = answers(16, [&](std::size_t) { return keyed; });
  Tree reply(cJSON_Parse(frame::score(defensiveness, sixteen.c_str(), tmpl.c_str()).c_str()));
  Members expected, actual;
  append(expected, parsed.get());
  expected.push_back("提示=\"MMPI答卷无效\"");
  append(actual, cJSON_GetObjectItemCaseSensitive(reply.get(), "resultJson"));
  EXPECT_EQ(actual, expected);
  Members entry;
  append(entry, cJSON_GetArrayItem(cJSON_GetObjectItemCaseSensitive(reply.get(), "resultMapList"), 0));
  EXPECT_EQ(entry, Members{"提示=\"MMPI答卷无效\""});
}

}  // namespace
