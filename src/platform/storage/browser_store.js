// The browser side of keeping the player's files (src/platform/storage/browser_store.cpp): the
// data folder lives in the page's memory and is mirrored in IndexedDB, in the database
// emscripten's IDBFS keeps for that folder.
//
// Reading: IDBFS brings the kept files back before the game starts (`open`, from the page).
//
// Writing: a save of the store, or a write of the event log, asks for a write-back (`soon`). It
// runs when the current task ends, i.e. after the frame that saved (so that the many writes of a
// win go as one), and hands every file changed since the last write-back to IndexedDB in one
// readwrite transaction, started in the same task that copies their bytes. What IndexedDB holds
// is therefore always the folder as one moment left it: a database with its own -wal file, never
// one from before a save and the other from after. (IDBFS's own syncfs lists the files, waits for
// IndexedDB's list, and only then copies them; frames run in between.) One write-back is in
// flight at a time; what is saved meanwhile goes in the next, started the moment it completes.
// When the page is hidden or put away, what is left goes at once, even with one in flight: that
// one is then a whole copy of the folder, so that it does not depend on the one before.
mergeInto(LibraryManager.library, {
  $SeamsKeeper__deps: ['$FS', '$MEMFS', '$IDBFS'],
  $SeamsKeeper__postset: "Module['keeper'] = SeamsKeeper;",
  $SeamsKeeper: {
    root: null,
    db: null,
    // What was last handed to IndexedDB: path -> { time: the file's mtime (ms), at: Date.now()
    // when its bytes were copied }. Modification times are in whole ms, so a file whose time is
    // not before its copy may have been written again in that ms, and counts as changed.
    kept: {},
    // IndexedDB may hold entries `kept` does not know (its read failed, or a write-back did):
    // the next write-back clears it and writes everything.
    unknown: false,
    queued: false,   // a write-back waits for the end of the current task
    inFlight: 0,     // transactions handed to IndexedDB, not yet complete
    again: false,    // a save came while one was in flight
    // For the page and its tests: write-backs started, completed and failed, the bytes and the
    // time (ms, from its start to IndexedDB's completion) of the last one, the longest time, and
    // when the last one completed.
    started: 0, completed: 0, failed: 0, lastBytes: 0, lastMs: 0, longestMs: 0, lastAt: 0,
    failedAt: 0,     // `completed` at the last failure

    open: function (root, done) {
      SeamsKeeper.root = root;
      FS.mkdir(root);
      FS.mount(IDBFS, {}, root);
      FS.syncfs(true, function (error) {
        if (error) console.error('progress: cannot read the kept progress: ' + error);
        SeamsKeeper.db = IDBFS.dbs[root] || null;
        if (!SeamsKeeper.db) console.error('progress: the browser keeps nothing for this page; it lasts until the page is closed');
        SeamsKeeper.unknown = !!error;
        if (!error) {
          // What was read back is what IndexedDB holds.
          var at = Date.now(), files = SeamsKeeper.list();
          for (var path in files) SeamsKeeper.kept[path] = { time: files[path].mtime.getTime(), at: at };
        }
        // A phone may close a hidden page without another word: it is the last moment to count on.
        var hiding = function () { SeamsKeeper.write(true); };
        document.addEventListener('visibilitychange', function () {
          if (document.visibilityState === 'hidden') hiding();
        });
        window.addEventListener('pagehide', hiding);
        document.addEventListener('freeze', hiding);
        done();
      });
    },

    // Every file and folder under the root, with its FS.stat.
    list: function () {
      var out = {}, folders = [SeamsKeeper.root];
      while (folders.length) {
        var folder = folders.pop();
        FS.readdir(folder).forEach(function (name) {
          if (name === '.' || name === '..') return;
          var path = folder + '/' + name, stat = FS.stat(path);
          out[path] = stat;
          if (FS.isDir(stat.mode)) folders.push(path);
        });
      }
      return out;
    },

    changed: function (path, stat) {
      var k = SeamsKeeper.kept[path], time = stat.mtime.getTime();
      return !k || k.time !== time || time >= k.at;
    },

    // Whether a completed save is still only in memory.
    pending: function () {
      if (!SeamsKeeper.db) return false;
      if (SeamsKeeper.unknown || SeamsKeeper.queued || SeamsKeeper.again || SeamsKeeper.inFlight) return true;
      var files = SeamsKeeper.list();
      for (var path in files) if (SeamsKeeper.changed(path, files[path])) return true;
      for (var path in SeamsKeeper.kept) if (!(path in files)) return true;
      return false;
    },

    soon: function () {
      if (SeamsKeeper.queued) return;
      SeamsKeeper.queued = true;
      Promise.resolve().then(function () {
        SeamsKeeper.queued = false;
        SeamsKeeper.write(false);
      });
    },

    write: function (hiding) {
      var K = SeamsKeeper;
      if (!K.db) return;
      if (K.inFlight && !hiding) {
        K.again = true;
        return;
      }
      var whole = K.unknown || K.inFlight > 0;
      var files = K.list(), at = Date.now(), puts = [], gone = [];
      for (var path in files) if (whole || K.changed(path, files[path])) puts.push(path);
      if (!whole) for (var path in K.kept) if (!(path in files)) gone.push(path);
      if (!puts.length && !gone.length && !whole) return;
      var transaction;
      try {
        transaction = K.db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      } catch (e) {
        console.error('progress: cannot keep it in the browser: ' + e);
        return;
      }
      var store = transaction.objectStore(IDBFS.DB_STORE_NAME), bytes = 0, t0 = performance.now();
      var kept = whole ? {} : Object.assign({}, K.kept), again = false;
      try {
        if (whole) store.clear();
        // Folders before the files in them, as IDBFS reads them back in this order.
        puts.sort().forEach(function (path) {
          var stat = files[path], entry = { 'timestamp': stat.mtime, 'mode': stat.mode };
          if (FS.isFile(stat.mode)) {
            // A copy of the used bytes only (MEMFS keeps room to grow): IndexedDB clones it here.
            entry['contents'] = MEMFS.getFileDataAsTypedArray(FS.lookupPath(path).node).slice();
            bytes += entry['contents'].length;
          }
          store.put(entry, path);
          kept[path] = { time: stat.mtime.getTime(), at: at };
          // Written in the ms of its copy: the next write-back, in a later ms, settles it.
          if (stat.mtime.getTime() >= at) again = true;
        });
        gone.forEach(function (path) {
          store.delete(path);
          delete kept[path];
        });
      } catch (e) {
        // Not a part of a write-back: none of it, and the next one whole.
        try { transaction.abort(); } catch (ignored) {}
        console.error('progress: cannot keep it in the browser: ' + e);
        K.unknown = true;
        setTimeout(function () { K.write(false); }, 1000);
        return;
      }
      K.kept = kept;
      K.again = K.again || again;
      K.unknown = false;
      K.inFlight++;
      K.started++;
      var finished = false;
      var finish = function (error) {
        if (finished) return;
        finished = true;
        K.inFlight--;
        if (error) {
          // Said once while it keeps failing (a full disk, say); tried again every second.
          if (!K.failed || K.completed > K.failedAt) console.error('progress: cannot keep it in the browser: ' + error);
          K.failed++;
          K.failedAt = K.completed;
          // IndexedDB holds the copy before this one, or a later one: the next is whole.
          K.unknown = true;
          K.again = true;
        } else {
          K.completed++;
          K.lastBytes = bytes;
          K.lastMs = performance.now() - t0;
          K.longestMs = Math.max(K.longestMs, K.lastMs);
          K.lastAt = performance.now();
        }
        if (K.again && !K.inFlight) {
          K.again = false;
          if (error) setTimeout(function () { K.write(false); }, 1000);
          else K.write(false);
        }
      };
      transaction.oncomplete = function () { finish(null); };
      // A request that fails aborts the whole transaction: IndexedDB keeps the copy before it.
      transaction.onabort = function () { finish(transaction.error || 'aborted'); };
      // Nothing more comes: IndexedDB need not wait for this task to end to start committing.
      if (transaction.commit) transaction.commit();
    },
  },

  seams_keep_in_browser__deps: ['$SeamsKeeper'],
  seams_keep_in_browser: function () { SeamsKeeper.soon(); },
});
