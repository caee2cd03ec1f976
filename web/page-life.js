// Runs inside lexiweave.js before the game starts (emcc --pre-js), beside
// pre.js. The page's life as a phone app's:
//  - hidden, frozen or left (visibilitychange, freeze, pagehide), the game
//    pauses at once, which saves everything; back (visible, resume, a page
//    restored from the back-forward cache), it is told it is in front again;
//  - the browser's back button is the game's back key: the page keeps an
//    entry of its own on top of the history, so back stays on the page and
//    the game closes a popup, leaves a screen or pauses.
(function () {
  if (typeof document === 'undefined') return;  // a worker of the game's threads
  function game(name, value) {
    if (typeof runtimeInitialized === 'undefined' || !runtimeInitialized || !Module[name]) return;
    Module[name](value);
  }

  function lifeChanged(hidden) { game('_lx_page_hidden', hidden ? 1 : 0); }
  var hiddenNow = function () { return document.visibilityState === 'hidden'; };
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
