// Runs inside lexiweave.js before the game starts (emcc --pre-js).
// The data folder is IndexedDB through IDBFS: loaded into memory before
// main() runs, and copied back whenever the game has replaced a file (the
// game asks through Module.lxRequestSync and holds its frames until
// _lx_storage_synced says the copy is done). The content is the packed
// lexiweave.data, mounted at /content.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  ENV['LEXIWEAVE_DATA_DIR'] = '/data';
  ENV['LEXIWEAVE_CONTENT_DIR'] = '/content';
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('lx-storage');
  // Read once this tab plays the game (web/page-life.js: one game, one tab).
  Module['lxWhenPlaying'](function () {
    FS.syncfs(true, function (err) {
      if (err) console.warn('[Storage] Could not load the saved games: ' + err);
      removeRunDependency('lx-storage');
    });
  });
});

(function () {
  var running = false;
  var asked = 0;
  function run() {
    running = true;
    var batch = asked;
    asked = 0;
    FS.syncfs(false, function (err) {
      if (err) console.warn('[Storage] Could not keep the saved game: ' + err);
      running = false;
      Module['_lx_storage_synced'](batch);
      if (asked) run();
    });
  }
  Module['lxRequestSync'] = function () {
    asked++;
    if (!running) run();
  };
  // True when every write has reached IndexedDB (the browser test waits for it).
  Module['lxSyncIdle'] = function () {
    return !running && asked === 0;
  };
})();

// The screen's safe area, env(safe-area-inset-*), in CSS pixels (left, top,
// right, bottom) for the engine's window (SdlWindow::SafeAreaInsets): a
// hidden element padded by the insets is measured again whenever the page
// changes size or the phone turns.
Module['lxSafeArea'] = [0, 0, 0, 0];
if (typeof document !== 'undefined' && typeof window !== 'undefined') {
  (function () {
    var probe = document.createElement('div');
    probe.style.cssText = 'position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;pointer-events:none;' +
      'padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)';
    function measure() {
      if (!probe.parentNode && document.body) document.body.appendChild(probe);
      var s = getComputedStyle(probe);
      Module['lxSafeArea'] = [parseFloat(s.paddingLeft) || 0, parseFloat(s.paddingTop) || 0,
                              parseFloat(s.paddingRight) || 0, parseFloat(s.paddingBottom) || 0];
    }
    window.addEventListener('resize', measure);
    window.addEventListener('orientationchange', measure);
    if (document.body) measure();
    else document.addEventListener('DOMContentLoaded', measure);
  })();
}
