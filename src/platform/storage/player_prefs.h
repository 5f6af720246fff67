#pragma once
// Game-side access to the current Store (Store::setCurrent). With none set, values live in a
// process-wide in-memory store, so game code can be unit-tested without a file.
#include <string>

namespace engine::PlayerPrefs {

int GetInt(const std::string& key, int fallback = 0);
void SetInt(const std::string& key, int value);
std::string GetString(const std::string& key, const std::string& fallback = "");
void SetString(const std::string& key, const std::string& value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();
// A failure is logged by the store and the changes stay pending for the next Save.
void Save();

}  // namespace engine::PlayerPrefs
