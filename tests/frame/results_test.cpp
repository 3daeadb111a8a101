/*
 * Checks that one list of results is written two ways: the returned entry has its first three
 * sorted by bytes without the repeated name, while the template keeps its own 总分 and gets all four
 * in the order given.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/document.h"
#include "frame/results.h"

namespace {

std::vector<std::string> members(const cJSON* object) {
  std::vector<std::string> out;
  for (const cJSON* m = object->child; m; m = m->next) out.push_back(std::string(m->string) + "=" + m->valuestring);
  return out;
}

TEST(WriteResults, MappedResultsLeadTheEntryInByteOrderTheTemplateKeepsTheOrderMade) {
  frame::Document document(frame::parse(R"({"总分":"own"})"));
  cJSON* entry = frame::writeResults(document, {{"抑郁程度", "a"}, {"总分", "b"}, {"抑郁程度", "c"}, {"z", "d"}}, 3);
  EXPECT_EQ(members(entry), (std::vector<std::string>{"总分=b", "抑郁程度=a", "z=d"}));
  EXPECT_EQ(members(document.tmpl()),
            (std::vector<std::string>{"总分=own", "抑郁程度=a", "总分=b", "抑郁程度=c", "z=d"}));
}

}  // namespace
