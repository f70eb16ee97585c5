// Runs before the game starts (linked with --pre-js): the data folder on IndexedDB, the automation
// bridge for the page and tests, the game's arguments from the page's address.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // /data is IndexedDB: loaded before main() runs, so the first read sees the saved progress
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('peeklet-data');
  FS.syncfs(true, function (err) {
    if (err) console.warn('peeklet: saved data could not be read', err);
    removeRunDependency('peeklet-data');
  });
});

// The packs' pictures and sounds (peeklet-packs.js and .data) come right after the game has
// started; until they are in (the package's last file, /assets/.packs-arrived, is there),
// AssetDeliveryWeb.cpp tells scene changes to wait. A failed download is tried again a few times;
// after that the game goes on without them rather than wait for ever.
Module.peekletAssetsPending = 1;
Module.postRun = Module.postRun || [];
Module.postRun.push(function () {
  var tries = 0;
  function load() {
    ++tries;
    var script = document.createElement('script');
    script.src = 'peeklet-packs.js';
    script.onerror = retry;
    document.body.appendChild(script);
  }
  function retry() {
    if (!Module.peekletAssetsPending) return;
    if (tries < 4) {
      setTimeout(load, 1000 * tries);
    } else {
      console.warn('peeklet: the packs could not be loaded; playing without them');
      Module.peekletAssetsPending = 0;
    }
  }
  var before = Module.monitorRunDependencies;
  Module.monitorRunDependencies = function (left) {
    if (before) before(left);
    if (FS.analyzePath('/assets/.packs-arrived').exists) Module.peekletAssetsPending = 0;
  };
  window.addEventListener('error', function (e) {
    if (!Module.peekletAssetsPending || String(e.message).indexOf('peeklet-packs') < 0) return;
    retry();
  });
  load();
});

// A write calls this (DataFolderStoreWeb.cpp): one copy to IndexedDB at a time, and one more after
// it when writes came during it. peekletPersisted counts finished copies.
Module.peekletPersisted = 0;
(function () {
  var busy = false, again = false;
  Module.peekletPersist = function () {
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) console.warn('peeklet: saving to IndexedDB failed', err);
      else Module.peekletPersisted++;
      if (again) { again = false; Module.peekletPersist(); }
    });
  };
  // and once more when the page goes out of sight or away, in case anything was left
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') Module.peekletPersist();
  });
  window.addEventListener('pagehide', function () { Module.peekletPersist(); });
  // true while a copy runs or waits (tests reload the page only after it)
  Module.peekletPersistBusy = function () { return busy || again; };
})();

// One automation command (JSON line) in, its answer (JSON text) out; needs ?automation.
Module.peekletCommand = function (line) {
  return Module.ccall('peeklet_automation', 'string', ['string'], [line]);
};

// The page's address may carry a few of the game's settings: ?automation&scene=Menu
(function () {
  if (typeof location === 'undefined') return;
  var allowed = { automation: 0, 'on-screen-log': 0, scene: 1, language: 1 };
  var args = [];
  new URLSearchParams(location.search).forEach(function (value, key) {
    if (!(key in allowed)) return;
    args.push('--' + key);
    if (allowed[key]) args.push(value);
  });
  // settings.js beside the page (the host's own: the content server's address)
  var settings = (typeof PeekletSettings === 'object' && PeekletSettings.arguments) || [];
  Module.arguments = (Module.arguments || []).concat(settings, args);
})();
