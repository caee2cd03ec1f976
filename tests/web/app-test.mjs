// The browser build as an installed phone app, in Debian's chromium as a
// phone (the profile of browser-test.mjs), each part in a persistent profile
// of its own (an incognito one is never installable):
//
//   1. installable: Chrome's own check (Page.getInstallabilityErrors) and
//      the manifest's parse report nothing, once the service worker runs;
//   2. a second visit downloads at most 100 kB, counted on the wire by a
//      TCP relay in front of web/serve.py (the page, its workers and the
//      service worker's update check all pass through it);
//   3. offline, a reload plays level 1 to its end and a question of the
//      quiz; a downloaded question file reports no connection on the quiz's
//      error panel, and Retry plays it once the connection is back;
//   4. a new build is cached in the background during a visit and played
//      from the next start on;
//   5. a plain static server that sends no isolation headers: the service
//      worker adds them and the game runs with its threads.
//
//   node tests/web/app-test.mjs [--site DIR]
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import {
  chromiumArgs, phone, root, site as siteArg, startServer, tapText, touchDrag, visibleTexts, waitForFirstFrame, waitForText,
} from './browser-test.mjs';

const questionsXml = fs.readFileSync(path.join(root, 'content', 'quiz', 'es', 'level2.xml'), 'utf8');

// A relay on 127.0.0.1 that counts the bytes the server sends.
function countingRelay(target) {
  return new Promise((resolve) => {
    const relay = { received: 0 };
    const server = net.createServer((client) => {
      const upstream = net.connect(target.port, '127.0.0.1');
      upstream.on('data', (chunk) => { relay.received += chunk.length; });
      client.pipe(upstream).pipe(client);
      const end = () => { client.destroy(); upstream.destroy(); };
      client.on('error', end); upstream.on('error', end); client.on('close', end); upstream.on('close', end);
    });
    server.listen(0, '127.0.0.1', () => {
      relay.url = `http://127.0.0.1:${server.address().port}/`;
      relay.stop = () => server.close();
      resolve(relay);
    });
  });
}

// Python's own static file server: no isolation headers, no compression.
function plainServer(dir) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', dir],
                         { stdio: ['ignore', 'pipe', 'ignore'] });
    server.stdout.on('data', (chunk) => {
      const m = /port (\d+)/.exec(String(chunk));
      if (m) resolve({ url: `http://127.0.0.1:${m[1]}/`, stop: () => server.kill('SIGINT') });
    });
    server.on('exit', (code) => reject(new Error(`python3 -m http.server ended (${code})`)));
  });
}

async function openProfile(browser) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'lexiweave-profile-'));
  const context = await chromium.launchPersistentContext(dir, {
    executablePath: '/usr/bin/chromium', args: chromiumArgs, ...phone, locale: 'ro-RO',
  });
  const page = context.pages()[0] || await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(`page: ${e.message}`));
  const cdp = await context.newCDPSession(page);
  return { context, page, cdp, errors, close: async () => { await context.close(); fs.rmSync(dir, { recursive: true, force: true }); } };
}

// Opens the page and waits for the hub, every part of the content and the
// service worker holding the page.
async function visit(page, url) {
  await page.goto(url);
  await waitForFirstFrame(page);
  await page.waitForFunction(() => window.lxTimes.content && navigator.serviceWorker.controller, null, { timeout: 60000 });
}

async function spellLevel1(page, cdp) {
  await tapText(page, cdp, (t) => t.text === 'CUVINTE', 'CUVINTE on the hub');
  await tapText(page, cdp, (t) => t.text === 'JOACĂ NIVEL 1', 'the play button of level 1');
  await waitForText(page, (t) => t.text === 'NIVEL 1', 'level 1 in play');
  const level = JSON.parse(fs.readFileSync(path.join(root, 'content', 'word', 'levels', 'lvl-001.json'), 'utf8'));
  for (const { word } of level.words) {
    const wheel = (await visibleTexts(page)).texts.filter((t) => t.name === 'Text' && [...t.text].length === 1);
    const used = new Set();
    const points = [...word].map((letter) => {
      const t = wheel.find((w, k) => w.text === letter && !used.has(k) && used.add(k));
      if (!t) throw new Error(`no '${letter}' on the wheel for ${word}`);
      return { x: t.x, y: t.y };
    });
    await touchDrag(cdp, points);
    await page.waitForTimeout(900);
  }
  await waitForText(page, (t) => t.text.includes('COMPLET'), 'the level-complete popup', 10000);
}

// Opens the quiz's first level, whose questions start coming as it opens;
// `start` taps its start button too.
async function startQuiz(page, cdp, url, { start = true } = {}) {
  await page.goto(url);
  await waitForFirstFrame(page);
  await tapText(page, cdp, (t) => t.text === 'QUIZ', 'QUIZ on the hub');
  await tapText(page, cdp, (t) => t.text === 'JUGAR', 'the quiz\'s play button');
  if (start) await tapText(page, cdp, (t) => t.text === 'EMPEZAR', 'the quiz\'s start button');
}

const checks = {
  async installable({ page, cdp }, url) {
    await visit(page, url + '?ads=never');
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    const manifest = await cdp.send('Page.getAppManifest');
    if (installabilityErrors.length) throw new Error(`not installable: ${JSON.stringify(installabilityErrors)}`);
    if (manifest.errors.length) throw new Error(`the manifest has errors: ${JSON.stringify(manifest.errors)}`);
    return 'no installability errors';
  },

  async secondVisit({ page }, url, relay) {
    await visit(page, url + '?ads=never');
    const before = relay.received;
    await visit(page, url + '?ads=never');
    const bytes = relay.received - before;
    if (bytes > 100e3) throw new Error(`the second visit downloaded ${bytes} bytes (at most 100 kB)`);
    return `second visit ${(bytes / 1e3).toFixed(1)} kB`;
  },

  async offline({ context, page, cdp }, url) {
    await visit(page, url + '?ads=never');
    await context.setOffline(true);
    await page.reload({ waitUntil: 'commit' });
    await waitForFirstFrame(page);
    await spellLevel1(page, cdp);
    await startQuiz(page, cdp, url + '?ads=never&lang=es');
    await waitForText(page, (t) => t.text.startsWith('¿'), 'a question offline');
    // The download fails as the level opens, and its notice covers the start
    // panel: the start button's place is then Retry's, so it is not tapped.
    await startQuiz(page, cdp, url + '?ads=never&lang=es&questions=' + encodeURIComponent(url + 'questions.xml'),
                    { start: false });
    await waitForText(page, (t) => t.text === 'Hay un problema con la conexión a Internet.', 'the no-connection notice');
    await waitForText(page, (t) => t.text === 'Reintentar', 'Retry on the error panel, still offline');
    await context.setOffline(false);
    await tapText(page, cdp, (t) => t.text === 'Reintentar', 'Retry on the error panel');
    await tapText(page, cdp, (t) => t.text === 'EMPEZAR', 'the quiz\'s start button after Retry');
    await waitForText(page, (t) => t.text.startsWith('¿') && questionsXml.includes(`<Question>${t.text}</Question>`),
                      'a question of the downloaded file after Retry');
    return 'level 1 and the quiz offline, no connection then Retry';
  },

  // A new build: the visit that finds it still plays the old one, which
  // the browser replaces in the background; the next start plays the new.
  async update({ page }, url, relay, site) {
    await visit(page, url + '?ads=never');
    const marker = '<meta name="lx-build" content="next">';
    const index = path.join(site, 'index.html'), worker = path.join(site, 'sw.js');
    const [oldIndex, oldWorker] = [fs.readFileSync(index, 'utf8'), fs.readFileSync(worker, 'utf8')];
    try {
      for (const f of ['index.html', 'sw.js']) for (const c of ['.gz', '.br']) fs.rmSync(path.join(site, f + c), { force: true });
      fs.writeFileSync(index, oldIndex.replace('<title>', marker + '<title>'));
      fs.writeFileSync(worker, oldWorker.replace(/const VERSION = "([0-9a-f]+)"/, 'const VERSION = "$1-next"'));
      const hasMarker = () => page.evaluate(() => !!document.querySelector('meta[name="lx-build"]'));
      await visit(page, url + '?ads=never');
      if (await hasMarker()) throw new Error('the new build replaced the old one during a visit');
      const waiting = () => page.evaluate(async () => !!(await navigator.serviceWorker.getRegistration()).waiting);
      for (const start = Date.now(); !(await waiting());) {
        if (Date.now() - start > 120000) throw new Error('the new build was not cached within 120 s');
        await page.waitForTimeout(250);
      }
      if (await hasMarker()) throw new Error('the new build took over the page it was cached for');
      await visit(page, url + '?ads=never');
      if (!(await hasMarker())) throw new Error('the next start still plays the old build');
    } finally {
      fs.writeFileSync(index, oldIndex);
      fs.writeFileSync(worker, oldWorker);
    }
    return 'a new build cached in the background, played at the next start';
  },

  async plainHost({ page }, url) {
    await page.goto(url + '?ads=never');
    await waitForFirstFrame(page);
    await waitForText(page, (t) => t.text === 'CUVINTE', 'the hub');
    const isolated = await page.evaluate(() => window.crossOriginIsolated && typeof SharedArrayBuffer === 'function');
    if (!isolated) throw new Error('the page is not cross-origin isolated on a plain static server');
    return 'isolated by the service worker on a plain static server';
  },
};

async function main() {
  // A copy of the site with a question file beside it, for the download.
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'lexiweave-site-'));
  fs.cpSync(siteArg, site, { recursive: true });
  fs.writeFileSync(path.join(site, 'questions.xml'), questionsXml);
  const server = await startServer(site);
  const relay = await countingRelay(new URL(server.url));
  const plain = await plainServer(site);
  const results = [];
  let failed = false;
  try {
    for (const [name, check] of Object.entries(checks)) {
      const profile = await openProfile();
      try {
        results.push(await check(profile, name === 'plainHost' ? plain.url : relay.url, relay, site));
        if (profile.errors.length) throw new Error(profile.errors.join('; '));
      } catch (e) {
        failed = true;
        console.error(`App test failed at "${name}": ${e.message}`);
        await profile.page.screenshot({ path: path.join(root, 'build', 'web', `app-test-${name}.png`) }).catch(() => {});
      } finally {
        await profile.close();
      }
    }
  } finally {
    relay.stop();
    server.stop();
    plain.stop();
    fs.rmSync(site, { recursive: true, force: true });
  }
  if (failed) process.exitCode = 1;
  else console.log(`App test passed: ${results.join('; ')}`);
}

await main();
