// The page's side of the game: its data folder on IndexedDB, the network
// state, web transfers through fetch, sound after the first gesture and the
// marks a test (or the page's own loading screen) waits for.
var Module = typeof Module !== 'undefined' ? Module : {};

(function () {
  'use strict';
  var pageFolder = location.href.replace(/[?#].*$/, '').replace(/[^/]*$/, '');

  // The game's command line: its folders here, and what the address adds
  // (?arg=--seed&arg=7), which tests use to fix the board.
  var args = ['--data-dir', '/data', '--assets-dir', '/assets'];
  new URLSearchParams(location.search).getAll('arg').forEach(function (a) { args.push(a); });
  Module.arguments = args;

  // As soon as the program's script runs: the saved progress is read from
  // IndexedDB while the program compiles and its data arrives (the run
  // waits for all three).
  Module.preInit = [].concat(Module.preInit || []);
  Module.preInit.push(function () {
    // The Norwegian archive comes from beside the page; start-up times go
    // to the console and to the page's marks.
    ENV.GLYPHFALL_DLC_HOST = pageFolder.replace(/\/$/, '');
    ENV.GLYPHFALL_STARTUP_LOG = '1';
    // The sounds' folder is part of the game's data even before its files
    // come after the first frame.
    FS.createPath('/', 'assets/sounds', true, true);
    addRunDependency('glyphfall-assets');
    var assets = window.glyphfallData || fetch('glyphfall.data', { credentials: 'same-origin' }).then(function (r) {
      if (!r.ok) throw new Error('status ' + r.status);
      return r.arrayBuffer();
    });
    window.glyphfallData = null;
    assets.then(function (buffer) {
      makeAssets(buffer);
      removeRunDependency('glyphfall-assets');
    }).catch(function (e) { abort('the game\'s data could not be loaded: ' + e); });
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    var request = window.glyphfallKeptFiles;
    window.glyphfallKeptFiles = null;
    takeThePagesConnection(request);
    endSyncsWithTheirTransaction();
    keptFilesWaitForTheProgram();
    addRunDependency('glyphfall-data');
    whetherMadeNow(request, function (madeNow) {
      // A store the browser is making for this visit holds nothing yet: the
      // game starts without waiting for the making to be written down.
      if (madeNow) return removeRunDependency('glyphfall-data');
      FS.syncfs(true, function (err) {
        if (err) {
          // A visit that could not read all that was kept writes nothing back,
          // so that what it lacks never replaces the kept progress.
          unread = true;
          storageProblem(2, 'the kept files could not all be read; this visit writes nothing back', err);
        }
        // IDBFS calls back once the store's reads are done, but the files
        // read are made only once the program is there: the game starts
        // after them, never on an empty folder.
        afterTheProgram(function () { removeRunDependency('glyphfall-data'); });
      });
    });
  });

  // The first data (scripts/build-web packs it): a 4-byte little-endian
  // length, an index of that length ([name, offset, size] in JSON, offsets
  // after the index) and the files' bytes. Each file is made in /assets
  // over its bytes where they came, as emscripten's own packages are (a
  // MEMFS file owning a view of the package), which needs no program
  // memory: the files are there as soon as the data is, while the program
  // may still be compiling.
  // The folders are looked up once each and the files made straight in
  // them: FS.create would look the whole path up again for every file and
  // fail a lookup (an exception) to learn that the name is free.
  function makeAssets(buffer) {
    var length = new DataView(buffer).getUint32(0, true);
    var index = JSON.parse(new TextDecoder().decode(new Uint8Array(buffer, 4, length)));
    var start = 4 + length, folders = {};
    function folder(path) {
      if (!folders[path]) {
        FS.createPath('/', path.slice(1), true, true);
        folders[path] = FS.lookupPath(path).node;
      }
      return folders[path];
    }
    index.forEach(function (file) {
      var slash = file[0].lastIndexOf('/');
      var parent = folder(slash < 0 ? '/assets' : '/assets/' + file[0].slice(0, slash));
      var node = MEMFS.createNode(parent, file[0].slice(slash + 1), 33206 /* a file, rw-rw-rw- */, 0);
      node.contents = new Uint8Array(buffer, start + file[1], file[2]);
      node.usedBytes = file[2];
    });
  }

  // Whether the page's open of the store (index.html) made it, which its
  // upgrade from version 0 tells before the open ends.
  function whetherMadeNow(request, then) {
    var told = false;
    function tell(madeNow) {
      if (told) return;
      told = true;
      then(madeNow);
    }
    if (!request) return tell(false);
    if (request.madeNow) return tell(true);
    if (request.readyState === 'done') return tell(false);
    request.addEventListener('upgradeneeded', function (e) { if (e.oldVersion === 0) tell(true); });
    request.addEventListener('success', function () { tell(false); });
    request.addEventListener('error', function () { tell(false); });
  }

  // The page compiles the program as it comes (index.html); the game
  // instantiates that one. Without it, or when it failed, the program is
  // fetched and compiled here.
  Module.instantiateWasm = function (imports, received) {
    var compiled = window.glyphfallProgram || Promise.reject(new Error('the page did not compile it'));
    window.glyphfallProgram = null;
    compiled.catch(function (e) {
      console.warn('glyphfall: compiling the program here (' + e + ')');
      return fetch('glyphfall.wasm', { credentials: 'same-origin' }).then(function (response) {
        if (!response.ok) throw new Error('status ' + response.status);
        return response.arrayBuffer();
      }).then(function (bytes) { return WebAssembly.compile(bytes); });
    }).then(function (program) {
      return WebAssembly.instantiate(program, imports).then(function (instance) {
        received(instance, program);
        programReady = true;
        waitingForTheProgram.splice(0).forEach(function (then) { then(); });
      });
    }).catch(function (e) { abort('the program could not start: ' + e); });
    return {};
  };

  // A kept file read back is made in the game's folder, which lives in the
  // program's memory: one read before the program is instantiated (a return
  // visit on a slow line: the store opens before the program has come) waits
  // for it, instead of failing and costing the visit its write-backs.
  var programReady = false, waitingForTheProgram = [];
  function afterTheProgram(then) {
    if (programReady) then();
    else waitingForTheProgram.push(then);
  }
  function keptFilesWaitForTheProgram() {
    var store = IDBFS.storeLocalEntry;
    IDBFS.storeLocalEntry = function (path, entry, callback) {
      afterTheProgram(function () { store(path, entry, callback); });
    };
  }

  // The page opened the data folder's store while the program came
  // (index.html); IDBFS takes that connection when it is the one it would
  // open itself, and opens its own when it is not (a failed or older open,
  // no page script).
  function takeThePagesConnection(request) {
    var getDB = IDBFS.getDB;
    if (!request) return;
    IDBFS.getDB = function (name, callback) {
      if (name !== '/data' || !request) return getDB(name, callback);
      var asked = request;
      request = null;
      function take() {
        var db = asked.readyState === 'done' && !asked.error ? asked.result : null;
        if (db && db.version === IDBFS.DB_VERSION && db.objectStoreNames.contains(IDBFS.DB_STORE_NAME)) {
          IDBFS.dbs[name] = db;
          callback(null, db);
        } else {
          if (db) db.close();
          getDB(name, callback);
        }
      }
      // Not during its upgrade (the request is done then too, with the
      // upgrade's transaction still running): once the open has ended.
      if (asked.readyState === 'done' && !asked.transaction) return take();
      asked.addEventListener('success', take);
      asked.addEventListener('error', function (e) { e.preventDefault(); take(); });
    };
  }

  // IDBFS ends a sync when a request fails or its transaction completes. A
  // transaction the browser gives up at its commit (over the storage quota)
  // ends neither way, so that sync never called back and no write-back came
  // after it; and a read that failed on one entry called back while the
  // others were still coming, so the game could start before its save was
  // in. Each sync now ends once, when its transaction has ended, with the
  // first failure it met.
  function endSyncsWithTheirTransaction() {
    var reconcile = IDBFS.reconcile;
    IDBFS.reconcile = function (src, dst, callback) {
      var db = (src.type === 'remote' ? src : dst).db, open = db.transaction;
      var failure = null, ended = false, made = false;
      function end(err) {
        if (ended) return;
        ended = true;
        callback(failure || err || null);
      }
      db.transaction = function () {
        var t = open.apply(db, arguments);
        made = true;
        t.addEventListener('error', function (e) { failure = failure || e.target.error; });
        t.addEventListener('abort', function () { end(t.error || new Error('the write was given up')); });
        t.addEventListener('complete', function () { end(null); });
        return t;
      };
      try {
        reconcile(src, dst, function (err) {
          if (err) failure = failure || err;
          else if (!made) end(null);  // nothing to do: no transaction
        });
      } finally {
        db.transaction = open;
      }
    };
  }

  // One write-back to IndexedDB at a time; a change during one asks for
  // another after it. A write-back that fails (the browser's storage full,
  // say) leaves the last one that worked in place; the next one that works
  // keeps everything again.
  var syncing = false, again = false, unread = false;
  Module.glyphfallSyncs = 0;
  Module.glyphfallSyncData = function () {
    if (unread) return;
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      Module.glyphfallSyncs++;
      if (err) storageProblem(1, 'the files could not be written back; what was kept stays', err);
      else if (Module.glyphfallFolderKept === 1) storageProblem(0);
      if (again) { again = false; Module.glyphfallSyncData(); }
    });
  };
  // How the kept files stand, read by the game each frame, which tells the
  // player in their language (src/platform/files/file_sync_browser.cpp): 0
  // kept, 1 the last write-back failed, 2 this visit writes nothing back.
  // The browser's own words for a problem go to the console.
  Module.glyphfallFolderKept = 0;
  Module.glyphfallStorageError = '';
  function storageProblem(state, what, cause) {
    if (state) console.error('glyphfall: ' + what + ' (' + cause + ')');
    Module.glyphfallFolderKept = state;
    Module.glyphfallStorageError = state ? String(cause) : '';
  }

  var online = navigator.onLine;
  addEventListener('online', function () { online = true; });
  addEventListener('offline', function () { online = false; });
  Module.glyphfallOnline = function () { return online; };

  // Browsers start sound only after a gesture: the first tap or key
  // resumes SDL's audio context.
  function resumeSound() {
    var ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state === 'suspended') ctx.resume();
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (name) {
    addEventListener(name, resumeSound, true);
  });

  // What the first frame does not need (sounds, licence texts, the
  // definitions) comes after it, one file at a time in the order of
  // data/later.txt, into the folders the game reads them from. A sound asked
  // for before its file is there is silent and plays once the file came; a
  // file that never comes leaves its sound silent (or the review without
  // definitions), nothing else.
  Module.glyphfallLaterData = 0;
  function fetchLaterData() {
    fetch('data/later.txt').then(function (r) {
      if (!r.ok) throw new Error('status ' + r.status);
      return r.text();
    }).then(function (text) {
      var names = text.split('\n').filter(function (n) { return n; });
      Module.glyphfallLaterFiles = names.length;
      return names.reduce(function (before, name) {
        return before.then(function () { return fetchLater(name); });
      }, Promise.resolve());
    }).catch(function (e) { console.warn('glyphfall: no later data: ' + e); });
  }
  function fetchLater(name) {
    return fetch('data/' + name).then(function (r) {
      if (!r.ok) throw new Error('status ' + r.status);
      return r.arrayBuffer();
    }).then(function (bytes) {
      var path = '/assets/' + name;
      FS.createPath('/', path.slice(1, path.lastIndexOf('/')), true, true);
      // Written whole at once: the game never sees half a file.
      FS.writeFile(path, new Uint8Array(bytes));
      Module.glyphfallLaterData++;
    }).catch(function (e) { console.warn('glyphfall: no ' + name + ': ' + e); });
  }
  addEventListener('glyphfall-firstFrame', fetchLaterData, { once: true });

  // The images the first frame shows, decoded by the browser's own decoder
  // off the page's thread while the game makes its canvas and renderer; the
  // game takes each one's pixels, as the file holds them (not premultiplied,
  // no colour conversion), at its first draw. A browser without the decoder
  // leaves them to the game's own at that draw.
  var orders = ['BGRA', 'RGBA', 'BGRX', 'RGBX'];
  var images = new Map();
  Module.glyphfallImages = {
    taken: 0,  // images whose pixels the game took from here
    start: function (path) {
      if (typeof ImageDecoder !== 'function') return false;
      if (images.has(path)) return true;
      var image = { state: 0 };
      images.set(path, image);
      var failed = function (e) {
        image.state = -1;
        console.warn('glyphfall: the browser did not decode ' + path + ' (' + e + '); the game does');
      };
      try {
        var decoder = new ImageDecoder({ data: FS.readFile(path), type: 'image/png',
                                         premultiplyAlpha: 'none', colorSpaceConversion: 'none' });
      } catch (e) {
        failed(e);
        return true;
      }
      decoder.decode().then(function (result) {
        var frame = result.image;
        image.order = orders.indexOf(frame.format);
        if (image.order < 0) throw new Error('pixels as ' + frame.format);
        image.width = frame.visibleRect.width;
        image.height = frame.visibleRect.height;
        image.pixels = new Uint8Array(frame.allocationSize());
        return frame.copyTo(image.pixels).then(function (layout) {
          image.offset = layout[0].offset;
          image.stride = layout[0].stride;
          frame.close();
        });
      }).then(function () {
        if (image.state === 0) image.state = 1;
      }, failed).finally(function () { decoder.close(); });
      return true;
    },
    state: function (path, size) {
      var image = images.get(path);
      if (!image) return -1;
      if (image.state === 1) {
        HEAP32[size >> 2] = image.width;
        HEAP32[(size >> 2) + 1] = image.height;
        HEAP32[(size >> 2) + 2] = image.order;
      }
      return image.state;
    },
    copy: function (path, pixels, pitch) {
      var image = images.get(path), row = image.width * 4;
      if (image.stride === row && pitch === row) {
        HEAPU8.set(image.pixels.subarray(image.offset, image.offset + row * image.height), pixels);
      } else for (var y = 0; y < image.height; y++) {
        var from = image.offset + y * image.stride;
        HEAPU8.set(image.pixels.subarray(from, from + row), pixels + y * pitch);
      }
      images.delete(path);
      this.taken++;
    },
    // Into the texture bound on the canvas's context, as the game's own
    // upload would write the same pixels (the texture is of their size).
    upload: function (path, gl) {
      var image = images.get(path), row = image.width * 4;
      if (image.stride === row) {
        gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, 0, image.width, image.height, gl.RGBA, gl.UNSIGNED_BYTE,
                         image.pixels.subarray(image.offset, image.offset + row * image.height));
      } else for (var y = 0; y < image.height; y++) {
        var from = image.offset + y * image.stride;
        gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, y, image.width, 1, gl.RGBA, gl.UNSIGNED_BYTE,
                         image.pixels.subarray(from, from + row));
      }
      images.delete(path);
      this.taken++;
    },
    forget: function (path) { images.delete(path); }
  };

  // Marks the game sets (firstFrame, menuReady), with their time in ms.
  Module.glyphfallMark = function (name, ms) {
    document.documentElement.dataset[name] = String(ms);
    document.documentElement.dataset[name + 'Page'] = String(performance.now());
    dispatchEvent(new CustomEvent('glyphfall-' + name));
  };

  // Web transfers with the desktop's limits. A transfer's record is read
  // by the game each frame until it is done.
  Module.glyphfallFetch = {
    next: 1,
    all: new Map(),
    get: function (id) { return this.all.get(id); },
    text: function (id, which) {
      var t = this.all.get(id);
      return [t.failure, t.etag, t.reason][which] || '';
    },
    forget: function (id) {
      var t = this.all.get(id);
      if (!t) return;
      if (!t.done) { t.cancelled = true; t.controller.abort(); }
      this.all.delete(id);
    },
    start: function (r) {
      var id = this.next++;
      var t = { done: false, failure: '', reason: '', status: 0, received: 0, total: 0,
                body: new Uint8Array(0), etag: '', controller: new AbortController() };
      this.all.set(id, t);
      var answered = false, cause = '';
      function stop(why, reason) {
        if (t.done || cause) return;
        cause = why; t.reason = reason; t.controller.abort();
      }
      var timers = [
        setTimeout(function () { if (!answered) stop('no_connection', 'no answer in time'); },
                   r.connectSeconds * 1000),
        setTimeout(function () { stop(answered ? 'too_slow' : 'no_connection', 'timed out'); },
                   r.totalSeconds * 1000)
      ];
      // Slower than lowSpeedBytes a second over lowSpeedSeconds: stalled.
      var windowStart = Date.now(), windowBytes = 0;
      var speed = setInterval(function () {
        if (!answered) return;
        if (Date.now() - windowStart < r.lowSpeedSeconds * 1000) return;
        if (windowBytes < r.lowSpeedBytes * r.lowSpeedSeconds) stop('too_slow', 'stalled');
        windowStart = Date.now(); windowBytes = 0;
      }, 1000);
      var headers = new Headers();
      r.headers.split('\n').forEach(function (line) {
        var colon = line.indexOf(':');
        if (colon > 0) headers.append(line.slice(0, colon).trim(), line.slice(colon + 1).trim());
      });
      if (r.user) {
        var pair = unescape(encodeURIComponent(r.user + ':' + r.password));
        headers.set('Authorization', 'Basic ' + btoa(pair));
      }
      (async function () {
        try {
          var response = await fetch(r.url, { method: r.method, headers: headers, body: r.body,
                                               signal: t.controller.signal, cache: 'no-store',
                                               credentials: 'omit', redirect: 'follow' });
          answered = true;
          t.status = response.status;
          if (response.redirected) {
            var to = new URL(response.url), from = new URL(r.url, location.href);
            var refused = r.sameOriginOnly ? to.origin !== from.origin
                                           : from.protocol === 'https:' && to.protocol !== 'https:';
            if (refused) { stop('redirected', 'sent to another address'); throw new Error('redirected'); }
          }
          t.etag = response.headers.get('ETag') || '';
          if (/[\x00-\x1f\x7f]/.test(t.etag)) t.etag = '';
          t.total = Number(response.headers.get('Content-Length') || 0);
          if (t.total > r.maxBytes) { stop('too_large', 'announced ' + t.total + ' bytes'); throw new Error('too large'); }
          var chunks = [];
          if (response.body) {
            var reader = response.body.getReader();
            for (;;) {
              var part = await reader.read();
              if (part.done) break;
              t.received += part.value.length;
              windowBytes += part.value.length;
              if (t.received > r.maxBytes) { stop('too_large', 'over ' + r.maxBytes + ' bytes'); throw new Error('too large'); }
              chunks.push(part.value);
            }
          }
          var body = new Uint8Array(t.received), at = 0;
          chunks.forEach(function (c) { body.set(c, at); at += c.length; });
          t.body = body;
        } catch (e) {
          t.failure = cause || (answered ? 'cut_short' : 'no_connection');
          t.reason = t.reason || String(e);
          t.body = new Uint8Array(0);
        }
        timers.forEach(clearTimeout);
        clearInterval(speed);
        t.done = true;
      })();
      return id;
    }
  };
})();
