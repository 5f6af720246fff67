/*
 * Every call looks up the store afresh and forwards to it, so a change of current store takes
 * effect with the next call.
 */
#include "platform/storage/player_prefs.h"

#include "platform/storage/store.h"

namespace engine::PlayerPrefs {

namespace {

Store& store() {
  if (Store* current = Store::current()) return *current;
  // Built by the first call that finds no current store. Its values are not carried over to a
  // store made current later.
  static const std::unique_ptr<Store> memory = Store::inMemory();
  return *memory;
}

}  // namespace

int GetInt(const std::string& key, int fallback) { return store().getInt(key, fallback); }
void SetInt(const std::string& key, int value) { store().setInt(key, value); }
std::string GetString(const std::string& key, const std::string& fallback) { return store().getString(key, fallback); }
void SetString(const std::string& key, const std::string& value) { store().setString(key, value); }
bool HasKey(const std::string& key) { return store().hasKey(key); }
void DeleteKey(const std::string& key) { store().deleteKey(key); }
void DeleteAll() { store().deleteAll(); }
void Save() { store().save(); }

}  // namespace engine::PlayerPrefs
