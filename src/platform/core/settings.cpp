/*
 * Keeps one process-wide table of declared settings and fills it from JSON text. Keys must be
 * declared before a load, because a key in the file that the table lacks is an error. A load works
 * on a copy of the table, flattening nested objects into dotted keys and checking each value
 * against the kind of its default, and replaces the table only once everything has passed. Getters
 * read the table directly and throw for a key that was never declared.
 */
#include "platform/core/settings.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/data.h"

namespace engine {

namespace {

using Json = nlohmann::json;

std::string& loadedFileName() {
  static std::string name;
  return name;
}

std::map<std::string, Settings::Entry>& table() {
  static std::map<std::string, Settings::Entry> t;
  return t;
}

const char* kindName(const Settings::Value& v) {
  if (std::holds_alternative<bool>(v)) return "true or false";
  if (std::holds_alternative<double>(v)) return "a number";
  return "a string";
}

// What a value is, never the value itself: settings hold keys and tokens that no message may show.
const char* kindOf(const Json& v) {
  if (v.is_boolean()) return "true or false";
  // Parsed numbers are finite, but the check keeps this wording in step with apply(), which
  // refuses a number that is not.
  if (v.is_number()) return std::isfinite(v.get<double>()) ? "a number" : "a number out of range";
  if (v.is_string()) return "a string";
  if (v.is_array()) return "an array";
  if (v.is_object()) return "an object";
  return "null";
}

// Walks one JSON object and recurses into nested ones, extending the prefix: {"audio": {"volume":
// 1}} reaches the entry "audio.volume". It writes into `next` as it goes, so after a throw `next`
// is half filled and must be dropped.
void apply(const Json& j, const std::string& prefix, std::map<std::string, Settings::Entry>& next) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string key = prefix.empty() ? it.key() : prefix + "." + it.key();
    const Json& v = it.value();
    auto entry = next.find(key);
    if (entry == next.end()) {
      // Only an undeclared key may hold an object. If the key itself is declared, an object falls
      // through to the kind check and is refused.
      if (v.is_object()) {
        apply(v, key, next);
        continue;
      }
      throw DataError("unknown setting '" + key + "'");
    }
    Settings::Entry& e = entry->second;
    // The default's kind decides, with no conversion between kinds: "1" is not a number and 1 is
    // not true. Integers are accepted for numbers and stored as double.
    if (std::holds_alternative<bool>(e.defaultValue) && v.is_boolean())
      e.value = v.get<bool>();
    else if (std::holds_alternative<double>(e.defaultValue) && v.is_number() && std::isfinite(v.get<double>()))
      e.value = v.get<double>();
    else if (std::holds_alternative<std::string>(e.defaultValue) && v.is_string())
      e.value = v.get<std::string>();
    else
      throw DataError("setting '" + key + "' must be " + kindName(e.defaultValue) + ", got " + kindOf(v));
    e.set = true;
  }
}

const Settings::Entry& entry(const std::string& key) {
  auto it = table().find(key);
  if (it == table().end()) throw std::logic_error("setting '" + key + "' was never declared");
  return it->second;
}

}  // namespace

void Settings::declare(const std::string& key, Value defaultValue, std::string help) {
  // Value and default start out equal. Declaring a key again replaces its entry, including a value
  // already loaded.
  table()[key] = Entry{defaultValue, defaultValue, std::move(help), false};
}

void Settings::load(const std::string& path) {
  loadText(readDataFile(path, kMaxSettingsFileBytes, "the settings file"), path);
}

void Settings::loadText(const std::string& text, const std::string& fileName) {
  Json j;
  try {
    // Runs before the parser so that text it refuses never gets there; its DataError gains the
    // file name below.
    checkNesting(text);
    j = Json::parse(text);
  } catch (const DataError& e) {
    throw DataError(fileName + ": " + e.what());
  } catch (const Json::parse_error& e) {
    size_t line = 1;
    // The parser counts bytes from 1, so this counts the newlines before the offending byte. For
    // an error at byte 5 of "{\n  x", the newline at index 1 is counted and the line is 2.
    for (size_t i = 0; i + 1 < e.byte && i < text.size(); ++i) line += text[i] == '\n';
    throw DataError(fileName + ": syntax error on line " + std::to_string(line));
  } catch (const Json::out_of_range& e) {  // a number beyond a double, such as 1e999
    throw DataError(fileName + ": number out of range: " + e.what());
  }
  if (!j.is_object()) throw DataError(fileName + ": the settings file must hold one JSON object");
  auto next = table();
  // Each load starts from the defaults, so a key set by an earlier file but absent from this one
  // does not keep its old value.
  for (auto& [k, e] : next) {
    e.value = e.defaultValue;
    e.set = false;
  }
  try {
    apply(j, "", next);
  } catch (const DataError& e) {
    throw DataError(fileName + ": " + e.what());
  }
  // Reached only when every key was accepted; after any failure the former values and file name
  // are still in force.
  table() = std::move(next);
  loadedFileName() = fileName;
}

void Settings::reset() {
  for (auto& [k, e] : table()) {
    e.value = e.defaultValue;
    e.set = false;
  }
  loadedFileName().clear();
}

// The getter must match the declared kind: std::get throws std::bad_variant_access for another
// one.
bool Settings::getBool(const std::string& key) { return std::get<bool>(entry(key).value); }
double Settings::getNumber(const std::string& key) { return std::get<double>(entry(key).value); }
std::string Settings::getString(const std::string& key) { return std::get<std::string>(entry(key).value); }
bool Settings::isSet(const std::string& key) { return entry(key).set; }
const std::map<std::string, Settings::Entry>& Settings::entries() { return table(); }
const std::string& Settings::fileName() { return loadedFileName(); }

}  // namespace engine
