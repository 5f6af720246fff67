#pragma once
// In the browser the store's files live in memory, under a folder mirrored in the page's
// IndexedDB (read back before the game starts, by the page). After each save the folder is written
// back; IndexedDB takes the files in one transaction, so the kept copy is always one whole save.
// Elsewhere the files are on disk already and this does nothing.

namespace engine {

void keepStoreInBrowser();

}  // namespace engine
