/*
 * Converts the list of drawn levels to and from text, keeps that text in the player preferences,
 * and works out which levels are left. The caller owns the list; nothing is cached here. format
 * and parse must stay inverses, because load reads back through parse what save wrote through
 * format.
 */
#include "flow/played_levels.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "core/prefs_keys.h"
#include "platform/engine.h"
#include "platform/storage/player_prefs.h"

namespace played_levels {

std::string format(const std::vector<int>& list) {
  std::string out;
  for (size_t i = 0; i < list.size(); ++i) {
    if (i) out += ',';
    out += std::to_string(list[i]);
  }
  return out;
}

std::optional<std::vector<int>> parse(const std::string& text) {
  std::vector<int> out;
  if (text.empty()) return out;  // what an empty cycle is saved as
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    // For "7,3" the first piece is "7" and start moves to 2; the second search finds no comma, so
    // the piece runs to the end.
    const std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    int value = 0;
    const char* end = piece.data() + piece.size();
    auto [ptr, ec] = std::from_chars(piece.data(), end, value);
    // One bad piece rejects the whole text: "7,,3" and "7," have an empty piece, "7, 3" has a
    // space from_chars does not skip, "3x" stops before the end, and a number too large for int
    // sets ec.
    if (piece.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    out.push_back(value);
    if (comma == std::string::npos) return out;
    start = comma + 1;
  }
}

void load(std::vector<int>& list) {
  if (!engine::PlayerPrefs::HasKey(keys::PlayedLevels)) return;
  const std::string stored = engine::PlayerPrefs::GetString(keys::PlayedLevels);
  if (std::optional<std::vector<int>> parsed = parse(stored)) {
    list = std::move(*parsed);
    return;
  }
  engine::log::warning("discarding a stored PlayedLevels that is not a list of level numbers: \"" + stored +
                       "\"; the random level cycle starts again");
  // Deletes the unreadable value too, so the next load does not meet it again.
  reset(list);
}

// Searches the played list once per level, so the cost is the range times the list length.
// LevelsShuffler checks the range against kMaxRange before drawing. A maxLevel below minLevel
// gives an empty result.
std::vector<int> available(int minLevel, int maxLevel, const std::vector<int>& played) {
  std::vector<int> out;
  for (std::int64_t i = minLevel; i <= maxLevel; ++i) {  // 64 bits: maxLevel may be INT_MAX
    const int level = static_cast<int>(i);
    if (std::find(played.begin(), played.end(), level) == played.end()) out.push_back(level);
  }
  return out;
}

void save(const std::vector<int>& list) {
  engine::PlayerPrefs::SetString(keys::PlayedLevels, format(list));
  engine::PlayerPrefs::Save();
}

void reset(std::vector<int>& list) {
  list.clear();
  engine::PlayerPrefs::DeleteKey(keys::PlayedLevels);
}

}  // namespace played_levels
