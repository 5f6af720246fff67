/*
 * Reads data files within a size bound, checks how deeply their text nests, and gives typed access
 * to the parsed values. The order matters: checkNesting works on raw text and has to pass before
 * anything walks the values recursively. A DataNode is a bare pointer into the parsed document, so
 * that document must outlive it. Lookups that miss give an empty node, while the as... conversions
 * throw.
 */
#include "platform/core/data.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

namespace {
// The pointer must be non-null and point to this exact Json type; nothing checks the cast.
const Json& j(const void* p) { return *static_cast<const Json*>(p); }
[[noreturn]] void wrong(const std::string& expected, const DataNode& n) {
  throw DataError("expected " + expected + ", got " + n.describe());
}
}  // namespace

namespace {
// The characters checkNesting acts on; the rest of a file (most of it) is stepped over in a tight
// loop, since every scene, prefab and clip passes through here at every load.
constexpr std::array<bool, 256> kNestingMarks = [] {
  std::array<bool, 256> marks{};
  for (const unsigned char c : {'"', '\\', '\n', '[', '{', ']', '}'}) marks[c] = true;
  return marks;
}();
}  // namespace

// Brackets inside strings do not count. With the limit at 256, the 257th bracket open at once
// throws. Columns count bytes from 1.
void checkNesting(const std::string& text) {
  int depth = 0;
  size_t line = 1, lineStart = 0;
  bool inString = false;
  const size_t n = text.size();
  for (size_t i = 0; i < n; ++i) {
    while (i < n && !kNestingMarks[static_cast<unsigned char>(text[i])]) ++i;
    if (i >= n) break;
    const char c = text[i];
    if (inString) {
      // Steps over the escaped character, so an escaped quote does not end the string.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '\n') {
      ++line;
      lineStart = i + 1;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDataNesting) {
        throw DataError("nested deeper than " + std::to_string(kMaxDataNesting) + " levels at line " +
                        std::to_string(line) + ", column " + std::to_string(i - lineStart + 1));
      }
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
}

std::string readDataFile(const std::string& path, std::size_t maxBytes, const std::string& what) {
  // Opened without blocking, so that a FIFO with no writer is refused instead of waited on.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw DataError(path + ": cannot read " + what + ": " + std::strerror(errno));
  // Closes the descriptor on every way out, the throws included.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  // Asks the open descriptor rather than the path, so the file checked is the file read.
  if (::fstat(fd, &info) != 0) throw DataError(path + ": cannot read " + what + ": " + std::strerror(errno));
  if (!S_ISREG(info.st_mode)) throw DataError(path + ": " + what + " must be a regular file");
  const auto tooBig = [&] {
    return DataError(path + ": " + what + " is larger than " + std::to_string(maxBytes >> 20) + " MiB");
  };
  // Refuses an oversized file before reading any of it; exactly maxBytes is still accepted.
  if (static_cast<std::uint64_t>(info.st_size) > maxBytes) throw tooBig();
  std::string text;
  std::array<char, 65536> buffer{};
  for (;;) {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    // A signal interrupted the read before any data came; try again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw DataError(path + ": cannot read " + what + ": " + std::strerror(errno));
    if (n == 0) break;
    // The size can change while the file is read: the bound holds for what is read.
    if (text.size() + static_cast<std::size_t>(n) > maxBytes) throw tooBig();
    text.append(buffer.data(), static_cast<std::size_t>(n));
  }
  return text;
}

// True for a missing value as well as a written null; exists() tells them apart.
bool DataNode::isNull() const { return !json_ || j(json_).is_null(); }
bool DataNode::isBool() const { return json_ && j(json_).is_boolean(); }
bool DataNode::isNumber() const { return json_ && j(json_).is_number(); }
// Goes by how the number was parsed: 2.0 is not an integer here, though asInt64 accepts it.
bool DataNode::isInteger() const { return json_ && j(json_).is_number_integer(); }
bool DataNode::isString() const { return json_ && j(json_).is_string(); }
bool DataNode::isArray() const { return json_ && j(json_).is_array(); }
bool DataNode::isObject() const { return json_ && j(json_).is_object(); }

bool DataNode::asBool() const {
  if (!isBool()) wrong("true or false", *this);
  return j(json_).get<bool>();
}

double DataNode::asDouble() const {
  if (!isNumber()) wrong("a number", *this);
  const double v = j(json_).get<double>();
  if (!std::isfinite(v)) wrong("a finite number", *this);
  return v;
}

float DataNode::asFloat() const {
  const double v = asDouble();
  // Checked before narrowing: 1e39 is a fine double but beyond a float.
  if (std::abs(v) > std::numeric_limits<float>::max()) wrong("a number within the range of a float", *this);
  return static_cast<float>(v);
}

std::int64_t DataNode::asInt64() const {
  if (!isNumber()) wrong("an integer", *this);
  const Json& v = j(json_);
  if (v.is_number_integer()) {
    // Values above the signed maximum are held as unsigned and would turn negative in the
    // conversion: 9223372036854775808 is refused.
    if (v.is_number_unsigned() &&
        v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      wrong("a 64-bit integer", *this);
    return v.get<std::int64_t>();
  }
  const double d = v.get<double>();
  // 3.0 passes and 3.5 does not; NaN fails the first test and infinity the second. The bound lies
  // below 2^63, about 9.22e18, so the cast cannot overflow.
  if (d != std::floor(d) || std::abs(d) > 9.0e18) wrong("an integer", *this);
  return static_cast<std::int64_t>(d);
}

int DataNode::asInt() const {
  const std::int64_t v = asInt64();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) wrong("a 32-bit integer", *this);
  return static_cast<int>(v);
}

std::string DataNode::asString() const {
  if (!isString()) wrong("a string", *this);
  return j(json_).get<std::string>();
}

size_t DataNode::size() const {
  // The library reports size 1 for a plain number or string; here they count as having no
  // elements.
  if (!json_ || !(j(json_).is_array() || j(json_).is_object())) return 0;
  return j(json_).size();
}

DataNode DataNode::operator[](size_t index) const {
  if (!isArray() || index >= j(json_).size()) return DataNode();
  return DataNode(&j(json_)[index]);
}

bool DataNode::has(const std::string& key) const { return isObject() && j(json_).contains(key); }

// A miss gives an empty node that can be indexed again, so node["a"]["b"] needs no test in
// between.
DataNode DataNode::operator[](const std::string& key) const {
  if (!isObject()) return DataNode();
  auto it = j(json_).find(key);
  return it == j(json_).end() ? DataNode() : DataNode(&*it);
}

std::vector<std::string> DataNode::keys() const {
  std::vector<std::string> out;
  if (!isObject()) return out;
  for (auto it = j(json_).begin(); it != j(json_).end(); ++it) out.push_back(it.key());
  return out;
}

std::string DataNode::describe() const {
  if (!json_) return "nothing";
  // Invalid UTF-8 is replaced instead of throwing, which would otherwise hide the error this text
  // is made for.
  std::string s = j(json_).dump(-1, ' ', false, Json::error_handler_t::replace);
  // 57 characters and three dots make 60, the longest result.
  if (s.size() > 60) s = s.substr(0, 57) + "...";
  return s;
}

}  // namespace engine
