// Backup and restore in the browser build, as a phone (the profile of
// browser-test.mjs), across two browser profiles of their own:
//
//   1. profile A restores a code the desktop game made
//      (tests/fixtures/backup/desktop.code: levels 1-3 done, 777 coins),
//      pasted from the clipboard, after confirming; the browser is asked to
//      keep the site's storage once the first save is in IndexedDB;
//   2. profile A switches its sounds off, copies its own code and downloads it
//      as a file: the two agree;
//   3. profile B, whose clipboard cannot be read, is given a code with one
//      character changed in the page's text box: it is refused in one
//      sentence and not one file of its storage changes;
//   4. profile B is given profile A's code: the levels, coins and switches come across.
// The code profile A made goes to the output folder as browser-made.code
// (tests/fixtures/backup/browser.code is one, which the desktop's tests restore).
//
//   node tests/web/backup-test.mjs [--site DIR] [--out DIR]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import {
  chromiumArgs, option, out, phone, root, site, startServer, tapText, touchDrag, visibleTexts, waitForFirstFrame, waitForText,
} from './browser-test.mjs';

fs.mkdirSync(out, { recursive: true });

const refusedAltered = 'Codul a fost modificat: cel puțin un caracter nu se potrivește.';

// A browser profile of its own (its own IndexedDB), as a phone.
async function openProfile(server, errors, permissions) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'lexiweave-profile-'));
  const context = await chromium.launchPersistentContext(dir, {
    ...phone, locale: 'ro-RO', executablePath: '/usr/bin/chromium', args: chromiumArgs, acceptDownloads: true,
  });
  if (permissions.length) await context.grantPermissions(permissions, { origin: server.url });
  // Counts the game's requests to keep the storage, across the page's reloads.
  await context.addInitScript(() => {
    if (navigator.storage && navigator.storage.persist) {
      const persist = navigator.storage.persist.bind(navigator.storage);
      navigator.storage.persist = () => {
        sessionStorage.lxPersistAsked = Number(sessionStorage.lxPersistAsked || 0) + 1;
        return persist();
      };
    }
  });
  const page = context.pages()[0] || await context.newPage();
  page.on('console', (m) => {
    if (process.env.LX_BROWSER_LOG) console.log(m.type(), m.text());
    if (m.type() === 'error') errors.push(`console: ${m.text()}`);
  });
  page.on('pageerror', (e) => errors.push(`page: ${e.message}`));
  page.on('crash', () => errors.push('the page crashed'));
  const cdp = await context.newCDPSession(page);
  await page.goto(server.url + '?ads=never');
  await waitForFirstFrame(page);
  await tapText(page, cdp, (t) => t.text === 'CUVINTE', 'CUVINTE on the hub');
  await waitForText(page, (t) => t.text.startsWith('JOACĂ NIVEL'), 'the word game\'s home screen');
  const close = async () => { await context.close(); fs.rmSync(dir, { recursive: true, force: true }); };
  return { page, cdp, close };
}

async function openBackup({ page, cdp }) {
  await tapText(page, cdp, (t) => t.text === 'SETĂRI' && t.name === 'Caption', 'SETĂRI on the home screen');
  await tapText(page, cdp, (t) => t.text === 'COPIE DE SIGURANȚĂ', 'the backup button of the settings');
  await waitForText(page, (t) => t.text === 'COPIAZĂ CODUL', 'the backup popup');
}

// Every file of the game's storage with its text, once every write has reached IndexedDB.
async function storedFiles(page) {
  await page.waitForFunction(() => Module.lxSyncIdle && Module.lxSyncIdle(), null, { timeout: 10000 });
  return page.evaluate(() => {
    const files = {};
    for (const name of FS.readdir('/data')) {
      if (name === '.' || name === '..') continue;
      files[name] = FS.readFile('/data/' + name, { encoding: 'utf8' });
    }
    return files;
  });
}

// After a restore the page starts again on the restored files.
async function homeShows({ page, cdp }, level, coins, what) {
  await page.waitForFunction(() => window.lxTimes && !window.lxTimes.firstFrame, null, { timeout: 10000 })
    .catch(() => {});
  await waitForFirstFrame(page);
  await tapText(page, cdp, (t) => t.text === 'CUVINTE', `${what}: CUVINTE on the hub`);
  await waitForText(page, (t) => t.text === `JOACĂ NIVEL ${level}`, `${what}: level ${level} next`);
  await waitForText(page, (t) => t.text === String(coins) && t.y < 150, `${what}: ${coins} coins`);
}

async function main() {
  const server = await startServer(site);
  const errors = [];
  const profiles = [];
  let step = 'start';
  try {
    const desktopCode = fs.readFileSync(path.join(root, 'tests', 'fixtures', 'backup', 'desktop.code'), 'utf8').trim();

    step = 'profile A restores the desktop\'s code from the clipboard';
    const a = await openProfile(server, errors, ['clipboard-read', 'clipboard-write']);
    profiles.push(a);
    await openBackup(a);
    await a.page.screenshot({ path: path.join(out, 'backup-popup.png') });
    await a.page.evaluate((code) => navigator.clipboard.writeText(code), desktopCode);
    await tapText(a.page, a.cdp, (t) => t.text === 'RESTAUREAZĂ DIN COD', 'the restore button');
    await waitForText(a.page, (t) => t.text.startsWith('Înlocuiești progresul'), 'the question before a restore');
    await a.page.screenshot({ path: path.join(out, 'backup-confirm.png') });
    await tapText(a.page, a.cdp, (t) => t.text === 'ÎNLOCUIEȘTE', 'the confirmation');
    await homeShows(a, 4, 777, 'the desktop\'s progress in profile A');
    const stored = await storedFiles(a.page);
    if (!stored['save.json.before-restore'] && !stored['settings.json.before-restore'])
      throw new Error(`no old file was kept: ${Object.keys(stored)}`);
    const asked = await a.page.evaluate(() => Number(sessionStorage.lxPersistAsked || 0));
    if (asked < 1) throw new Error('the browser was never asked to keep the storage (navigator.storage.persist)');

    step = 'profile A switches its sounds off, then copies its code and downloads it';
    await tapText(a.page, a.cdp, (t) => t.text === 'SETĂRI' && t.name === 'Caption', 'SETĂRI on the home screen');
    const sounds = await waitForText(a.page, (t) => t.text === 'SUNETE', 'the sound switch');
    const scale = await a.page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().width / 1080);
    await touchDrag(a.cdp, [{ x: sounds.x + 345 * scale, y: sounds.y }], 1, 30);
    await a.page.waitForFunction(() => Module.lxSyncIdle && Module.lxSyncIdle() &&
      FS.readFile('/data/settings.json', { encoding: 'utf8' }).includes('"SoundEffectsOn":{"i":0}'), null, { timeout: 5000 });
    await tapText(a.page, a.cdp, (t) => t.text === 'COPIE DE SIGURANȚĂ', 'the backup button of the settings');
    await tapText(a.page, a.cdp, (t) => t.text === 'COPIAZĂ CODUL', 'the copy button');
    await waitForText(a.page, (t) => t.text.startsWith('Codul a fost copiat'), 'the code copied');
    const browserCode = (await a.page.evaluate(() => navigator.clipboard.readText())).trim();
    if (!browserCode.startsWith('LXW1.')) throw new Error(`the clipboard holds no code: ${browserCode.slice(0, 40)}`);
    const download = a.page.waitForEvent('download');
    await tapText(a.page, a.cdp, (t) => t.text === 'SALVEAZĂ FIȘIERUL', 'the save-file button');
    const file = await download;
    const downloaded = fs.readFileSync(await file.path(), 'utf8').trim();
    if (file.suggestedFilename() !== 'lexiweave-backup.txt' || downloaded !== browserCode)
      throw new Error(`the download (${file.suggestedFilename()}) does not hold the copied code`);
    await waitForText(a.page, (t) => t.text.includes('a fost descărcat'), 'the download reported');
    fs.writeFileSync(path.join(out, 'browser-made.code'), browserCode + '\n');

    step = 'profile B refuses a code with one character changed';
    const b = await openProfile(server, errors, []);
    profiles.push(b);
    let typed = null;
    b.page.on('dialog', (dialog) => dialog.accept(typed));
    const at = browserCode.length - 7;
    typed = browserCode.slice(0, at) + (browserCode[at] === 'Q' ? 'R' : 'Q') + browserCode.slice(at + 1);
    const before = await storedFiles(b.page);
    await openBackup(b);
    await tapText(b.page, b.cdp, (t) => t.text === 'RESTAUREAZĂ DIN COD', 'the restore button');
    await waitForText(b.page, (t) => t.text === refusedAltered, 'the refusal of the changed code');
    await b.page.screenshot({ path: path.join(out, 'backup-refused.png') });
    const { texts } = await visibleTexts(b.page);
    if (texts.some((t) => t.text === 'ÎNLOCUIEȘTE')) throw new Error('a changed code was offered for a restore');
    const afterRefusal = await storedFiles(b.page);
    if (JSON.stringify(afterRefusal) !== JSON.stringify(before))
      throw new Error(`a refused code changed the storage:\n${Object.keys(before)}\n${Object.keys(afterRefusal)}`);

    step = 'profile B restores profile A\'s code, typed into the page\'s text box';
    typed = browserCode;
    await tapText(b.page, b.cdp, (t) => t.text === 'RESTAUREAZĂ DIN COD', 'the restore button');
    await tapText(b.page, b.cdp, (t) => t.text === 'ÎNLOCUIEȘTE', 'the confirmation');
    await homeShows(b, 4, 777, 'profile A\'s progress in profile B');
    const settings = (await storedFiles(b.page))['settings.json'] || '';
    if (!settings.includes('"SoundEffectsOn":{"i":0}')) throw new Error(`profile B's sounds are not off: ${settings}`);

    if (errors.length) throw new Error('the console reported errors');
    console.log('Backup test passed: the desktop\'s code restored in one profile, its own code copied and ' +
                'downloaded there and restored in another profile, a code with one character changed refused ' +
                `with nothing changed, the storage asked to persist. Screenshots in ${out}`);
  } catch (e) {
    console.error(`Backup test failed at "${step}": ${e.message}`);
    for (const line of errors) console.error(`  ${line}`);
    process.exitCode = 1;
  } finally {
    for (const p of profiles) await p.close();
    server.stop();
  }
}

await main();
