// The page's life as a phone app's, in Debian's chromium (headless) as a
// phone (the profile of browser-test.mjs):
//
//   1. hiding the page for 25 s during a quiz question: the round pauses at
//      once and stays paused on return, with the timer where it was and
//      every heart kept; the sound stops meanwhile and comes back;
//   2. the browser's back button inside level 1 leaves the level screen,
//      not the game, and forward then changes nothing; a reload after it
//      still shows the words found;
//   3. on the hub the back button and the back key never freeze the page:
//      there is no "leave" choice, and the game still answers a touch;
//   4. over 3 s the idle hub makes no WebGL draw calls (and a touch does);
//   5. two tabs of the game: the second says the game is open in another
//      tab and starts nothing until the player chooses to play there; the
//      first then saves and shows the same notice, and neither loses what
//      it saved.
//
// Each step runs on a fresh page of its own; every failing step is reported.
//
//   node tests/web/life-cycle-test.mjs [--site DIR] [--out DIR]
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import {
  chromiumArgs, option, out, phone, root, site, startServer, tapText, touchDrag, visibleTexts, waitForFirstFrame, waitForText,
} from './browser-test.mjs';

fs.mkdirSync(out, { recursive: true });

const notice = { text: 'Jocul este deschis în altă filă.', button: 'Joacă aici' };

// Counts the WebGL draw calls of the page in window.lxDrawCalls.
function countDrawCalls() {
  window.lxDrawCalls = 0;
  for (const name of ['WebGLRenderingContext', 'WebGL2RenderingContext']) {
    const proto = window[name] && window[name].prototype;
    if (!proto) continue;
    for (const call of ['drawArrays', 'drawElements', 'drawArraysInstanced', 'drawElementsInstanced']) {
      const original = proto[call];
      if (!original) continue;
      proto[call] = function (...a) {
        window.lxDrawCalls++;
        return original.apply(this, a);
      };
    }
  }
}

// Makes the page hidden or visible as switching apps does (headless chromium
// never hides a page by itself; its animation frames go on meanwhile).
async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// The save as the browser keeps it, once every write has reached IndexedDB.
async function savedFiles(page) {
  await page.waitForFunction(() => Module.lxSyncIdle && Module.lxSyncIdle(), null, { timeout: 10000 });
  return page.evaluate(() => {
    const read = (name) => { try { return FS.readFile('/data/' + name, { encoding: 'utf8' }); } catch (e) { return null; } };
    return { save: read('save.json'), settings: read('settings.json') };
  });
}

function levelWords(file = 'lvl-001.json') {
  const level = JSON.parse(fs.readFileSync(path.join(root, 'content', 'word', 'levels', file), 'utf8'));
  return level.words.map((w) => w.word);
}

// Drags a finger across the wheel's letters of `word`.
async function spell(page, cdp, word) {
  const { texts } = await visibleTexts(page);
  const wheel = texts.filter((t) => t.name === 'Text' && [...t.text].length === 1);
  const used = new Set();
  const points = [...word].map((letter) => {
    const t = wheel.find((w, k) => w.text === letter && !used.has(k) && used.add(k));
    if (!t) throw new Error(`no '${letter}' on the wheel for ${word}`);
    return { x: t.x, y: t.y };
  });
  await touchDrag(cdp, points);
  await page.waitForTimeout(900);
}

// The letters the board shows, as a sorted list.
async function boardLetters(page) {
  const { texts } = await visibleTexts(page);
  return texts.filter((t) => t.name !== 'Text' && [...t.text].length === 1 && /\p{Lu}/u.test(t.text))
    .map((t) => `${t.text}@${Math.round(t.x)},${Math.round(t.y)}`).sort();
}

async function openLevel1(page, cdp) {
  await tapText(page, cdp, (t) => t.text === 'CUVINTE', 'CUVINTE on the hub');
  await tapText(page, cdp, (t) => t.text === 'JOACĂ NIVEL 1', 'the play button of level 1');
  await waitForText(page, (t) => t.text === 'NIVEL 1', 'level 1 in play');
}

// 1. Hiding the page during a question.
async function hideDuringQuestion({ page, cdp, url }) {
  await page.goto(url + '?ads=never&lang=ro');
  await waitForFirstFrame(page);
  await tapText(page, cdp, (t) => t.text === 'QUIZ', 'QUIZ on the hub');
  await tapText(page, cdp, (t) => t.text === 'JOACĂ', 'the quiz\'s play button');
  await tapText(page, cdp, (t) => t.text === 'ÎNCEPE', 'the quiz\'s start button');
  await waitForText(page, (t) => t.text.endsWith('?') && t.text.length > 12, 'a question');
  // The timer is the number that counts down.
  const numbers = async () => (await visibleTexts(page)).texts.filter((t) => /^\d+$/.test(t.text));
  const first = await numbers();
  await page.waitForTimeout(1500);
  const timer = (await numbers()).find((t) => first.some((f) => f.name === t.name && Math.abs(f.x - t.x) < 2 &&
                                                        Math.abs(f.y - t.y) < 2 && Number(f.text) > Number(t.text)));
  if (!timer) throw new Error('no timer counting down on the question');
  const at = (texts) => texts.find((t) => Math.abs(t.x - timer.x) < 2 && Math.abs(t.y - timer.y) < 2);
  const before = await visibleTexts(page);
  const hearts = before.texts.find((t) => t.name === 'Hearts').text;
  const sound = () => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
  const soundBefore = await sound();
  await setHidden(page, true);
  await page.waitForTimeout(25000);
  const soundHidden = await sound();
  await setHidden(page, false);
  await page.waitForTimeout(1000);
  const after = await visibleTexts(page);
  await page.screenshot({ path: path.join(out, 'quiz-back-from-hiding.png') });
  const shown = at(after.texts.filter((t) => /^\d+$/.test(t.text)));
  const heartsAfter = after.texts.find((t) => t.name === 'Hearts');
  const problems = [];
  if (!shown || Math.abs(Number(shown.text) - Number(at(before.texts).text)) > 0)
    problems.push(`the timer read ${at(before.texts).text} before and ${shown ? shown.text : 'nothing'} after`);
  if (!heartsAfter || heartsAfter.text !== hearts)
    problems.push(`the hearts read ${hearts} before and ${heartsAfter ? heartsAfter.text : 'nothing'} after`);
  if (!after.texts.some((t) => t.text === 'Continuă')) problems.push('the round is not paused on return');
  if (soundBefore === 'running' && soundHidden !== 'suspended') problems.push(`the sound was ${soundHidden} while hidden`);
  if (soundBefore === 'running' && (await sound()) !== 'running') problems.push('the sound did not come back on return');
  if (problems.length) throw new Error(problems.join('; '));
}

// 2. The back button inside level 1, then forward.
async function backInsideLevel({ page, cdp, url }) {
  await page.goto(url + '?ads=never');
  await waitForFirstFrame(page);
  await page.evaluate(() => { window.lxSameDocument = true; });
  await openLevel1(page, cdp);
  const words = levelWords();
  await spell(page, cdp, words[0]);
  const found = await boardLetters(page);
  if (found.length < [...words[0]].length) throw new Error(`the board shows ${found} after ${words[0]}`);
  await page.goBack({ timeout: 5000 }).catch(() => null);
  await page.waitForTimeout(500);
  const back = await page.evaluate(() => ({ same: !!window.lxSameDocument, url: location.href })).catch(() => null);
  if (!back || !back.same) throw new Error('the back button left the page');
  await waitForText(page, (t) => t.text === 'JOACĂ NIVEL 1', 'the word game\'s home screen after the back button');
  if ((await visibleTexts(page)).texts.some((t) => t.text === 'NIVEL 1')) throw new Error('the level screen still shows');
  await page.goForward({ timeout: 3000 }).catch(() => null);
  await page.waitForTimeout(500);
  if (!(await page.evaluate(() => !!window.lxSameDocument).catch(() => false)))
    throw new Error('back then forward started the page again');
  return found;
}

// 2b. A reload after the back button still shows the words found.
async function reloadAfterBack(context) {
  const { page, cdp } = context;
  const found = await backInsideLevel(context);
  await page.reload({ waitUntil: 'commit' });
  await waitForFirstFrame(page);
  await openLevel1(page, cdp);
  await page.waitForTimeout(500);
  const kept = await boardLetters(page);
  if (!found.every((l) => kept.includes(l)))
    throw new Error(`after a reload the board shows ${JSON.stringify(kept)}, not the found ${JSON.stringify(found)}`);
}

// 3. The hub's back button and back key.
async function backOnTheHub({ page, cdp, url }) {
  await page.goto(url + '?ads=never');
  await waitForFirstFrame(page);
  await page.evaluate(() => { window.lxSameDocument = true; });
  await waitForText(page, (t) => t.text === 'CUVINTE', 'the hub');
  await tapText(page, cdp, (t) => t.text === 'MUZICĂ', 'the music switch');  // the page has been touched
  await page.keyboard.press('Escape');
  await page.waitForTimeout(300);
  await page.goBack({ timeout: 3000 }).catch(() => null);
  await page.waitForTimeout(500);
  if (!(await page.evaluate(() => !!window.lxSameDocument).catch(() => false)))
    throw new Error('the back button left the page from the hub');
  const { texts } = await visibleTexts(page);
  if (texts.some((t) => t.text === 'Ieși' || t.text === 'Ieși din joc?'))
    throw new Error('the hub offers to leave the game, which a page cannot do');
  await page.screenshot({ path: path.join(out, 'hub-after-back.png') });
  await tapText(page, cdp, (t) => t.text === 'CUVINTE', 'CUVINTE on the hub after the back key');
  await waitForText(page, (t) => t.text === 'JOACĂ NIVEL 1', 'the word game answering a touch');
}

// 4. No draw calls on the idle hub.
async function idleHub({ page, cdp, url }) {
  await page.goto(url + '?ads=never');
  await waitForFirstFrame(page);
  await waitForText(page, (t) => t.text === 'CUVINTE', 'the hub');
  await page.waitForTimeout(2000);  // whatever moves as the hub opens has settled
  const idle = await page.evaluate(async () => {
    const start = window.lxDrawCalls;
    await new Promise((r) => setTimeout(r, 3000));
    return window.lxDrawCalls - start;
  });
  if (idle !== 0) throw new Error(`the idle hub made ${idle} draw calls in 3 s`);
  const before = await page.evaluate(() => window.lxDrawCalls);
  await tapText(page, cdp, (t) => t.text === 'MUZICĂ', 'the music switch');
  await page.waitForTimeout(500);
  if ((await page.evaluate(() => window.lxDrawCalls)) === before) throw new Error('a touch on the hub drew nothing');
}

// The page's own notice of a game open in another tab (not the game's canvas).
async function noticeShown(page) {
  return page.evaluate((n) => document.body.innerText.includes(n), notice.text);
}

// 5. Two tabs.
async function twoTabs({ context, page, cdp, url }) {
  await page.goto(url + '?ads=never');
  await waitForFirstFrame(page);
  await openLevel1(page, cdp);
  for (const word of levelWords()) await spell(page, cdp, word);
  await waitForText(page, (t) => t.text.includes('COMPLET'), 'the level-complete popup', 10000);
  const a = await savedFiles(page);

  const second = await context.newPage();
  const cdp2 = await context.newCDPSession(second);
  await second.goto(url + '?ads=never');
  await second.waitForFunction((n) => document.body.innerText.includes(n), notice.text, { timeout: 15000 })
    .catch(() => { throw new Error('the second tab does not say the game is open in another tab'); });
  await second.screenshot({ path: path.join(out, 'second-tab.png') });
  if (await noticeShown(page)) throw new Error('the first tab shows the notice before the second takes over');
  if (await second.evaluate(() => !!(window.lxTimes && window.lxTimes.firstFrame)))
    throw new Error('the second tab started the game beside the first');
  await second.getByText(notice.button).click();
  await waitForFirstFrame(second);
  await page.waitForFunction((n) => document.body.innerText.includes(n), notice.text, { timeout: 10000 })
    .catch(() => { throw new Error('the first tab does not say the game went to another tab'); });
  await page.screenshot({ path: path.join(out, 'first-tab-handed-over.png') });
  const b = await savedFiles(second);
  if (b.save !== a.save) throw new Error('the second tab does not have the first tab\'s save');
  await tapText(second, cdp2, (t) => t.text === 'CUVINTE', 'CUVINTE in the second tab');
  await waitForText(second, (t) => t.text === 'JOACĂ NIVEL 2', 'level 2 next in the second tab');
  await tapText(second, cdp2, (t) => t.text === 'JOACĂ NIVEL 2', 'the play button of level 2');
  await waitForText(second, (t) => t.text === 'NIVEL 2', 'level 2 in play in the second tab');
  await spell(second, cdp2, levelWords('lvl-002.json')[0]);

  // The first tab's game stopped when it handed over: taking it back starts the page again.
  await Promise.all([page.waitForNavigation(), page.getByText(notice.button).click()]);
  await waitForFirstFrame(page);
  await second.waitForFunction((n) => document.body.innerText.includes(n), notice.text, { timeout: 10000 })
    .catch(() => { throw new Error('the second tab does not say the game went back to the first'); });
  const b2 = await savedFiles(second);  // what the second tab saved as it handed over
  if (b2.save === b.save) throw new Error('the word found in the second tab is not in its save');
  const a2 = await savedFiles(page);
  if (a2.save !== b2.save || a2.settings !== b2.settings)
    throw new Error('the first tab, back in front, does not have what the second tab saved');
  if (await noticeShown(page)) throw new Error('the first tab still shows the notice after taking the game back');
}

async function main() {
  const server = await startServer(site);
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: chromiumArgs });
  const steps = [
    ['hiding the page for 25 s during a question', hideDuringQuestion],
    ['the back button inside level 1', backInsideLevel],
    ['a reload after the back button', reloadAfterBack],
    ['the back button and key on the hub', backOnTheHub],
    ['no draw calls on the idle hub', idleHub],
    ['two tabs of the game', twoTabs],
  ];
  const only = option('--only', '');
  const failed = [];
  try {
    for (const [what, run] of steps) {
      if (only && !what.includes(only)) continue;
      const context = await browser.newContext({ ...phone, locale: 'ro-RO' });
      await context.addInitScript(countDrawCalls);
      const errors = [];
      const page = await context.newPage();
      context.on('page', (p) => {
        p.on('console', (m) => { if (m.type() === 'error') errors.push(`console: ${m.text()}`); });
        p.on('pageerror', (e) => errors.push(`page: ${e.message}`));
      });
      page.on('console', (m) => {
        if (process.env.LX_BROWSER_LOG) console.log(m.type(), m.text());
        if (m.type() === 'error') errors.push(`console: ${m.text()}`);
      });
      page.on('pageerror', (e) => errors.push(`page: ${e.message}`));
      const cdp = await context.newCDPSession(page);
      try {
        await run({ context, page, cdp, url: server.url });
        if (errors.length) throw new Error(`the console reported errors:\n  ${errors.join('\n  ')}`);
        console.log(`  passed: ${what}`);
      } catch (e) {
        failed.push(what);
        console.error(`  FAILED: ${what}: ${e.message}`);
      }
      await context.close();
    }
  } finally {
    await browser.close();
    server.stop();
  }
  if (failed.length) {
    console.error(`Life-cycle browser test failed: ${failed.join('; ')}`);
    process.exitCode = 1;
  } else {
    console.log(`Life-cycle browser test passed. Screenshots in ${out}`);
  }
}

if (process.argv[1] === fileURLToPath(import.meta.url)) await main();
