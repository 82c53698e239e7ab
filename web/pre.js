// The page's side of the game's start, run before the game's main:
//  - the page's query goes to the game as `--query`, as on a desktop, and
//    the page's size as `--size` (a phone gets the portrait layout);
//  - the data folder is /save, kept in the browser's IndexedDB: it is read
//    back before the game starts and written back after every change to it
//    (the save file and the account file), so a run survives a reload;
//  - the first frame's time is noted (Module.ztFirstFrame, ms since the
//    page started).
/* global Module, FS, IDBFS, ENV, addRunDependency, removeRunDependency */
(function () {
  if (!Module['arguments']) {
    var query = typeof location !== 'undefined' && location.search ? location.search.slice(1) : '';
    var args = ['--query', query];
    if (typeof window !== 'undefined' && !Module['ztFixedSize']) {
      var w = Math.max(320, Math.floor(window.innerWidth || 1280));
      var h = Math.max(320, Math.floor(window.innerHeight || 720));
      args.push('--size', w + 'x' + h);
    }
    Module['arguments'] = args;
  }

  var SAVE_DIR = '/save';
  Module['ztSyncs'] = 0;
  Module['ztSyncErrors'] = 0;
  var syncing = false;
  var again = false;
  var queued = false;

  function writeBack() {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    again = false;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) {
        Module['ztSyncErrors']++;
        console.warn('Could not keep the save in the browser: ' + err);
      } else {
        Module['ztSyncs']++;
      }
      if (again) writeBack();
    });
  }

  // Changes come in bursts (a write to a temporary file, then the rename):
  // one write-back once the frame that made them is over.
  function changed(path) {
    if (typeof path !== 'string' || path.indexOf(SAVE_DIR + '/') !== 0 || queued) return;
    queued = true;
    setTimeout(function () {
      queued = false;
      writeBack();
    }, 0);
  }

  Module['preRun'] = [].concat(Module['preRun'] || [], function () {
    ENV['ZOVREK_DATA_DIR'] = SAVE_DIR;
    // The game picks SDL's dummy driver where it sees no display.
    ENV['SDL_VIDEODRIVER'] = 'emscripten';
    FS.mkdir(SAVE_DIR);
    FS.mount(IDBFS, {}, SAVE_DIR);
    addRunDependency('zt-save-load');
    FS.syncfs(true, function (err) {
      if (err) console.warn('Could not read the save kept in the browser: ' + err);
      // Every write, rename and removal under the data folder is seen here.
      var write = FS.write;
      FS.write = function (stream) {
        var n = write.apply(this, arguments);
        changed(stream && stream.path);
        return n;
      };
      var rename = FS.rename;
      FS.rename = function (from, to) {
        rename.apply(this, arguments);
        changed(to);
      };
      var unlink = FS.unlink;
      FS.unlink = function (path) {
        unlink.apply(this, arguments);
        changed(path);
      };
      removeRunDependency('zt-save-load');
    });
  });

  var previousPost = Module['postMainLoop'];
  Module['postMainLoop'] = function () {
    if (Module['ztFirstFrame'] === undefined && typeof performance !== 'undefined') {
      Module['ztFirstFrame'] = performance.now();
      if (Module['onFirstFrame']) Module['onFirstFrame']();
    }
    if (previousPost) previousPost();
  };
})();
