#pragma once
// The bundled example sheets and cJSON text helpers the core tests share.
#include <cjson/cJSON.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "frame/json.h"

namespace examples {

inline std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A file of examples/<name>/: "answers.json", "template.json" or "expected.json".
inline std::string example(const std::string& name, const char* file) {
  return slurp(std::string(SCALES_ROOT) + "/examples/" + name + "/" + file);
}

struct Printed {
  void operator()(char* text) const { cJSON_free(text); }
};

inline std::string compact(const cJSON* item) {
  std::unique_ptr<char, Printed> text(cJSON_PrintUnformatted(item));
  return text ? text.get() : "";
}

// The text with one change made to its tree.
inline std::string edited(const std::string& json, const std::function<void(cJSON*)>& edit) {
  frame::Tree tree(cJSON_Parse(json.c_str()));
  edit(tree.get());
  return compact(tree.get());
}

}  // namespace examples
