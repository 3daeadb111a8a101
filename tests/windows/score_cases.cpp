// score_cases OUT: scores the cases on standard input, one a line, each
// ["<Deliverable>", answers, template] with null for an absent text, and
// writes every reply to OUT as a JSON string on a line of its own. Standard
// output carries only what the scorers write there.
#include <cjson/cJSON.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "cores.h"
#include "frame/core.h"
#include "frame/json.h"

namespace {

struct Printed {
  void operator()(char* text) const { cJSON_free(text); }
};

// A text argument, or null; false for anything else.
bool argument(const cJSON* item, const char*& text) {
  text = cJSON_IsString(item) ? item->valuestring : nullptr;
  return text || cJSON_IsNull(item);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT < CASES\n", argv[0]);
    return 2;
  }
#ifdef _WIN32
  // The cases are read as bytes; standard output stays in text mode, as a
  // host's console is.
  _setmode(_fileno(stdin), _O_BINARY);
#endif
  std::ios::sync_with_stdio(false);
  std::map<std::string, frame::Scorer> scorers;
  for (const cores::Core& core : cores::all()) scorers.emplace(core.name, core.score);

  std::ofstream out(argv[1], std::ios::binary);
  std::string line;
  for (int number = 1; std::getline(std::cin, line); ++number) {
    frame::Tree row = frame::parse(line.c_str());
    const char* answers = nullptr;
    const char* tmpl = nullptr;
    const cJSON* name = cJSON_GetArrayItem(row.get(), 0);
    auto scorer = cJSON_IsString(name) ? scorers.find(name->valuestring) : scorers.end();
    if (!cJSON_IsArray(row.get()) || cJSON_GetArraySize(row.get()) != 3 || scorer == scorers.end() ||
        !argument(cJSON_GetArrayItem(row.get(), 1), answers) || !argument(cJSON_GetArrayItem(row.get(), 2), tmpl)) {
      std::fprintf(stderr, "line %d: not [\"<Deliverable>\", answers, template]\n", number);
      return 2;
    }
    frame::Tree reply(cJSON_CreateString(frame::score(scorer->second, answers, tmpl).c_str()));
    std::unique_ptr<char, Printed> text(cJSON_PrintUnformatted(reply.get()));
    if (!text) return 1;
    out << text.get() << '\n';
  }
  out.close();
  return out ? 0 : 1;
}
