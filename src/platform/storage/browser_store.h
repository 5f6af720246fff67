#pragma once
// In the browser the player's files (the store and the event log) live in memory, under a folder
// mirrored in the page's IndexedDB (read back before the game starts). After a save, the files
// changed are written back when the frame ends, all of them in one IndexedDB transaction, so the
// kept copy is always one whole save (browser_store.js). Elsewhere the files are on disk already
// and this does nothing.

namespace engine {

void keepStoreInBrowser();

// A write-back copies each changed file whole, the write-ahead log included. In the browser the
// logs are folded into their databases every 16 pages and cut back to 64 KB after, instead of
// growing towards SQLite's 4 MB (1000 pages) that every save would then copy.
inline constexpr const char* kBrowserJournalSettings = "PRAGMA wal_autocheckpoint=16; PRAGMA journal_size_limit=65536;";

}  // namespace engine
