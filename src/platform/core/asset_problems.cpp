#include "platform/core/asset_problems.h"

#include <set>

#include "platform/core/log.h"

namespace engine {

namespace {

struct Problems {
  std::vector<std::string> pending;
  std::set<std::string> logged;
};

Problems& problems() {
  static Problems p;
  return p;
}

// A long run that nobody lints keeps no more than this.
constexpr std::size_t kKept = 1000;

}  // namespace

void reportAssetProblem(const std::string& problem, const std::string& fallback) {
  Problems& p = problems();
  if (p.logged.insert(problem).second) log::warning(problem + "; " + fallback);
  if (p.pending.size() < kKept) p.pending.push_back(problem);
}

std::vector<std::string> takeAssetProblems() {
  std::vector<std::string> out;
  out.swap(problems().pending);
  return out;
}

}  // namespace engine
