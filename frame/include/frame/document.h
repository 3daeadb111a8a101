#pragma once
// Assembling and printing the result document.
#include <cjson/cJSON.h>

#include <string>

#include "frame/json.h"
#include "frame/result_map.h"

namespace frame {

// The document's printed form: tabs and line feeds, no line feed at the end.
std::string print(const cJSON* item);

// Adds a string member after the existing ones (never replaces).
void addText(cJSON* object, const char* name, const char* text);
inline void addText(cJSON* object, const std::string& name, const std::string& text) {
  addText(object, name.c_str(), text.c_str());
}

// resultMapList, scaleName, resultJson: the template comes back with every
// result appended after its own members.
class Document {
 public:
  explicit Document(Tree tmpl);

  cJSON* tmpl() { return tmpl_.get(); }

  // A new, empty result entry at the end of resultMapList.
  cJSON* addEntry();
  // The first result map becomes the leading members of a new result entry.
  cJSON* addEntry(const ResultMap& first);

  // Every result is written twice: into its entry, then into the template.
  void write(cJSON* entry, const char* name, const std::string& text);
  // A first result: into the map (kept only if new) and into the template.
  void put(ResultMap& first, const char* name, const std::string& text);
  void templateOnly(const char* name, const std::string& text);

  std::string print(const char* scaleName) const;

 private:
  Tree tmpl_;
  Tree entries_;
};

}  // namespace frame
