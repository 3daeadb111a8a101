// Family environment: ten dimensions, each a signed sum of yes/other answer
// values plus an offset, graded low, middle or high on its own cut-offs.
#include <array>
#include <string>

#include "frame/core.h"
#include "frame/document.h"
#include "frame/numbers.h"

namespace FamilyEnvironmentScale {

constexpr char kTitle[] = "家庭环境量表中文版";
constexpr char kYes[] = "是";
constexpr char kAnswersUnparsed[] = "ans解析错误.\n";

struct Dimension {
  const char* name;
  int added[4];       // 0 ends a list
  int subtracted[7];  // an item listed twice is subtracted twice
  int offset;
  int low;   // up to this: low
  int high;  // above this: high
};

constexpr std::array<Dimension, 10> kDimensions{{
    {"亲密度", {11, 41, 61}, {1, 21, 31, 51, 71, 81}, 9, 5, 8},
    {"情感表达", {2, 22, 52, 72}, {12, 32, 42, 62, 82}, 6, 4, 7},
    {"矛盾性", {13, 33, 63}, {3, 23, 43, 53, 73, 83}, 9, 1, 5},
    {"独立性", {4, 54}, {14, 24, 34, 44, 64, 74, 84}, 12, 3, 7},
    {"成功性", {55, 65}, {5, 15, 25, 35, 45, 75, 85}, 12, 5, 8},
    {"文化性", {16, 36, 46, 76}, {6, 26, 56, 66, 86}, 6, 3, 7},
    // The offset is one short of the others' rule: scores run from -1.
    {"娱乐性", {7, 27, 57, 87}, {17, 37, 47, 67, 77}, 5, 3, 6},
    {"道德宗教观", {18, 38, 88}, {8, 28, 48, 58, 58, 68, 78}, 11, 4, 7},
    {"组织性", {29, 49, 79}, {19, 39, 59, 69, 89}, 7, 5, 8},
    {"控制性", {10, 20, 60, 70}, {30, 40, 50, 80, 90}, 6, 2, 5},
}};

void writeDimension(frame::Entry entry, const Dimension& dimension, int score) {
  const char* band = score <= dimension.low ? "低分" : score > dimension.high ? "高分" : "中等";
  entry.add((std::string(dimension.name) + "得分").c_str(), frame::dblToText(static_cast<double>(score)));
  entry.add(dimension.name, band);
}

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  frame::Tree answerTree = frame::parse(answerList);
  if (!answerTree) {
    frame::writeLine(kAnswersUnparsed);
    return std::nullopt;
  }
  auto sheet = frame::parseSheet(std::move(answerTree), resultTemplate);
  if (!sheet) return std::nullopt;
  // Items past the end of a short list read as not "是".
  auto value = [&](int item) { return frame::same(sheet->answers.item(item).checkItems, kYes) ? 1 : 2; };

  frame::Document document(std::move(sheet->tmpl));
  for (const Dimension& dimension : kDimensions) {
    int score = dimension.offset;
    for (int item : dimension.added)
      if (item) score += value(item);
    for (int item : dimension.subtracted)
      if (item) score -= value(item);
    writeDimension(document.entry(), dimension, score);
  }
  return document.print(kTitle);
}

}  // namespace FamilyEnvironmentScale
