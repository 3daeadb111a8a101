#pragma once
#include "frame/core.h"

namespace frame {

// A document with one empty result entry and the template as it came.
Reply unscoredDocument(const char* answerList, const char* resultTemplate, const char* scaleName);

}  // namespace frame
