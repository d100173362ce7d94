// Runs inside hexpop.js before the game starts. The game's data folder (/saves) is kept in the
// browser's IndexedDB: it is read from there before main() runs, and written back after every
// save (hexpopSyncSaves, called by the game after each flush of its store).
var hexpopSaveDir = '/saves';
var hexpopSavesReadable = true;
Module['arguments'] = (Module['arguments'] || []).concat(['--data-dir', hexpopSaveDir, '--assets', '/assets']);
// The page's address may pick the start: ?level=N (digits only) or ?endless. Nothing else of the
// address reaches the game's command line.
(function () {
  var query = new URLSearchParams(window.location.search);
  var level = query.get('level');
  if (level !== null && /^[0-9]{1,4}$/.test(level)) Module['arguments'].push('--level', level);
  if (query.has('endless')) Module['arguments'].push('--endless');
})();
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  // Asks the browser not to evict the saves under storage pressure (it may say no).
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
  FS.mkdir(hexpopSaveDir);
  FS.mount(IDBFS, {}, hexpopSaveDir);
  addRunDependency('hexpop-saves');
  FS.syncfs(true, function (error) {
    if (error) {
      // Writing back now would replace the saves that could not be read with a fresh start.
      hexpopSavesReadable = false;
      console.error('hexpop: saves could not be read from IndexedDB (' + error +
                    '); playing without them, and this session saves nothing there');
    }
    removeRunDependency('hexpop-saves');
  });
});

// Copies the data folder to IndexedDB. A sync asked for while one runs starts when it ends, so
// the last save always reaches IndexedDB.
Module['hexpopSyncSaves'] = (function () {
  var running = false;
  var again = false;
  function run() {
    running = true;
    FS.syncfs(false, function (error) {
      running = false;
      if (error) console.error('hexpop: saves could not be written to IndexedDB (' + error + ')');
      if (again) {
        again = false;
        run();
      } else if (!error) {
        console.log('hexpop: saves written to IndexedDB');
      }
    });
  }
  return function () {
    if (!hexpopSavesReadable) return;
    if (running) again = true;
    else run();
  };
})();

// A hidden page gets no animation frames, so the game cannot hear of it until it is shown again;
// its sound (SDL2's audio context) stops here at once and comes back with the page. The game
// itself pauses play when it sees the page hidden.
// Only sound that was playing when the page was hidden comes back: before the first touch the
// browser keeps it waiting, and showing the page again must not start it.
var hexpopAudioWasRunning = false;
document.addEventListener('visibilitychange', function () {
  var audio = Module['SDL2'] && Module['SDL2'].audioContext;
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
