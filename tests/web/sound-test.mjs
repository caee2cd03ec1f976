// The game's sound in a browser that holds a page's audio until the player
// touches, clicks or types (Chrome's policy on phones and desktops, asked of
// Debian's chromium explicitly): on a fresh page the sound is held, and the
// first touch, the first click or the first key starts it, so the sound of
// that first tap plays. Each gesture on a page of its own.
//
// The looks at the page before the gesture go through the DevTools protocol
// without a user gesture: Playwright's own evaluate hands the page one, which
// would start the sound by itself.
//
//   node tests/web/sound-test.mjs [--site DIR]
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { chromiumArgs, phone, startServer, touchDrag } from './browser-test.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const args = process.argv.slice(2);
const siteArg = args.indexOf('--site') >= 0 ? args[args.indexOf('--site') + 1] : path.join(root, 'build', 'web', 'site');

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// A spot of the hub that holds no button: the gesture starts the sound and nothing else.
const spot = { x: 206, y: 60 };

const gestures = [
  ['a touch', (page, cdp) => touchDrag(cdp, [spot], 1, 30)],
  ['a click', (page) => page.mouse.click(spot.x, spot.y)],
  ['a key', (page) => page.keyboard.press('x')],
];

async function firstGesture(browser, url, gesture) {
  const context = await browser.newContext({ ...phone, hasTouch: true, locale: 'ro-RO' });
  try {
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    const look = async (expression) => (await cdp.send('Runtime.evaluate', { expression, returnByValue: true })).result.value;
    const sound = () => look('Module.SDL2 && Module.SDL2.audioContext ? ' +
                             '{ state: Module.SDL2.audioContext.state, time: Module.SDL2.audioContext.currentTime } : null');
    await page.goto(url + '?ads=never');
    let before = null;
    for (let i = 0; i < 300; i++) {
      if (await look('!!(window.lxTimes && window.lxTimes.firstFrame)') && (before = await sound())) break;
      await pause(100);
    }
    if (!before) return 'the page made no sound device within 30 s';
    await pause(500);
    before = await sound();
    if (before.state !== 'suspended') return `the sound was ${before.state} before any gesture: the browser holds none, and this shows nothing`;
    await gesture(page, cdp);
    await pause(300);
    const after = await sound();
    await pause(300);
    const later = await sound();
    if (after.state !== 'running') return `the sound was still ${after.state} after the first gesture`;
    if (!(later.time > after.time)) return `the sound's clock stood at ${after.time} s`;
    return null;
  } finally {
    await context.close();
  }
}

async function main() {
  const server = await startServer(siteArg);
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium', args: [...chromiumArgs, '--autoplay-policy=document-user-activation-required'],
  });
  const failed = [];
  try {
    for (const [what, gesture] of gestures) {
      const problem = await firstGesture(browser, server.url, gesture);
      if (problem) {
        failed.push(what);
        console.error(`  FAILED: the sound after ${what}: ${problem}`);
      } else {
        console.log(`  passed: ${what} starts the sound`);
      }
    }
  } finally {
    await browser.close();
    server.stop();
  }
  if (failed.length) {
    console.error(`Sound browser test failed: ${failed.join('; ')}`);
    process.exitCode = 1;
  } else {
    console.log('Sound browser test passed.');
  }
}

if (process.argv[1] === fileURLToPath(import.meta.url)) await main();
