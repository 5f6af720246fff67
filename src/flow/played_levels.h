#pragma once
// The random-level cycle kept under "PlayedLevels": the build indices drawn since the last
// reset, in the order drawn, written as decimal numbers joined by "," (7,3,12).
#include <optional>
#include <string>
#include <vector>

namespace played_levels {

std::string format(const std::vector<int>& list);
// Every piece between commas must be a decimal 32-bit integer; otherwise nothing. The empty
// text is the empty list.
std::optional<std::vector<int>> parse(const std::string& text);

// Replaces `list` with the stored cycle; leaves it alone when nothing is stored. A stored value
// that does not follow the format is discarded with a warning and the cycle starts again.
void load(std::vector<int>& list);
// A cycle never spans more levels than this: a wider range is a mistake in the scene data.
inline constexpr int kMaxRange = 10000;
// Every index from minLevel to maxLevel (inclusive, ascending) not yet in `played`.
std::vector<int> available(int minLevel, int maxLevel, const std::vector<int>& played);
// Stores the cycle and saves the store at once.
void save(const std::vector<int>& list);
// Empties the cycle and deletes the key.
void reset(std::vector<int>& list);

}  // namespace played_levels
