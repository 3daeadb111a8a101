// libFuzzer entry for one deliverable's core, named by SCALE_NAME.
#include "harness.h"

namespace SCALE_NAME {
frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzzOne(SCALE_NAME::scoreAnswers, data, size);
}
