#pragma once
// Every built scoring core by deliverable name (generated at configure time).
#include <ostream>
#include <string>
#include <vector>

#include "frame/core.h"

namespace cores {

struct Core {
  std::string name;
  frame::Scorer score;
};

const std::vector<Core>& all();

inline void PrintTo(const Core& core, std::ostream* out) { *out << core.name; }

}  // namespace cores
