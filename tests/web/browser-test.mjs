// Plays the browser build in Debian's chromium (headless), as a phone:
// portrait 412 × 915 CSS pixels, device scale 2.625, touch only. Every
// press is a real touch event (Chrome's Input.dispatchTouchEvent).
//
//   1. the hub, then CUVINTE, then level 1;
//   2. every word of level 1 (read off its level file) spelled by dragging
//      a finger across the wheel, until the level-complete popup shows;
//   3. a reload: level 1 stays completed and the coins stay;
//   4. the quiz in Spanish (?lang=es): a question answered by touch;
//   5. the quiz's questions downloaded through the browser's fetch
//      (?questions=URL): a file that arrives is played, a missing one says
//      404;
//   6. hiding the page pauses the game at once, as minimising the desktop
//      window does: the pause saves the settings before the browser's
//      hidden page gets another frame (it may get none);
// and any error in the browser's console fails the test (but the 404 the
// last step asks for). Screenshots of
// the hub, a level in play and the quiz go to the output folder.
//
// Where to touch comes from the game itself: Module._lx_visible_texts()
// (engine/backend/web/WebInspector.cpp) lists every visible text with its
// place on the canvas.
//
//   node tests/web/browser-test.mjs [--site DIR] [--out DIR]
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

// The repository's root, and the options every browser test takes: --site
// (the built site to serve) and --out (where screenshots go).
export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const args = process.argv.slice(2);
export const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : fallback;
};
export const site = option('--site', path.join(root, 'build', 'web', 'site'));
export const out = option('--out', path.join(root, 'build', 'web', 'browser-test'));
fs.mkdirSync(out, { recursive: true });

export const phone = {
  viewport: { width: 412, height: 915 },
  deviceScaleFactor: 2.625,
  hasTouch: true,
  isMobile: true,
};

export const chromiumArgs = ['--headless=new', '--no-sandbox', '--enable-unsafe-swiftshader', '--mute-audio'];

// Starts web/serve.py on a free port; resolves to { url, stop }.
export function startServer(siteDir) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(root, 'web', 'serve.py'), '--port', '0', siteDir],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    let buffer = '';
    server.stdout.on('data', (chunk) => {
      buffer += chunk;
      const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(buffer);
      if (m) resolve({ url: m[0], stop: () => server.kill('SIGINT') });
    });
    server.on('exit', (code) => reject(new Error(`web/serve.py ended (${code}) before serving`)));
  });
}

// The game's visible texts, each with its centre in CSS pixels.
export async function visibleTexts(page) {
  return page.evaluate(() => {
    const r = JSON.parse(UTF8ToString(Module._lx_visible_texts()));
    const c = document.getElementById('canvas').getBoundingClientRect();
    if (!r.screen) return { scene: '', texts: [] };
    const sx = c.width / r.screen[0], sy = c.height / r.screen[1];
    return {
      scene: r.scene,
      texts: r.texts.map((t) => ({
        text: t.text, name: t.name, alpha: t.alpha,
        x: c.left + (t.x + t.w / 2) * sx, y: c.top + (t.y + t.h / 2) * sy,
      })),
    };
  });
}

// Waits until `pred` holds for one visible text; answers that text.
export async function waitForText(page, pred, what, timeoutMs = 15000) {
  const start = Date.now();
  let last;
  while (Date.now() - start < timeoutMs) {
    last = await visibleTexts(page);
    const found = last.texts.find(pred);
    if (found) return found;
    await page.waitForTimeout(100);
  }
  throw new Error(`Not seen within ${timeoutMs} ms: ${what}. The scene ${last.scene} shows: ` +
                  JSON.stringify(last.texts.map((t) => t.text)));
}

// One finger: down at the first point, through the others, up at the last.
export async function touchDrag(cdp, points, stepsBetween = 6, stepMs = 16) {
  const touch = (type, p) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: type === 'touchEnd' ? [] : [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }],
  });
  const pause = () => new Promise((r) => setTimeout(r, stepMs));
  await touch('touchStart', points[0]);
  await pause();
  for (let i = 1; i < points.length; i++) {
    const a = points[i - 1], b = points[i];
    for (let s = 1; s <= stepsBetween; s++) {
      await touch('touchMove', { x: a.x + (b.x - a.x) * s / stepsBetween, y: a.y + (b.y - a.y) * s / stepsBetween });
      await pause();
    }
  }
  await pause();
  await touch('touchEnd', points[points.length - 1]);
}

export async function tapText(page, cdp, pred, what) {
  const t = await waitForText(page, pred, what);
  await touchDrag(cdp, [{ x: t.x, y: t.y }], 1, 30);
  return t;
}

export async function waitForFirstFrame(page) {
  await page.waitForFunction(() => window.lxTimes && window.lxTimes.firstFrame, null, { timeout: 30000 });
}

// The save as the browser keeps it, once every write has reached IndexedDB.
async function savedGame(page) {
  await page.waitForFunction(() => Module.lxSyncIdle && Module.lxSyncIdle(), null, { timeout: 10000 });
  return page.evaluate(() => {
    try { return JSON.parse(FS.readFile('/data/save.json', { encoding: 'utf8' })); } catch (e) { return null; }
  });
}

function levelWords(file) {
  const level = JSON.parse(fs.readFileSync(file, 'utf8'));
  return level.words.map((w) => w.word);
}

function correctAnswer(question, language) {
  const dir = path.join(root, 'content', 'quiz', language);
  for (const name of fs.readdirSync(dir)) {
    const xml = fs.readFileSync(path.join(dir, name), 'utf8');
    const at = xml.indexOf(`<Question>${question}</Question>`);
    if (at < 0) continue;
    const block = xml.slice(at, xml.indexOf('</Answers>', at));
    const m = /<Answer correct="true">([^<]*)<\/Answer>/.exec(block);
    if (m) return m[1];
  }
  return null;
}

async function main() {
  const server = await startServer(site);
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: chromiumArgs });
  const errors = [];
  let step = 'start';
  try {
    const context = await browser.newContext({ ...phone, locale: 'ro-RO' });
    const page = await context.newPage();
    let expectedMissing = null;
    let wordListIn = null;
    page.on('console', (m) => {
      if (process.env.LX_BROWSER_LOG) console.log(m.type(), m.text());
      if (m.text().includes('[GameController] The word list is in')) wordListIn = m.text();
      const missing = expectedMissing && m.text().includes('404') && (m.location().url || '').includes(expectedMissing);
      if (m.type() === 'error' && !missing) errors.push(`console: ${m.text()}`);
    });
    page.on('pageerror', (e) => errors.push(`page: ${e.message}`));
    const cdp = await context.newCDPSession(page);

    step = 'open the hub';
    await page.goto(server.url + '?ads=never');
    await waitForFirstFrame(page);
    const layout = await page.evaluate(() => ({
      scrollW: document.documentElement.scrollWidth, scrollH: document.documentElement.scrollHeight,
      canvas: document.getElementById('canvas').getBoundingClientRect().toJSON(),
      isolated: window.crossOriginIsolated,
    }));
    if (!layout.isolated) throw new Error('the page is not cross-origin isolated');
    if (layout.scrollW > 412 || layout.scrollH > 915) throw new Error(`the page scrolls: ${JSON.stringify(layout)}`);
    if (Math.round(layout.canvas.width) !== 412 || Math.round(layout.canvas.height) !== 915)
      throw new Error(`the canvas does not fill the screen: ${JSON.stringify(layout.canvas)}`);
    await waitForText(page, (t) => t.text === 'CUVINTE', 'the hub');
    await page.screenshot({ path: path.join(out, 'hub.png') });

    step = 'CUVINTE, then level 1';
    await tapText(page, cdp, (t) => t.text === 'CUVINTE', 'CUVINTE on the hub');
    await tapText(page, cdp, (t) => t.text === 'JOACĂ NIVEL 1', 'the play button of level 1');
    await waitForText(page, (t) => t.text === 'NIVEL 1', 'level 1 in play');

    step = 'spell every word of level 1';
    const words = levelWords(path.join(root, 'content', 'word', 'levels', 'lvl-001.json'));
    for (const [i, word] of words.entries()) {
      const { texts } = await visibleTexts(page);
      // The wheel's letters: one-letter texts named "Text" (the hint
      // buttons' letters are captions), each used once per word.
      const wheel = texts.filter((t) => t.name === 'Text' && [...t.text].length === 1);
      const used = new Set();
      const points = [...word].map((letter) => {
        const t = wheel.find((w, k) => w.text === letter && !used.has(k) && used.add(k));
        if (!t) throw new Error(`no '${letter}' on the wheel for ${word}: ${JSON.stringify(wheel.map((w) => w.text))}`);
        return { x: t.x, y: t.y };
      });
      await touchDrag(cdp, points);
      await page.waitForTimeout(900);
      if (i === 0) await page.screenshot({ path: path.join(out, 'level.png') });
    }
    await waitForText(page, (t) => t.text.includes('COMPLET'), 'the level-complete popup', 10000);
    await page.screenshot({ path: path.join(out, 'level-complete.png') });

    // The dictionary (extra words) is built on a thread once its download
    // is in, in well under a second natively; a page that leaves the word
    // game waits for that thread, so one that never ends freezes the page.
    step = 'the word list built in the word game';
    for (const start = Date.now(); !wordListIn && Date.now() - start < 30000;) await page.waitForTimeout(200);
    if (!wordListIn) throw new Error('the word list was not in 30 s after level 1 (no "[GameController] The word list is in")');
    const before = await savedGame(page);
    if (!before) throw new Error('no save.json in the browser\'s storage after the level');

    step = 'reload: level 1 completed, coins kept';
    await page.reload({ waitUntil: 'commit' });
    await waitForFirstFrame(page);
    const after = await savedGame(page);
    if (JSON.stringify(after) !== JSON.stringify(before))
      throw new Error(`the save changed across the reload:\n${JSON.stringify(before)}\n${JSON.stringify(after)}`);
    await tapText(page, cdp, (t) => t.text === 'CUVINTE', 'CUVINTE on the hub after the reload');
    await waitForText(page, (t) => t.text === 'JOACĂ NIVEL 2', 'level 2 next on the home screen');
    const coins = await waitForText(page, (t) => /^\d+$/.test(t.text) && t.y < 150, 'the coin counter');
    if (Number(coins.text) <= 500) throw new Error(`the coins after the reload read ${coins.text}, not more than 500`);

    step = 'the quiz in Spanish';
    await page.goto(server.url + '?ads=never&lang=es');
    await waitForFirstFrame(page);
    await tapText(page, cdp, (t) => t.text === 'QUIZ', 'QUIZ on the hub');
    await tapText(page, cdp, (t) => t.text === 'JUGAR', 'the quiz\'s play button');
    await tapText(page, cdp, (t) => t.text === 'EMPEZAR', 'the quiz\'s start button');
    const question = await waitForText(page, (t) => t.text.startsWith('¿'), 'a question in Spanish');
    await page.screenshot({ path: path.join(out, 'quiz.png') });
    const answer = correctAnswer(question.text, 'es');
    if (!answer) throw new Error(`the question '${question.text}' is in no Spanish question file`);
    await tapText(page, cdp, (t) => t.text === answer, `the answer '${answer}'`);
    await waitForText(page, (t) => t.name === 'Score' && Number(t.text) > 0, 'a score after the right answer');

    step = 'the quiz\'s questions through the browser\'s fetch';
    const questionsFile = path.join(root, 'content', 'quiz', 'es', 'level2.xml');
    const questionsXml = fs.readFileSync(questionsFile, 'utf8');
    await page.route('**/downloaded-questions.xml', (route) => route.fulfill({
      status: 200, contentType: 'application/xml', body: questionsXml,
      headers: { 'Cross-Origin-Resource-Policy': 'same-origin' },
    }));
    const playDownloaded = async (file) => {
      await page.goto(server.url + '?ads=never&lang=es&questions=' + encodeURIComponent(server.url + file));
      await waitForFirstFrame(page);
      await tapText(page, cdp, (t) => t.text === 'QUIZ', 'QUIZ on the hub');
      await tapText(page, cdp, (t) => t.text === 'JUGAR', 'the quiz\'s play button');
      await tapText(page, cdp, (t) => t.text === 'EMPEZAR', 'the quiz\'s start button');
    };
    await playDownloaded('downloaded-questions.xml');
    await waitForText(page, (t) => t.text.startsWith('¿') && questionsXml.includes(`<Question>${t.text}</Question>`),
                      'a question of the downloaded file');
    expectedMissing = 'missing-questions.xml';
    await playDownloaded('missing-questions.xml');
    await waitForText(page, (t) => t.text.includes('404'), 'the quiz saying its question file is not found (404)');

    step = 'hiding the page pauses the game';
    await page.goto(server.url + '?ads=never');
    await waitForFirstFrame(page);
    await waitForText(page, (t) => t.text === 'CUVINTE', 'the hub');
    // In the word game the save file is written as the page hides (on the hub
    // nothing is saved unless a setting changed since it was last written).
    await tapText(page, cdp, (t) => t.text === 'CUVINTE', 'CUVINTE on the hub');
    await waitForText(page, (t) => t.text.startsWith('JOACĂ'), 'the word game\'s home screen');
    const saved = await page.evaluate(() => {
      const mtime = () => FS.stat('/data/save.json').mtime.getTime();
      const before = mtime();
      const hide = (hidden) => {
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
        Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
        document.dispatchEvent(new Event('visibilitychange'));
      };
      // No animation frame runs between the event and the look at the file.
      const start = performance.now();
      while (performance.now() - start < 5) { /* the file's clock moves on */ }
      hide(true);
      const after = mtime();
      hide(false);
      return { before, after };
    });
    if (!(saved.after > saved.before))
      throw new Error(`hiding the page did not write the save at once (${JSON.stringify(saved)})`);

    // Leaving the word game for the hub after a level was played (its save
    // points handed to the save's writer) used to freeze the page.
    step = 'leaving the word game after a level';
    await tapText(page, cdp, (t) => t.text.startsWith('JOACĂ NIVEL'), 'the home screen\'s play button');
    await waitForText(page, (t) => t.text.startsWith('NIVEL '), 'a level in play');
    await page.keyboard.press('Escape');
    await waitForText(page, (t) => t.text.startsWith('JOACĂ'), 'the word game\'s home screen again');
    await tapText(page, cdp, (t) => t.text === 'JOCURI', 'JOCURI on the home screen');
    await waitForText(page, (t) => t.text === 'CUVINTE', 'the hub again');

    if (errors.length) throw new Error('the console reported errors');
    console.log(`Browser test passed: level 1 (${words.join(', ')}) spelled by touch and kept across a reload ` +
                `(${coins.text} coins), a Spanish question answered ('${answer}'), questions downloaded through fetch ` +
                `(and a missing file reported), the game paused and saved on hiding the page. Screenshots in ${out}`);
  } catch (e) {
    console.error(`Browser test failed at "${step}": ${e.message}`);
    for (const line of errors) console.error(`  ${line}`);
    process.exitCode = 1;
  } finally {
    await browser.close();
    server.stop();
  }
}

if (process.argv[1] === fileURLToPath(import.meta.url)) await main();
