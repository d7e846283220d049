// The game folder of the browser build, /nevira: an IndexedDB-backed folder that keeps what the
// game writes there (save.dat, the report) across reloads and browser restarts. dat/ inside it is
// the page's own data, written afresh at every load, and is never stored.
var saveFolder = '/nevira';
var pageData = saveFolder + '/dat';

// IndexedDB sees the folder as its files minus dat/: the page's data neither goes into storage nor
// is taken for a file that storage lost.
function leaveOutPageData() {
  var folderFiles = IDBFS.getLocalSet;
  IDBFS.getLocalSet = function (mount, callback) {
    folderFiles(mount, function (error, set) {
      if (!error) {
        Object.keys(set.entries).forEach(function (path) {
          if (path === pageData || path.indexOf(pageData + '/') === 0) delete set.entries[path];
        });
      }
      callback(error, set);
    });
  };
}

// The folder must be mounted before the page's data is written into it and its stored files must
// be back before main starts, so this runs first among the tasks before main (Emscripten runs them
// last pushed, first run: the data package's task was pushed before this file runs).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function mountSaveFolder() {
  leaveOutPageData();
  FS.mkdir(saveFolder);
  FS.mount(IDBFS, {}, saveFolder);
  FS.chdir(saveFolder);
  // The player's settings live in the home folder's configuration, which the browser would forget:
  // they go into the kept folder too.
  ENV['XDG_CONFIG_HOME'] = saveFolder + '/config';
  addRunDependency('save-folder');
  syncing = true;
  FS.syncfs(true, function (error) {
    if (error) console.warn('nevira: the stored game folder could not be read back', error);
    syncEnded();
    removeRunDependency('save-folder');
  });
});

// One sync of the folder at a time, either way. A store that began while the stored folder was
// still being read back (a page left at once) would take the half-read folder for the whole and
// delete the rest from storage.
var syncing = false;
var storeAgain = false;
var afterStores = [];
var afterThisStore = [];

function syncEnded() {
  syncing = false;
  if (storeAgain) {
    storeAgain = false;
    Module['storeSaveFolder']();
  }
}

// Called by the game when its files changed, and when the page is hidden or left; then, if given,
// is called once the folder as it stands now is stored. A request during a sync runs once it is done.
Module['storeSaveFolder'] = function (then) {
  if (then) afterStores.push(then);
  if (syncing) {
    storeAgain = true;
    return;
  }
  syncing = true;
  afterThisStore = afterStores;
  afterStores = [];
  FS.syncfs(false, function (error) {
    if (error) console.warn('nevira: the game folder could not be stored', error);
    afterThisStore.forEach(function (done) { done(); });
    syncEnded();
  });
};
window.addEventListener('pagehide', function () { Module['storeSaveFolder'](); });
