// Runs inside hexpop.js before the game starts. The game's data folder (/saves) is kept in the
// browser's IndexedDB: it is read from there before main() runs, and written back after every
// save (hexpopSyncSaves, called by the game after each flush of its store). The page (index.html)
// has already made sure that no other tab of the game runs, and gives Module.hexpopNotice, a line
// on screen.
var hexpopSaveDir = '/saves';
// Whether this session writes to IndexedDB. Off when the saves could not be read: writing then
// would replace the stored progress with a fresh start.
var hexpopSavesKept = true;
// How long the start waits for IndexedDB to answer before playing without the saves.
var hexpopOpenTimeoutMs = 5000;
Module['arguments'] = (Module['arguments'] || []).concat(['--data-dir', hexpopSaveDir, '--assets', '/assets']);
// The page's address may pick the start: ?level=N (digits only) or ?endless. Nothing else of the
// address reaches the game's command line.
(function () {
  var query = new URLSearchParams(window.location.search);
  var level = query.get('level');
  if (level !== null && /^[0-9]{1,4}$/.test(level)) Module['arguments'].push('--level', level);
  if (query.has('endless')) Module['arguments'].push('--endless');
})();

function hexpopNotice(text) {
  if (Module['hexpopNotice']) Module['hexpopNotice'](text);
}

function hexpopPlayWithoutSaves(why) {
  hexpopSavesKept = false;
  console.error('hexpop: ' + why + '; playing without saves, and this session saves nothing there');
  hexpopNotice('Progress will not be kept: this browser does not let the game save right now.');
}

// Opens (and closes again) the saves' database with a time limit, so that a browser whose
// IndexedDB never answers (or has none) still gets a game. answer(error) is called once.
function hexpopProbeSaves(answer) {
  var answered = false;
  function once(error) {
    if (answered) return;
    answered = true;
    clearTimeout(timer);
    answer(error);
  }
  var timer = setTimeout(function () { once('IndexedDB did not answer within ' + hexpopOpenTimeoutMs + ' ms'); },
                         hexpopOpenTimeoutMs);
  var request;
  try {
    if (typeof indexedDB === 'undefined' || !indexedDB) return once('this browser has no IndexedDB');
    request = indexedDB.open(hexpopSaveDir);
  } catch (e) {
    return once('IndexedDB cannot be opened (' + e + ')');
  }
  request.onsuccess = function () {
    request.result.close();  // IDBFS opens its own connection
    once(null);
  };
  request.onerror = function (event) {
    event.preventDefault();
    once('IndexedDB cannot be opened (' + request.error + ')');
  };
  request.onblocked = function () { once('IndexedDB is blocked by another connection'); };
}

// The database connection IDBFS keeps. A connection the browser closed (site data cleared, or the
// browser's own decision) is forgotten, so the next copy opens a new one.
function hexpopForgetConnection() {
  var db = IDBFS.dbs[hexpopSaveDir];
  delete IDBFS.dbs[hexpopSaveDir];
  if (db) {
    try { db.close(); } catch (e) {}
  }
}
function hexpopWatchConnection() {
  var db = IDBFS.dbs[hexpopSaveDir];
  if (db && !db.hexpopWatched) {
    db.hexpopWatched = true;
    db.onclose = function () {
      if (IDBFS.dbs[hexpopSaveDir] === db) delete IDBFS.dbs[hexpopSaveDir];
    };
  }
}

Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  // Asks the browser not to evict the saves under storage pressure (it may say no).
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
  FS.mkdir(hexpopSaveDir);
  addRunDependency('hexpop-saves');
  hexpopProbeSaves(function (error) {
    if (error) {
      // The folder stays in memory only: the game plays and saves there for this session.
      hexpopPlayWithoutSaves(error);
      removeRunDependency('hexpop-saves');
      return;
    }
    FS.mount(IDBFS, {}, hexpopSaveDir);
    FS.syncfs(true, function (readError) {
      if (readError) hexpopPlayWithoutSaves('saves could not be read from IndexedDB (' + readError + ')');
      else hexpopWatchConnection();
      removeRunDependency('hexpop-saves');
    });
  });
});

// Copies the data folder to IndexedDB. A copy asked for while one runs starts when it ends, so the
// last save always reaches IndexedDB. A failed copy reopens the connection and tries again a few
// times; each save that still fails tells the player, and the next save tries again.
Module['hexpopSyncSaves'] = (function () {
  var retryDelaysMs = [200, 1000, 3000];
  var running = false;
  var again = false;
  var failed = false;
  function run(attempt) {
    running = true;
    FS.syncfs(false, function (error) {
      if (error && attempt < retryDelaysMs.length) {
        console.warn('hexpop: saves could not be written to IndexedDB (' + error + '); reopening it');
        hexpopForgetConnection();
        setTimeout(function () { run(attempt + 1); }, retryDelaysMs[attempt]);
        return;
      }
      running = false;
      hexpopWatchConnection();
      if (error) {
        console.error('hexpop: saves could not be written to IndexedDB (' + error + ')');
        hexpopNotice('Saving is off: the browser refuses to store progress. Progress made now is lost when this page closes.');
        failed = true;
      } else {
        if (failed) hexpopNotice('');
        failed = false;
        if (!again) console.log('hexpop: saves written to IndexedDB');
      }
      if (again) {
        again = false;
        run(0);
      }
    });
  }
  return function () {
    if (!hexpopSavesKept) return;
    if (running) again = true;
    else run(0);
  };
})();

// The music is not in the first download: it is fetched once the game shows its first picture,
// written into the asset folder, and the game told (it starts playing if it was asked to). The
// page hears of the first picture too (Module.hexpopFirstPicture).
var hexpopLateFiles = ['audio/AC_MAIN_MUSIC.ogg'];
Module['postRun'] = [].concat(Module['postRun'] || [], function () {
  requestAnimationFrame(function () {
    requestAnimationFrame(function () {
      console.log('hexpop: first picture');
      if (Module['hexpopFirstPicture']) Module['hexpopFirstPicture']();
      hexpopLateFiles.forEach(function (file) {
        fetch(file).then(function (response) {
          if (!response.ok) throw new Error('HTTP ' + response.status);
          return response.arrayBuffer();
        }).then(function (bytes) {
          FS.writeFile('/assets/' + file, new Uint8Array(bytes));
          Module['_hexpop_audio_files_arrived']();
        }).catch(function (error) {
          console.warn('hexpop: ' + file + ' could not be fetched (' + error + '); playing without it');
        });
      });
    });
  });
});

// Sound: browsers start an audio context only from a gesture that ends (touchend, pointerup,
// click, keydown), not from touchstart. Every such gesture on a visible page resumes SDL2's
// context until it runs, and again whenever the browser has suspended it since.
function hexpopAudioContext() {
  return Module['SDL2'] && Module['SDL2'].audioContext;
}
['touchend', 'pointerup', 'click', 'keydown'].forEach(function (type) {
  document.addEventListener(type, function () {
    var audio = hexpopAudioContext();
    if (!audio || document.hidden || audio.state === 'running') return;
    var change = audio.resume();
    if (change && change.catch) change.catch(function () {});
  }, true);
});

// A hidden page gets no animation frames, so the game cannot hear of it until it is shown again;
// its sound stops here at once and comes back with the page. The game itself pauses play when it
// sees the page hidden. Only sound that was playing when the page was hidden comes back: before
// the first gesture the browser keeps it waiting, and showing the page again must not start it.
var hexpopAudioWasRunning = false;
document.addEventListener('visibilitychange', function () {
  var audio = hexpopAudioContext();
  if (!audio) return;
  var change = null;
  if (document.hidden) {
    hexpopAudioWasRunning = audio.state === 'running';
    change = audio.suspend();
  } else if (hexpopAudioWasRunning) {
    change = audio.resume();
  }
  if (change && change.catch) change.catch(function () {});
});
