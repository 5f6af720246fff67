#pragma once
// In the browser the player's files (the store and the event log) live in memory, under a folder
// mirrored in the page's IndexedDB (read back before the game starts). After a save, the files
// changed are written back when the frame ends, all of them in one IndexedDB transaction, so the
// kept copy is always one whole save (browser_store.js). Elsewhere the files are on disk already
// and this does nothing.

namespace engine {

void keepStoreInBrowser();

}  // namespace engine
