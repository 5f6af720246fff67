#pragma once
// DataNode: a read-only view of one value of a data file (scenes, prefabs, clips, settings).
// It keeps the parser's types inside the engine.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A data file holds something the engine cannot use. The message names what and where.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How deeply arrays and objects may nest in a data file. Far beyond what any file needs, and
// shallow enough for the readers, which walk the values recursively, never to run out of stack.
constexpr int kMaxDataNesting = 256;
// Throws DataError naming the line and column where `text` nests deeper than kMaxDataNesting.
// Run before parsing: the parser itself does not recurse, but every reader of its values does.
void checkNesting(const std::string& text);

// The largest data files the readers take. Hundreds of times what the game's own files need, and
// small enough that a wrong file given by mistake cannot exhaust memory.
constexpr std::size_t kMaxSceneFileBytes = 16u << 20;
constexpr std::size_t kMaxSettingsFileBytes = 1u << 20;
constexpr std::size_t kMaxInputScriptBytes = 16u << 20;
// Reads a whole data file. Throws DataError naming `path` when it cannot be read, is not a
// regular file (a FIFO or a device could block for ever or never end) or holds more than
// `maxBytes`; `what` names the kind of file in the message ("the settings file").
std::string readDataFile(const std::string& path, std::size_t maxBytes, const std::string& what);

class DataNode {
 public:
  DataNode() = default;
  explicit DataNode(const void* json) : json_(json) {}

  bool exists() const { return json_ != nullptr; }
  bool isNull() const;
  bool isBool() const;
  bool isNumber() const;
  bool isInteger() const;
  bool isString() const;
  bool isArray() const;
  bool isObject() const;

  // Each throws DataError naming the expected kind and the value found.
  bool asBool() const;
  double asDouble() const;
  float asFloat() const;  // also refuses numbers beyond the range of a float
  std::int64_t asInt64() const;
  int asInt() const;
  std::string asString() const;

  size_t size() const;
  DataNode operator[](size_t index) const;
  bool has(const std::string& key) const;
  DataNode operator[](const std::string& key) const;  // missing key: a node that does not exist
  std::vector<std::string> keys() const;              // in file order

  // A short rendering of the value for messages.
  std::string describe() const;

  const void* raw() const { return json_; }

 private:
  const void* json_ = nullptr;
};

}  // namespace engine
