#pragma once
// A benchmark's figure for `make bench`: set from the benchmark's last (longest) run, printed
// once at exit as `figure NAME VALUE UNIT`.
#include <cstdio>

namespace bench {

struct Figure {
  const char* name;
  const char* unit;
  double value = -1.0;
  ~Figure() {
    if (value >= 0.0) std::printf("figure %s %.3f %s\n", name, value, unit);
  }
};

}  // namespace bench
