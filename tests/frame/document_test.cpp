#include "frame/document.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/json.h"

namespace {

std::string reprinted(const char* json) { return frame::print(frame::parse(json).get()); }

TEST(Print, WorkedExampleMatchesByteForByte) {
  frame::Document document(frame::parse(R"({"a":"x","b":1,"options":[{"name":"是"},{"name":"否"}]})"));
  cJSON* entry = document.addEntry();
  document.write(entry, "总分", "5");
  document.write(entry, "解读", "有高度风险患有OSA");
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
  document.addEntry();
  EXPECT_EQ(document.print("t"),
            "{\n\t\"resultMapList\":\t[{\n\t}],\n\t\"scaleName\":\t\"t\",\n"
            "\t\"resultJson\":\t{\n\t\t\"x\":\t[]\n\t}\n}");
  EXPECT_EQ(reprinted("{}"), "{\n}");
  EXPECT_EQ(reprinted(R"({"a":{}})"), "{\n\t\"a\":\t{\n}\n}");
  EXPECT_EQ(reprinted(R"({"a":{"b":{}}})"), "{\n\t\"a\":\t{\n\t\t\"b\":\t{\n\t}\n\t}\n}");
}

TEST(Print, NumbersTakeTheHostsForms) {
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
  std::string deep = std::string(999, '[') + std::string(999, ']');
  frame::Tree tree = frame::parse(deep.c_str());
  ASSERT_TRUE(tree);
  EXPECT_EQ(frame::print(tree.get()), deep);
  std::string deeper = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_FALSE(frame::parse(deeper.c_str()));
}

TEST(Document, AppendingNeverReplacesATemplateMember) {
  frame::Document document(frame::parse(R"({"总分":"old","b":1,"o":[]})"));
  cJSON* entry = document.addEntry();
  document.write(entry, "总分", "7");
  std::string printed = document.print("t");
  EXPECT_NE(printed.find("\t\t\"总分\":\t\"old\",\n\t\t\"b\":\t1,\n\t\t\"o\":\t[],\n\t\t\"总分\":\t\"7\"\n"),
            std::string::npos)
      << printed;
}

TEST(Document, FirstResultMapLeadsTheEntryInByteOrder) {
  frame::Document document(frame::parse(R"({"a":1,"b":2,"o":[]})"));
  frame::ResultMap first;
  document.put(first, "抑郁程度", "轻度");
  document.put(first, "总分", "60");
  document.put(first, "总分", "61");  // the first text stays in the map
  cJSON* entry = document.addEntry(first);
  document.put(first, "迟到", "x");  // after serialising: reaches the template only
  document.write(entry, "信任度", "高");
  std::string printed = document.print("t");
  EXPECT_NE(printed.find("[{\n\t\t\t\"总分\":\t\"60\",\n\t\t\t\"抑郁程度\":\t\"轻度\",\n\t\t\t\"信任度\":\t\"高\"\n\t\t}]"),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("\"抑郁程度\":\t\"轻度\",\n\t\t\"总分\":\t\"60\",\n\t\t\"总分\":\t\"61\",\n\t\t\"迟到\":\t\"x\",\n\t\t\"信任度\""),
            std::string::npos)
      << printed;
}

}  // namespace
