#pragma once
// The game's settings file (--config FILE): one JSON object whose keys, nested with '.', the
// engine and the game declare with their kind and default. An unknown key or a value of the
// wrong kind refuses the whole file with a message naming the key.
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Settings {
 public:
  using Value = std::variant<bool, double, std::string>;

  // Declares a key with its default; the kind of the default is the kind the file must use.
  static void declare(const std::string& key, Value defaultValue, std::string help = {});
  // Reads the file; throws DataError naming the key (or the line of a syntax error).
  static void load(const std::string& path);
  static void loadText(const std::string& text, const std::string& fileName);
  // Back to the declared defaults.
  static void reset();

  static bool getBool(const std::string& key);
  static double getNumber(const std::string& key);
  static std::string getString(const std::string& key);
  static bool isSet(const std::string& key);  // given by the file, not defaulted
  // The name of the file the values came from (empty after reset): relative paths in the file
  // are taken from its directory.
  static const std::string& fileName();

  struct Entry {
    Value defaultValue;
    Value value;
    std::string help;
    bool set = false;
  };
  static const std::map<std::string, Entry>& entries();
};

}  // namespace engine
