/*
 * Pins the printed reply byte for byte, and the rules by which results reach it. A Document takes
 * over a parsed template; results added through it land both in an entry of resultMapList and at
 * the end of resultJson, which is the template itself. Some tests compare the raw text, while
 * others parse the reply again through written and compare only names, texts and order.
 */
#include "frame/document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/json.h"

namespace {

std::string reprinted(const char* json) { return frame::print(frame::parse(json).get()); }

TEST(Print, WorkedExampleMatchesByteForByte) {
  frame::Document document(frame::parse(R"({"a":"x","b":1,"options":[{"name":"是"},{"name":"否"}]})"));
  document.entry().add("总分", "5").add("解读", "有高度风险患有OSA");
  EXPECT_EQ(document.print("STOP - Bang量表"),
            "{\n"
            "\t\"resultMapList\":\t[{\n"
            "\t\t\t\"总分\":\t\"5\",\n"
            "\t\t\t\"解读\":\t\"有高度风险患有OSA\"\n"
            "\t\t}],\n"
            "\t\"scaleName\":\t\"STOP - Bang量表\",\n"
            "\t\"resultJson\":\t{\n"
            "\t\t\"a\":\t\"x\",\n"
            "\t\t\"b\":\t1,\n"
            "\t\t\"options\":\t[{\n"
            "\t\t\t\t\"name\":\t\"是\"\n"
            "\t\t\t}, {\n"
            "\t\t\t\t\"name\":\t\"否\"\n"
            "\t\t\t}],\n"
            "\t\t\"总分\":\t\"5\",\n"
            "\t\t\"解读\":\t\"有高度风险患有OSA\"\n"
            "\t}\n"
            "}");
}

TEST(Print, EmptyResultEntryClosesOneTabLess) {
  frame::Document document(frame::parse(R"({"x":[]})"));
  // An entry with members closes after two tabs, as in the worked example above; this empty one
  // closes after one.
  document.entry();
  EXPECT_EQ(document.print("t"),
            "{\n\t\"resultMapList\":\t[{\n\t}],\n\t\"scaleName\":\t\"t\",\n"
            "\t\"resultJson\":\t{\n\t\t\"x\":\t[]\n\t}\n}");
  EXPECT_EQ(reprinted("{}"), "{\n}");
  // The same rule one level up: the inner object is empty, so its brace has no tab, where a filled
  // one would have one.
  EXPECT_EQ(reprinted(R"({"a":{}})"), "{\n\t\"a\":\t{\n}\n}");
  EXPECT_EQ(reprinted(R"({"a":{"b":{}}})"), "{\n\t\"a\":\t{\n\t\t\"b\":\t{\n\t}\n\t}\n}");
}

TEST(Print, NumbersTakeTheHostsForms) {
  // Whole values print as plain digits up to 1e59 and turn to exponent form at 1e60. Fractions get
  // six decimals, or an exponent when very small or large. A value that overflows a double, such
  // as 1e999, prints as null.
  const struct {
    const char* in;
    const char* out;
  } rows[] = {
      {"3", "3"}, {"-12", "-12"}, {"2.5", "2.500000"}, {"-0.1", "-0.100000"},
      {"10000000000", "10000000000"}, {"10000000000.5", "1.000000e+10"}, {"0.0000001", "1.000000e-07"},
      {"1e-16", "0"}, {"-0", "0"}, {"1e308", "1.000000e+308"}, {"-1e308", "-1.000000e+308"},
      {"123456789012345678901234567890", "123456789012345677877719597056"}, {"2147483648", "2147483648"},
      {"-2147483648", "-2147483648"}, {"1e59", "99999999999999997168788049560464200849936328366177157906432"},
      {"1e60", "1.000000e+60"}, {"1e999", "null"}, {"-1e999", "null"},
  };
  for (const auto& row : rows) EXPECT_EQ(reprinted((std::string("[") + row.in + "]").c_str()),
                                         std::string("[") + row.out + "]") << row.in;
}

TEST(Print, EscapesControlBytesOnly) {
  EXPECT_EQ(reprinted(R"(["a\"b\\c\/d\b\f\n\r\t\u0001\u001f\u007f中\u4e2d"])"),
            "[\"a\\\"b\\\\c/d\\b\\f\\n\\r\\t\\u0001\\u001f\x7f中中\"]");
  EXPECT_EQ(reprinted(R"({"k\ty":true,"n":null,"f":false})"),
            "{\n\t\"k\\ty\":\ttrue,\n\t\"n\":\tnull,\n\t\"f\":\tfalse\n}");
}

TEST(Print, ArraysJoinWithCommaAndSpace) {
  EXPECT_EQ(reprinted(R"([1,[2,[]],{"a":1}])"), "[1, [2, []], {\n\t\t\"a\":\t1\n\t}]");
}

TEST(Print, SurvivesTheDeepestNestingTheParserAccepts) {
  // 999 levels must pass through both parser and printer, while the 100000 levels below must give
  // an empty tree instead of exhausting the stack.
  std::string deep = std::string(999, '[') + std::string(999, ']');
  frame::Tree tree = frame::parse(deep.c_str());
  ASSERT_TRUE(tree);
  EXPECT_EQ(frame::print(tree.get()), deep);
  std::string deeper = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_FALSE(frame::parse(deeper.c_str()));
}

TEST(Document, AppendingNeverReplacesATemplateMember) {
  frame::Document document(frame::parse(R"({"总分":"old","b":1,"o":[]})"));
  document.entry().add("总分", "7");
  std::string printed = document.print("t");
  // The name 总分 then stands twice in resultJson: the template's "old" keeps its place and the new
  // "7" goes to the end.
  EXPECT_NE(printed.find("\t\t\"总分\":\t\"old\",\n\t\t\"b\":\t1,\n\t\t\"o\":\t[],\n\t\t\"总分\":\t\"7\"\n"),
            std::string::npos)
      << printed;
}

// "name=text" lines of an object's members, in order.
std::vector<std::string> members(const cJSON* object) {
  std::vector<std::string> out;
  // Numbers and nested values have no valuestring, so templates read through this helper hold
  // string members only.
  for (const cJSON* m = object->child; m; m = m->next) out.push_back(std::string(m->string) + "=" + m->valuestring);
  return out;
}

struct Written {
  std::vector<std::string> entry;
  std::vector<std::string> tmpl;
};

Written written(const std::string& reply) {
  // The tree dies on return, which is fine because members copies names and texts into strings.
  frame::Tree document = frame::parse(reply.c_str());
  return {members(cJSON_GetArrayItem(frame::member(document.get(), "resultMapList"), 0)),
          members(frame::member(document.get(), "resultJson"))};
}

TEST(Document, FirstResultsLeadTheEntryInByteOrderTheTemplateKeepsTheOrderMade) {
  frame::Document document(frame::parse(R"({"总分":"own"})"));
  document.entry({{"抑郁程度", "a"}, {"总分", "b"}, {"抑郁程度", "c"}}).add("z", "d").add("信任度", "高");
  Written w = written(document.print("t"));
  // Only the list given to entry is sorted and loses its repeated name. z and 信任度 are added later
  // and keep the order of the calls, although z would sort first.
  EXPECT_EQ(w.entry, (std::vector<std::string>{"总分=b", "抑郁程度=a", "z=d", "信任度=高"}));
  EXPECT_EQ(w.tmpl, (std::vector<std::string>{"总分=own", "抑郁程度=a", "总分=b", "抑郁程度=c", "z=d", "信任度=高"}));
}

TEST(Document, FirstResultsOrderByUnsignedBytesAndKeepTheirTexts) {
  frame::Document document(frame::parse("{}"));
  // Bytes must compare as unsigned: z is 0x7A and the Chinese names start with 0xE5 or 0xE6, which
  // as signed chars would be negative and sort before it. Of the two 总分 results the first text
  // wins.
  document.entry({{"压力知觉症状", "b"}, {"压力知觉均分", "a"}, {"z", "q\"\\\t\x01/\x7f"}, {"总分", "1"}, {"总分", "2"}});
  std::string printed = document.print("t");
  EXPECT_EQ(written(printed).entry,
            (std::vector<std::string>{"z=q\"\\\t\x01/\x7f", "压力知觉均分=a", "压力知觉症状=b", "总分=1"}));
  EXPECT_NE(printed.find("\"z\":\t\"q\\\"\\\\\\t\\u0001/\x7f\""), std::string::npos) << printed;
}

TEST(Document, TheFirstRowOfAnEntryOfRowsLeadsItInByteOrderTheOthersFollowInRowOrder) {
  frame::Document document(frame::parse("{}"));
  const char* names[][2] = {{"均分", "症状"}, {"b", "a"}, {"2", "1"}};
  // Each row hands over its second name first. Row 0 is 症状, 均分 and gets swapped in the entry; the
  // later rows stay as given, so 1 comes last but one instead of leading.
  document.rowEntry(3, [&](std::size_t r) {
    return std::vector<frame::Result>{{names[r][1], "y"}, {names[r][0], "x"}};
  });
  Written w = written(document.print("t"));
  EXPECT_EQ(w.entry, (std::vector<std::string>{"均分=x", "症状=y", "a=y", "b=x", "1=y", "2=x"}));
  EXPECT_EQ(w.tmpl, (std::vector<std::string>{"症状=y", "均分=x", "a=y", "b=x", "1=y", "2=x"}));
}

TEST(Document, NoFirstResultsGiveAnEmptyEntry) {
  frame::Document document(frame::parse(R"({"a":"1"})"));
  // An entry must still be made for an empty list, because written reads element 0 and members
  // would follow a null pointer without it.
  document.entry({});
  EXPECT_EQ(written(document.print("t")).entry, std::vector<std::string>{});
}

TEST(Document, TemplateOnlyResultsReachNoEntry) {
  frame::Document document(frame::parse(R"({"a":"1"})"));
  // Called before entry, so the text stands ahead of 总分 in the template, yet the entry holds no
  // trace of it.
  document.templateOnly("测试结果指导", "g");
  document.entry({{"总分", "3"}}).add("解读", "x");
  Written w = written(document.print("t"));
  EXPECT_EQ(w.entry, (std::vector<std::string>{"总分=3", "解读=x"}));
  EXPECT_EQ(w.tmpl, (std::vector<std::string>{"a=1", "测试结果指导=g", "总分=3", "解读=x"}));
}

TEST(Document, EveryEntryFollowsTheOneBefore) {
  frame::Document document(frame::parse(R"({"a":"1"})"));
  document.entry().add("睡眠质量得分", "1");
  document.entry({{"b", "2"}, {"a", "3"}});
  std::string printed = document.print("t");
  // Sorting stays within the second entry, where a comes before b; the template check below still
  // finds b before a, as they were passed.
  EXPECT_NE(printed.find("[{\n\t\t\t\"睡眠质量得分\":\t\"1\"\n\t\t}, {\n\t\t\t\"a\":\t\"3\",\n\t\t\t\"b\":\t\"2\"\n\t\t}]"),
            std::string::npos)
      << printed;
  EXPECT_EQ(written(printed).tmpl, (std::vector<std::string>{"a=1", "睡眠质量得分=1", "b=2", "a=3"}));
}

TEST(TextReply, IsOneObjectPrintedAsTheDocumentIs) {
  EXPECT_EQ(frame::textReply("测试结果指导", "请认真\t回答"), "{\n\t\"测试结果指导\":\t\"请认真\\t回答\"\n}");
}

}  // namespace
