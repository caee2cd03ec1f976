// The page's life as a phone app's, in Debian's chromium (headless) as a
// phone (the profile of browser-test.mjs):
//
//   - the browser's back button inside level 1 leaves the level screen,
//     not the game, and forward then changes nothing;
//   - on the hub the back button and the back key never freeze the page:
//     there is no "leave" choice, and the game still answers a touch;
//   - over 3 s the idle hub makes no WebGL draw calls (and a touch does).
//
// Each step runs on a fresh page of its own; every failing step is reported.
//
//   node tests/web/life-cycle-test.mjs [--site DIR] [--out DIR]
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import {
  chromiumArgs, phone, startServer, tapText, touchDrag, visibleTexts, waitForFirstFrame, waitForText,
} from './browser-test.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : fallback;
};
const site = option('--site', path.join(root, 'build', 'web', 'site'));
const out = option('--out', path.join(root, 'build', 'web', 'browser-test'));
fs.mkdirSync(out, { recursive: true });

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

function levelWords() {
  const level = JSON.parse(fs.readFileSync(path.join(root, 'content', 'word', 'levels', 'lvl-001.json'), 'utf8'));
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

// The back button inside level 1, then forward.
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

// The hub's back button and back key.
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

// No draw calls on the idle hub.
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

async function main() {
  const server = await startServer(site);
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: chromiumArgs });
  const steps = [
    ['the back button inside level 1', backInsideLevel],
    ['the back button and key on the hub', backOnTheHub],
    ['no draw calls on the idle hub', idleHub],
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
