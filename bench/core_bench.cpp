// Cost of every scoring core against its floor: parsing both texts and
// printing the reply, the least any implementation must do.
//
//   scales_bench [benchmark flags]          per call: core, floor, ratio
//   scales_bench --linear [benchmark flags] 10^3, 10^4, 10^5 answers
//   scales_bench --threads N [benchmark flags] calls per second on 1 and N threads
//   scales_bench --write-sheets DIR         writes the sheets it times, for the JVM runs
//   scales_bench --calls N NAME core|floor [ANSWERS]
//                                           makes N calls and nothing else (callgrind)
#include <benchmark/benchmark.h>
#include <cjson/cJSON.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ext/stdio_filebuf.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cores.h"
#include "frame/core.h"
#include "frame/document.h"
#include "frame/json.h"

namespace {

std::string slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::filesystem::path exampleDir(const std::string& name) {
  return std::filesystem::path(SCALES_ROOT) / "examples" / name;
}

// Members a real template carries besides what the scorers read.
std::string paddingMembers(std::size_t index) {
  std::string row = std::to_string(index);
  return ",\n \"reference" + row +
         "\": \"本量表的常模取自全国多个城市的抽样调查，样本覆盖不同年龄、性别与受教育程度的人群，"
         "信度与效度检验均达到心理测量学要求。\",\n \"norm" + row +
         "\": {\"group\": \"城市样本" + row + "\", \"n\": " + std::to_string(120 + index * 7) +
         ", \"mean\": " + std::to_string(40 + index) + ".25, \"sd\": 9.5, \"valid\": true}";
}

constexpr std::size_t kTemplateBytes = 4096;

// The example template, grown to a realistic size after its own members.
std::string paddedTemplate(const std::string& tmpl) {
  std::size_t close = tmpl.find_last_of('}');
  if (close == std::string::npos) return tmpl;
  std::string padding;
  for (std::size_t i = 1; tmpl.size() + padding.size() < kTemplateBytes; ++i) padding += paddingMembers(i);
  std::size_t end = tmpl.find_last_not_of(" \t\r\n", close - 1);
  return tmpl.substr(0, end + 1) + padding + "\n" + tmpl.substr(close);
}

// The example answers repeated up to `count` elements.
std::string repeatedAnswers(const std::string& answers, std::size_t count) {
  frame::Tree list = frame::parse(answers.c_str());
  std::vector<std::string> items;
  for (const cJSON* item = list ? list->child : nullptr; item; item = item->next) {
    char* text = cJSON_PrintUnformatted(item);
    items.emplace_back(text);
    cJSON_free(text);
  }
  if (items.empty()) return answers;
  std::string out = "[";
  for (std::size_t i = 0; i < count; ++i) {
    if (i) out += ',';
    out += items[i % items.size()];
  }
  return out + "]";
}

struct Sheet {
  std::string answers;
  std::string tmpl;
};

Sheet benchSheet(const std::string& name) {
  std::string answers = slurp(exampleDir(name) / "answers.json");
  return Sheet{answers, paddedTemplate(slurp(exampleDir(name) / "template.json"))};
}

bool isDocument(const std::string& reply) { return !reply.empty() && reply[0] == '{'; }

std::string resultEntries(const std::string& reply) {
  frame::Tree tree = frame::parse(reply.c_str());
  return frame::print(frame::member(tree.get(), "resultMapList"));
}

// What the core must do at the least for these texts. The printed text
// outlives both trees, as the core's reply does: the allocator's cost depends
// on the order of the frees.
struct Floor {
  frame::Tree reply;
  std::string operator()(const Sheet& sheet) const {
    frame::Tree answers(cJSON_Parse(sheet.answers.c_str()));
    frame::Tree tmpl(cJSON_Parse(sheet.tmpl.c_str()));
    benchmark::DoNotOptimize(answers.get());
    benchmark::DoNotOptimize(tmpl.get());
    return frame::print(reply.get());
  }
  void time(const Sheet& sheet) const {
    std::string printed = (*this)(sheet);
    benchmark::DoNotOptimize(printed.data());
  }
};

Floor floorFor(const cores::Core& core, const Sheet& sheet) {
  return Floor{frame::parse(frame::score(core.score, sheet.answers.c_str(), sheet.tmpl.c_str()).c_str())};
}

void registerPerCall(const std::vector<cores::Core>& all) {
  for (const cores::Core& core : all) {
    Sheet sheet = benchSheet(core.name);
    std::string reply = frame::score(core.score, sheet.answers.c_str(), sheet.tmpl.c_str());
    std::string plain = frame::score(core.score, sheet.answers.c_str(),
                                     slurp(exampleDir(core.name) / "template.json").c_str());
    if (!isDocument(reply) || resultEntries(reply) != resultEntries(plain))
      std::cerr << core.name << ": the padded template changes the results\n";
    benchmark::RegisterBenchmark(("core/" + core.name).c_str(), [core, sheet](benchmark::State& state) {
      for (auto _ : state) {
        std::string reply = frame::score(core.score, sheet.answers.c_str(), sheet.tmpl.c_str());
        benchmark::DoNotOptimize(reply.data());
      }
    });
    auto floor = std::make_shared<Floor>(floorFor(core, sheet));
    benchmark::RegisterBenchmark(("floor/" + core.name).c_str(), [floor, sheet](benchmark::State& state) {
      for (auto _ : state) floor->time(sheet);
    });
  }
}

constexpr std::size_t kLinearCounts[] = {1000, 10000, 100000};

void registerLinear(const std::vector<cores::Core>& all) {
  for (const cores::Core& core : all) {
    std::string answers = slurp(exampleDir(core.name) / "answers.json");
    std::string tmpl = slurp(exampleDir(core.name) / "template.json");
    for (std::size_t count : kLinearCounts) {
      Sheet sheet{repeatedAnswers(answers, count), tmpl};
      if (!isDocument(frame::score(core.score, sheet.answers.c_str(), sheet.tmpl.c_str()))) {
        std::cerr << core.name << ": no document for " << count << " answers\n";
        continue;
      }
      std::string size = "/" + std::to_string(count);
      benchmark::RegisterBenchmark(("linear/" + core.name + size).c_str(), [core, sheet](benchmark::State& state) {
        for (auto _ : state) {
          std::string reply = frame::score(core.score, sheet.answers.c_str(), sheet.tmpl.c_str());
          benchmark::DoNotOptimize(reply.data());
        }
      });
      auto floor = std::make_shared<Floor>(floorFor(core, sheet));
      benchmark::RegisterBenchmark(("linear-floor/" + core.name + size).c_str(),
                                   [floor, sheet](benchmark::State& state) {
                                     for (auto _ : state) floor->time(sheet);
                                   });
    }
  }
}

// Keeps every benchmark's least processor time per call for the tables: on a
// busy machine noise only ever adds time, and waiting for a processor is none
// of the core's cost.
class Collector : public benchmark::ConsoleReporter {
 public:
  Collector() : ConsoleReporter(OO_None) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      double ns = run.GetAdjustedCPUTime();  // the default unit
      auto [slot, added] = times_.emplace(run.benchmark_name(), ns);
      if (!added && ns < slot->second) slot->second = ns;
      auto rate = run.counters.find("items_per_second");
      if (rate == run.counters.end()) continue;
      double& best = rates_[run.run_name.function_name + "#" + std::to_string(run.threads)];
      best = std::max(best, static_cast<double>(rate->second));
    }
  }
  // Calls per second of all threads together, best run; 0 if it did not run.
  double perSecond(const std::string& name, int threads) const {
    auto found = rates_.find(name + "#" + std::to_string(threads));
    return found == rates_.end() ? 0 : found->second;
  }
  // The time of a benchmark, or 0 if it did not run.
  double ns(const std::string& name) const {
    auto found = times_.find(name);
    return found == times_.end() ? 0 : found->second;
  }

 private:
  std::map<std::string, double> times_;
  std::map<std::string, double> rates_;
};

void printPerCall(std::ostream& out, const Collector& runs, const std::vector<cores::Core>& all) {
  char line[160];
  out << "\n";
  std::snprintf(line, sizeof line, "%-28s %12s %12s %7s\n", "deliverable", "ns/call", "floor ns", "ratio");
  out << line;
  for (const cores::Core& core : all) {
    double ns = runs.ns("core/" + core.name), floor = runs.ns("floor/" + core.name);
    if (ns == 0) continue;
    if (floor > 0)
      std::snprintf(line, sizeof line, "%-28s %12.0f %12.0f %7.2f\n", core.name.c_str(), ns, floor, ns / floor);
    else
      std::snprintf(line, sizeof line, "%-28s %12.0f\n", core.name.c_str(), ns);
    out << line;
  }
}

// The cores alone on one thread and on N at once, wall-clock: how they scale
// without a JVM.
void registerThreads(const std::vector<cores::Core>& all, int threads) {
  for (const cores::Core& core : all) {
    Sheet sheet = benchSheet(core.name);
    for (int n : {1, threads}) {
      benchmark::RegisterBenchmark(("threads/" + core.name).c_str(), [core, sheet](benchmark::State& state) {
        for (auto _ : state) {
          std::string reply = frame::score(core.score, sheet.answers.c_str(), sheet.tmpl.c_str());
          benchmark::DoNotOptimize(reply.data());
        }
        state.SetItemsProcessed(state.iterations());
      })->Threads(n)->UseRealTime();
    }
  }
}

void printThreads(std::ostream& out, const Collector& runs, const std::vector<cores::Core>& all, int threads) {
  char line[160];
  out << "\n";
  std::snprintf(line, sizeof line, "%-28s %11s %11s %6s %8s\n", "deliverable", "calls/s 1", "calls/s N", "N/1",
                "vs 0.8N");
  out << line;
  for (const cores::Core& core : all) {
    double one = runs.perSecond("threads/" + core.name, 1), many = runs.perSecond("threads/" + core.name, threads);
    if (one == 0 || many == 0) continue;
    std::snprintf(line, sizeof line, "%-28s %11.0f %11.0f %6.2f %8.2f\n", core.name.c_str(), one, many, many / one,
                  many / (0.8 * threads * one));
    out << line;
  }
}

// The floor's own ratios beside the core's: what cJSON and the memory cost
// at each size, whatever the core does.
void printLinear(std::ostream& out, const Collector& runs, const std::vector<cores::Core>& all) {
  char line[240];
  out << "\n";
  std::snprintf(line, sizeof line, "%-28s %12s %12s %12s %9s %9s %9s %9s %s\n", "deliverable", "10^3 ns",
                "10^4 ns", "10^5 ns", "10^4/10^3", "10^5/10^4", "floor 4/3", "floor 5/4", "(at most 11)");
  out << line;
  for (const cores::Core& core : all) {
    double t[3], f[3];
    bool ran = true;
    for (int i = 0; i < 3; ++i) {
      std::string size = "/" + std::to_string(kLinearCounts[i]);
      t[i] = runs.ns("linear/" + core.name + size);
      f[i] = runs.ns("linear-floor/" + core.name + size);
      ran = ran && t[i] > 0 && f[i] > 0;
    }
    if (!ran) continue;
    double a = t[1] / t[0], b = t[2] / t[1];
    std::snprintf(line, sizeof line, "%-28s %12.0f %12.0f %12.0f %9.2f %9.2f %9.2f %9.2f %s\n", core.name.c_str(),
                  t[0], t[1], t[2], a, b, f[1] / f[0], f[2] / f[1], a <= 11 && b <= 11 ? "ok" : "OVER");
    out << line;
  }
}

int writeSheets(const std::vector<cores::Core>& all, const std::filesystem::path& dir) {
  for (const cores::Core& core : all) {
    Sheet sheet = benchSheet(core.name);
    std::filesystem::create_directories(dir / core.name);
    std::ofstream(dir / core.name / "answers.json", std::ios::binary) << sheet.answers;
    std::ofstream(dir / core.name / "template.json", std::ios::binary) << sheet.tmpl;
  }
  return 0;
}

// The calls alone, for an instruction count of a known number of calls.
// With an answer count, the example's answers repeated to that count instead.
int makeCalls(const std::vector<cores::Core>& all, long calls, const std::string& name, const std::string& what,
              long answers) {
  for (const cores::Core& core : all) {
    if (core.name != name) continue;
    Sheet sheet = benchSheet(core.name);
    if (answers > 0) sheet = Sheet{repeatedAnswers(sheet.answers, answers), slurp(exampleDir(name) / "template.json")};
    if (what == "core") {
      for (long i = 0; i < calls; ++i) {
        std::string reply = frame::score(core.score, sheet.answers.c_str(), sheet.tmpl.c_str());
        benchmark::DoNotOptimize(reply.data());
      }
    } else {
      Floor floor = floorFor(core, sheet);
      for (long i = 0; i < calls; ++i) floor.time(sheet);
    }
    return 0;
  }
  std::cerr << "no core named " << name << "\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<cores::Core>& all = cores::all();
  if ((argc == 5 || argc == 6) && std::strcmp(argv[1], "--calls") == 0) {
    int null = open("/dev/null", O_WRONLY);  // the cores' console lines
    dup2(null, STDOUT_FILENO);
    return makeCalls(all, std::atol(argv[2]), argv[3], argv[4], argc == 6 ? std::atol(argv[5]) : 0);
  }
  if (argc == 3 && std::strcmp(argv[1], "--write-sheets") == 0) return writeSheets(all, argv[2]);

  bool linear = false;
  int threads = 0;
  std::vector<char*> rest{argv[0]};
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--linear") == 0) {
      linear = true;
    } else if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc) {
      threads = std::atoi(argv[++i]);
    } else {
      rest.push_back(argv[i]);
    }
  }
  int count = static_cast<int>(rest.size());
  benchmark::Initialize(&count, rest.data());
  if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 2;

  // Console lines the cores write go nowhere; the report keeps standard output.
  int report = dup(STDOUT_FILENO);
  int null = open("/dev/null", O_WRONLY);
  std::fflush(stdout);
  dup2(null, STDOUT_FILENO);
  __gnu_cxx::stdio_filebuf<char> buffer(report, std::ios::out);
  std::ostream out(&buffer);

  if (linear)
    registerLinear(all);
  else if (threads > 0)
    registerThreads(all, threads);
  else
    registerPerCall(all);
  Collector collector;
  collector.SetOutputStream(&out);
  collector.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&collector);
  if (linear)
    printLinear(out, collector, all);
  else if (threads > 0)
    printThreads(out, collector, all, threads);
  else
    printPerCall(out, collector, all);
  out.flush();
  benchmark::Shutdown();
  return 0;
}
