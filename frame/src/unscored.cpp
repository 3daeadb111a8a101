/*
 * Prints the parsed template with an entry that carries no results; a sheet that fails to parse
 * gives nullopt.
 */
#include "frame/unscored.h"

#include "frame/document.h"

namespace frame {

Reply unscoredDocument(const char* answerList, const char* resultTemplate, const char* scaleName) {
  auto sheet = parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  Document document(std::move(sheet->tmpl));
  document.entry();
  return document.print(scaleName);
}

}  // namespace frame
