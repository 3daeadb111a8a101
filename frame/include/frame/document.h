#pragma once
// Assembling and printing the result document.
#include <cjson/cJSON.h>

#include <cstddef>
#include <string>
#include <vector>

#include "frame/json.h"

namespace frame {

// The document's printed form: tabs and line feeds, no line feed at the end.
std::string print(const cJSON* item);

// One result: a name and its text.
struct Result {
  const char* name;
  std::string text;
};

// A result entry of a document. Every result added goes into the entry, then
// onto the end of the template.
class Entry {
 public:
  Entry& add(const char* name, const std::string& text);
  Entry& add(const std::vector<Result>& results);  // in the order given

 private:
  friend class Document;
  Entry(cJSON* entry, cJSON* tmpl) : entry_(entry), tmpl_(tmpl) {}
  cJSON* entry_;
  cJSON* tmpl_;
};

// resultMapList, scaleName, resultJson: the template comes back with every
// result appended after its own members, in the order the results are made.
class Document {
 public:
  explicit Document(Tree tmpl);

  // A result for the template alone (guidance for the reader).
  void templateOnly(const char* name, const std::string& text);

  // A new result entry at the end of resultMapList. Its first results lead it
  // in the unsigned byte order of their names, the first text of a name kept;
  // the template receives every one of them in the order given. Results added
  // to the entry later follow them in both.
  Entry entry(const std::vector<Result>& first = {});

  // One entry for rows of like results, resultsOf(row) giving row 0 to
  // rows - 1: row 0's results are the entry's first results, the others
  // follow in row order.
  template <typename ResultsOf>
  Entry rowEntry(std::size_t rows, const ResultsOf& resultsOf) {
    Entry entry = this->entry(rows ? resultsOf(std::size_t{0}) : std::vector<Result>{});
    for (std::size_t row = 1; row < rows; ++row) entry.add(resultsOf(row));
    return entry;
  }

  std::string print(const char* scaleName) const;

 private:
  Tree tmpl_;
  Tree entries_;
};

// A reply in place of the result document: one object holding one text,
// printed in the same form.
std::string textReply(const char* name, const char* text);

}  // namespace frame
