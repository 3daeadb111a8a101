// Sleep quality index: seven components of 0 to 3 from clock times, a sleep
// duration and frequency answers; their sum is graded.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include "frame/core.h"
#include "frame/document.h"
#include "frame/numbers.h"
#include "frame/scoring.h"
#include "text.h"

namespace SleepQualityScale {

// Turns eighteen answers into seven component scores, each worked out by its own function straight
// from the answers, with no shared state. Choice answers become points by their position in a text
// table, while clock times and durations are parsed into hours or minutes. The entry function
// computes the components first, then writes them to the document while summing them, and last
// grades the sum.
constexpr char kTitle[] = "匹兹堡睡眠质量指数";

constexpr int kBedtime = 1;
constexpr int kLatency = 2;
constexpr int kWakeUp = 3;
constexpr int kSlept = 4;
constexpr int kLatencyFrequency = 5;
constexpr int kFirstDisturbance = 6;
constexpr int kLastDisturbance = 14;
constexpr int kQuality = 15;
constexpr int kMedication = 16;
constexpr int kDrowsiness = 17;
constexpr int kEnthusiasm = 18;

// Points 1 to 3 in order; any other text 0.
constexpr std::array<const char*, 3> kFrequencies{"<1次／周", "1-2次／周", "≥3次／周"};
constexpr std::array<const char*, 3> kQualities{"较好", "较差", "很差"};
constexpr std::array<const char*, 3> kLatencies{"16~30min", "16~31~60min", ">=60min"};
// Points 0 to 3.
constexpr std::array<const char*, 4> kHowOften{"没有", "偶尔有", "有时有", "经常有"};

// What a bedtime without hours or minutes is taken as.
constexpr int kBedtimeHourPreset = 7;
// Applies even when an hour is given: "23" is read as 23:06, and an empty bedtime as 7:06.
constexpr int kBedtimeMinutePreset = 6;
constexpr int kMinutesPerDay = 1440;
constexpr std::size_t kHoursBytes = 2;

// Bounds run from high to low, and the last row takes every total the others leave.
constexpr std::array<frame::Band<int>, 4> kVerdicts{{
    {16, "睡眠质量很差"},
    {11, "睡眠质量一般"},
    {6, "睡眠质量还行"},
    {frame::kLowest<int>, "睡眠质量很好"},
}};

// The answer with ASCII white space around it removed; "" when absent.
std::string trimmed(const frame::Answers& answers, int item) {
  // trim works in place and returns a pointer into copy, so the result is built as a new string
  // before copy is destroyed.
  const char* text = answers.item(item).checkItems;
  std::string copy = text ? text : "";
  return trim(copy.data());
}

// May be null, which matches no option. White space around the text also prevents a match and so
// gives 0 points.
const char* untrimmed(const frame::Answers& answers, int item) { return answers.item(item).checkItems; }

int frequency(const frame::Answers& answers, int item) {
  // No match is -1, so adding one gives 0 for it and 1 to 3 for the listed texts.
  return frame::optionIndex(trimmed(answers, item).c_str(), kFrequencies) + 1;
}

// 0, 1 to 2, 3 to 4, 5 to 6 give 0 to 3.
int halved(int sum) { return (sum + 1) / 2; }

// "%d" as scanf reads it: white space, a sign, at least one digit.
bool readInt(const char*& text, long long& value) {
  // Works on its own pointer, so a failed read leaves both text and value untouched; readClock
  // needs this to keep its presets.
  const char* p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  if (*p < '0' || *p > '9') return false;
  long long magnitude = 0;
  constexpr long long kLimit = 1000000000;  // far past any clock time; keeps the sums exact
  // Digits past the limit are still consumed, so a colon after an overlong number is still found.
  for (; *p >= '0' && *p <= '9'; ++p)
    if (magnitude < kLimit) magnitude = magnitude * 10 + (*p - '0');
  value = negative ? -magnitude : magnitude;
  text = p;
  return true;
}

// "%d:%d": the parts the text gives overwrite the presets.
void readClock(const std::string& text, long long& hours, long long& minutes) {
  const char* p = text.c_str();
  // Minutes are tried only after an hour directly followed by a colon: "22:30" sets both, "22"
  // keeps the preset minutes.
  if (readInt(p, hours) && *p == ':') readInt(++p, minutes);
}

long long clockMinutes(const std::string& text, long long hours, long long minutes) {
  readClock(text, hours, minutes);
  return hours * 60 + minutes;
}

int sleepQualityScore(const frame::Answers& answers) {
  return frame::optionIndex(untrimmed(answers, kQuality), kQualities) + 1;
}

int sleepLatencyScore(const frame::Answers& answers) {
  int latency = frame::optionIndex(untrimmed(answers, kLatency), kLatencies) + 1;
  // Latency 2 and frequency 3 sum to 5 and give 3.
  return halved(latency + frequency(answers, kLatencyFrequency));
}

int sleepDurationScore(const frame::Answers& answers) {
  std::string slept = trimmed(answers, kSlept);
  char dst[kHoursBytes + 1];
  // Without a colon, find returns npos and min limits the copy to two bytes, which dst holds with
  // its terminator. "7:30" copies "7" and scores 1; an empty answer reads as 0 hours and scores 3.
  copyN(dst, slept.c_str(), std::min(slept.find(':'), kHoursBytes));
  int hours = std::atoi(dst);
  return hours >= 8 ? 0 : hours == 7 ? 1 : hours >= 5 ? 2 : 3;
}

// Share of the time in bed spent asleep. Bed at 23:00 and up at 7:00 is 420 - 1380 = -960, plus
// 1440 is 480 minutes; 6:30 asleep is 390, and 390 / 480 = 0.81 scores 1.
int sleepEfficiencyScore(const frame::Answers& answers) {
  long long inBed = clockMinutes(trimmed(answers, kWakeUp), 0, 0) -
                    clockMinutes(trimmed(answers, kBedtime), kBedtimeHourPreset, kBedtimeMinutePreset);
  // Equal times count as a full day, which also avoids dividing by zero there.
  if (inBed <= 0) inBed += kMinutesPerDay;  // asleep before midnight
  double ratio = static_cast<double>(clockMinutes(trimmed(answers, kSlept), 0, 0)) / static_cast<double>(inBed);
  if (ratio > 0.85) return 0;
  if (ratio >= 0.75) return 1;
  if (ratio >= 0.65) return 2;
  return 3;  // NaN included
}

// Nine items of at most 3 points reach 27, so rounding the ninth part up stays within 0 to 3.
int sleepDisturbanceScore(const frame::Answers& answers) {
  int sum = 0;
  for (int item = kFirstDisturbance; item <= kLastDisturbance; ++item) sum += frequency(answers, item);
  return (sum + 8) / 9;  // 0, 1 to 9, 10 to 18, 19 to 27
}

int medicationScore(const frame::Answers& answers) { return frequency(answers, kMedication); }

int daytimeDysfunctionScore(const frame::Answers& answers) {
  // This table starts at 0 points, so the index is the score itself, and max turns the -1 of no
  // match into 0.
  int howOften = std::max(frame::optionIndex(trimmed(answers, kEnthusiasm).c_str(), kHowOften), 0);
  return halved(frequency(answers, kDrowsiness) + howOften);
}

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  const frame::Answers& answers = sheet->answers;
  // The row order here is the order of the results in the document.
  const std::array<std::pair<const char*, int>, 7> components{{
      {"睡眠质量得分", sleepQualityScore(answers)},
      {"入睡时间得分", sleepLatencyScore(answers)},
      {"睡眠时间得分", sleepDurationScore(answers)},
      {"睡眠效率得分", sleepEfficiencyScore(answers)},
      {"睡眠障碍得分", sleepDisturbanceScore(answers)},
      {"催眠药物得分", medicationScore(answers)},
      {"日间工程障碍得分", daytimeDysfunctionScore(answers)},
  }};

  frame::Document document(std::move(sheet->tmpl));
  int total = 0;
  for (const auto& [name, score] : components) {
    // Each entry() call opens a new entry, so every component, the total and the verdict stand in
    // entries of their own.
    document.entry().add(name, frame::intToText(score));
    total += score;
  }
  document.entry().add("PSQI总分", frame::intToText(total));
  document.entry().add("解读", frame::band(total, kVerdicts));
  return document.print(kTitle);
}

}  // namespace SleepQualityScale
