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

// The built-in resources after the first frame come in packages (WebBuild.cmake): peeklet-common
// (what every pack shares) right after the game has started, peeklet-pack-<id> for a pack's own
// pictures when the game opens the pack (Module.peekletRequestPack, AssetDeliveryWeb.cpp), and
// peeklet-voices-<lang> for a language's spoken clips when the game speaks it
// (Module.peekletRequestLanguage). Until every package asked for is in (its last file,
// /assets/.arrived-<package>, is there), scene changes wait. A failed download is tried again a
// few times; after that the game goes on without it rather than wait for ever (a language without
// its voices speaks English's clips). Module.peekletPackNames and Module.peekletVoiceLanguages
// (web-packs.js) list the packs and languages with a package of their own.
(function () {
  var pending = {};  // package name -> true while on its way
  var tries = {};
  function arrived(name) {
    return FS.analyzePath('/assets/.arrived-' + name).exists;
  }
  function load(name) {
    tries[name] = (tries[name] || 0) + 1;
    var script = document.createElement('script');
    script.src = name + '.js';
    script.onerror = function () { retry(name); };
    document.body.appendChild(script);
  }
  function retry(name) {
    if (!pending[name]) return;
    if (tries[name] < 4) {
      setTimeout(function () { load(name); }, 1000 * tries[name]);
    } else {
      console.warn('peeklet: ' + name + ' could not be loaded; playing without it');
      delete pending[name];
    }
  }
  function fetchPackage(name) {
    if (pending[name] || tries[name]) return;
    pending[name] = true;
    load(name);
  }
  Module.peekletAssetsPending = function () {
    return Object.keys(pending).length;
  };
  Module.peekletRequestPack = function (pack) {
    if ((Module.peekletPackNames || []).indexOf(pack) >= 0) fetchPackage('peeklet-pack-' + pack);
  };
  Module.peekletRequestLanguage = function (lang) {
    if ((Module.peekletVoiceLanguages || []).indexOf(lang) >= 0) fetchPackage('peeklet-voices-' + lang);
  };
  // the common package is on its way from the start: a scene change waits for it until then
  pending['peeklet-common'] = true;
  Module.postRun = Module.postRun || [];
  Module.postRun.push(function () {
    delete pending['peeklet-common'];
    fetchPackage('peeklet-common');
  });
  var before = Module.monitorRunDependencies;
  Module.monitorRunDependencies = function (left) {
    if (before) before(left);
    for (var name in pending) if (arrived(name)) delete pending[name];
  };
  window.addEventListener('error', function (e) {
    for (var name in pending) if (String(e.message).indexOf(name + '.data') >= 0) retry(name);
  });
})();

// The packages the browser keeps (--use-preload-cache: IndexedDB peeklet-assets, a metadata entry
// and chunks per package, keyed by the page's folder and the package's file) that this build no
// longer makes are removed at start, so a returning browser does not keep them for ever. Another
// folder's pages on the same host are left alone.
Module.preRun.push(function () {
  if (typeof indexedDB === 'undefined' || typeof location === 'undefined') return;
  var built = (Module.peekletPackages || []).map(function (p) { return 'peeklet-' + p + '.data'; });
  if (!built.length) return;
  var folder = encodeURIComponent(location.pathname.substring(0, location.pathname.lastIndexOf('/')) + '/');
  var open = indexedDB.open('peeklet-assets', 1);
  // a first visit: the stores as the packages make them (they open it at the same version)
  open.onupgradeneeded = function () {
    var db = open.result;
    if (!db.objectStoreNames.contains('PACKAGES')) db.createObjectStore('PACKAGES');
    if (!db.objectStoreNames.contains('METADATA')) db.createObjectStore('METADATA');
  };
  open.onsuccess = function () {
    var db = open.result;
    var tx = db.transaction(['PACKAGES', 'METADATA'], 'readwrite');
    // 'metadata/<folder><file>' and 'package/<folder><file>/<chunk>'
    function sweep(store, prefix, chunked) {
      var keys = tx.objectStore(store).getAllKeys();
      keys.onsuccess = function () {
        keys.result.forEach(function (key) {
          if (typeof key !== 'string' || key.indexOf(prefix + folder) !== 0) return;
          var file = key.substring(prefix.length + folder.length);
          if (chunked) file = file.substring(0, file.lastIndexOf('/'));
          if (file.indexOf('/') < 0 && built.indexOf(file) < 0) {
            tx.objectStore(store).delete(key);
            Module.peekletStaleRemoved = (Module.peekletStaleRemoved || 0) + 1;
          }
        });
      };
    }
    sweep('METADATA', 'metadata/', false);
    sweep('PACKAGES', 'package/', true);
    tx.oncomplete = function () { db.close(); Module.peekletStaleSwept = true; };
    tx.onerror = function () { console.warn('peeklet: old packages could not be removed', tx.error); };
  };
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
