#pragma once
// Player settings and progress: a small typed key-value store kept in one SQLite file.
// Reads are served from memory. Changes reach the disk only on save(), all in one transaction,
// so a crash or a kill leaves the file exactly as the last completed save wrote it.
// Not thread-safe: use it from the main thread. docs/store.md describes the file.
#include <memory>
#include <string>

namespace engine {

class Store {
 public:
  // Never fails. A file that SQLite finds damaged, or that is not a store, is moved aside and
  // replaced by a fresh store. A file that cannot be written (full disk, read-only file or
  // directory, locked by another process) is left as it is: the store starts from what can be
  // read of it and keeps its changes in memory only. Each case logs one warning.
  static std::unique_ptr<Store> open(const std::string& path);
  // A store that is never written anywhere, for tests and as the fallback of PlayerPrefs.
  static std::unique_ptr<Store> inMemory();

  // Saves pending changes.
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // A key holds an int or a string. Reading it as the other type gives the fallback; setting it
  // as the other type replaces both value and type.
  int getInt(const std::string& key, int fallback = 0) const;
  std::string getString(const std::string& key, const std::string& fallback = "") const;
  void setInt(const std::string& key, int value);
  void setString(const std::string& key, const std::string& value);
  bool hasKey(const std::string& key) const;
  void deleteKey(const std::string& key);
  void deleteAll();

  // Writes every change since the last save at once. On failure it logs an error and returns
  // false; the file keeps the previous save and the changes stay pending for the next try.
  // A store without a file has nothing to write to and always succeeds.
  bool save();
  bool dirty() const;
  // The file asked for at open, even if the store fell back to memory; empty for inMemory().
  const std::string& path() const;
  // Why changes are not reaching the file: the reason it could not be used at open, or the error
  // of the last save while saving fails. Empty while saving works.
  const std::string& problem() const;

  // The store behind PlayerPrefs, not owned. A store destroyed while current unsets itself.
  static void setCurrent(Store* store);
  static Store* current();

 private:
  struct Impl;
  explicit Store(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
