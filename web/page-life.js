// Runs inside lexiweave.js before the game starts (emcc --pre-js), after
// pre.js. The page's life as a phone app's:
//  - hidden, frozen or left (visibilitychange, freeze, pagehide), the game
//    pauses at once, which saves everything, and its sound stops; back
//    (visible, resume, a page restored from the back-forward cache), it is
//    told it is in front again and its sound goes on;
//  - the browser's back button is the game's back key: the page keeps an
//    entry of its own on top of the history, so back stays on the page and
//    the game closes a popup, leaves a screen or pauses.
(function () {
  if (typeof document === 'undefined') return;  // a worker of the game's threads
  function game(name, value) {
    if (typeof runtimeInitialized === 'undefined' || !runtimeInitialized || !Module[name]) return;
    Module[name](value);
  }

  // The game's sound (SDL's audio context) is quiet while the page is away,
  // and for good once this tab has handed the game to another.
  var silenced = false;
  function sound(on) {
    var context = Module['SDL2'] && Module['SDL2'].audioContext;
    if (!context || (on && silenced)) return;
    (on ? context.resume() : context.suspend()).catch(function () {});
  }
  Module['lxSilence'] = function () {
    sound(false);
    silenced = true;
  };
  function lifeChanged(hidden) {
    game('_lx_page_hidden', hidden ? 1 : 0);
    sound(!hidden);
  }
  var hiddenNow = function () { return document.visibilityState === 'hidden'; };

  // Browsers hold a page's sound until the player touches, clicks or types,
  // and only some events count as that gesture (on a phone, a finger's
  // touchend and pointerup, not its touchstart; a key that is not a
  // modifier). Every one of them starts the held sound here, so the sound
  // of the first tap plays; later gestures find it running and do nothing.
  function startHeldSound() {
    var context = Module['SDL2'] && Module['SDL2'].audioContext;
    if (context && context.state === 'suspended' && !hiddenNow()) sound(true);
  }
  ['pointerdown', 'pointerup', 'touchend', 'mousedown', 'click', 'keydown', 'keyup'].forEach(function (type) {
    window.addEventListener(type, startHeldSound, true);
  });
  document.addEventListener('visibilitychange', function () { lifeChanged(hiddenNow()); });
  document.addEventListener('freeze', function () { lifeChanged(true); });
  document.addEventListener('resume', function () { lifeChanged(hiddenNow()); });
  window.addEventListener('pagehide', function () { lifeChanged(true); });
  window.addEventListener('pageshow', function (e) { if (e.persisted) lifeChanged(hiddenNow()); });

  // The entry is pushed once the player has touched or typed: browsers pass
  // over entries a page adds before that when the player goes back.
  var ours = function (state) { return !!state && state.lexiweave === true; };
  function keepEntry() {
    if (!ours(history.state)) history.pushState({ lexiweave: true }, '');
  }
  ['pointerup', 'touchend', 'keydown'].forEach(function (type) {
    window.addEventListener(type, keepEntry, true);
  });
  window.addEventListener('popstate', function (e) {
    if (ours(e.state)) return;  // forward onto the page's own entry
    game('_lx_back_key');
    keepEntry();
  });
})();

// One game, one tab. The tab holding the lock below plays; another tab of
// the game says the game is open elsewhere and offers to play there, and
// loads nothing of the saved game until the player takes it. Taking over
// asks the playing tab (through a broadcast channel) to hand over: it
// pauses the game, which saves everything, waits until the files are in
// IndexedDB, stops its frames for good, shows the same notice and lets the
// lock go; only then does the new tab read the saved game and start. Two
// tabs never write the same save.
(function () {
  if (typeof document === 'undefined') return;  // a worker of the game's threads
  var LOCK = 'lexiweave-game', AGAIN = 'lexiweave-take-over';
  var channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel(LOCK) : null;
  var owner = false, handedOver = false, letGo = null, waiting = [];

  // The notice speaks the page's language (lxPageTexts, web/index.html).
  var said = typeof lxPageTexts === 'object' ? lxPageTexts : {};
  var language = (new URLSearchParams(location.search).get('lang') || navigator.language || 'en').slice(0, 2).toLowerCase();
  said = said[language] || said.en || {};
  var texts = [said.tabNotice || 'The game is open in another tab.', said.tabPlayHere || 'Play here'];

  function notice(show) {
    var box = document.getElementById('lx-tab-notice');
    if (!box && show) {
      box = document.createElement('div');
      box.id = 'lx-tab-notice';
      box.setAttribute('style', 'position:fixed;inset:0;z-index:10;display:flex;flex-direction:column;' +
        'align-items:center;justify-content:center;gap:28px;padding:24px;background:#1d2340;color:#f4f1e8;' +
        'font:600 20px sans-serif;text-align:center');
      var line = document.createElement('div');
      line.textContent = texts[0];
      var button = document.createElement('button');
      button.textContent = texts[1];
      button.setAttribute('style', 'font:700 20px sans-serif;padding:14px 34px;border:0;border-radius:28px;' +
        'background:#2e9e62;color:#fff');
      button.addEventListener('click', takeOver);
      box.appendChild(line);
      box.appendChild(button);
      document.body.appendChild(box);
    }
    if (box) box.style.display = show ? 'flex' : 'none';
  }

  // Holds the lock until this tab hands the game over.
  function play() {
    return new Promise(function (release) {
      letGo = release;
      owner = true;
      notice(false);
      waiting.splice(0).forEach(function (f) { f(); });
    });
  }
  // The saved game is read only once this tab plays (web/pre.js).
  Module['lxWhenPlaying'] = function (f) {
    if (owner) f();
    else waiting.push(f);
  };

  function takeOver() {
    // This tab's game was stopped when it handed over: start it afresh.
    if (handedOver) {
      sessionStorage.setItem(AGAIN, '1');
      location.reload();
      return;
    }
    notice(false);
    if (channel) channel.postMessage('take-over');
    navigator.locks.request(LOCK, play);
  }

  function handOver() {
    owner = false;
    handedOver = true;
    var started = typeof runtimeInitialized !== 'undefined' && runtimeInitialized;
    if (started) Module['_lx_hand_over']();
    else addRunDependency('lx-handed-over');  // never removed: this tab's game does not start
    Module['lxSilence']();
    notice(true);
    (function whenSaved() {
      if (started && (Module['_lx_storage_busy']() || !Module['lxSyncIdle']())) return setTimeout(whenSaved, 20);
      if (letGo) letGo();
    })();
  }

  if (!navigator.locks) {  // no Web Locks (an old browser): the tab plays
    owner = true;
    return;
  }
  if (channel) channel.onmessage = function (e) { if (e.data === 'take-over' && owner) handOver(); };
  if (sessionStorage.getItem(AGAIN)) {
    sessionStorage.removeItem(AGAIN);
    takeOver();
  } else {
    // A reload or a new address in the same tab may ask before the page it
    // replaces has let the lock go: ask a few times before saying so.
    (function ask(tries) {
      navigator.locks.request(LOCK, { ifAvailable: true }, function (lock) {
        if (lock) return play();
        if (tries > 1) setTimeout(function () { ask(tries - 1); }, 150);
        else notice(true);
      });
    })(4);
  }
})();
