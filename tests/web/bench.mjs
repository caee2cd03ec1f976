// The browser build's figures (./bench --web), in Debian's chromium
// (headless, software WebGL) as a phone, each from a fresh browser profile:
//   - what the page downloads: wasm, the content's three parts, js (and the
//     worker's js, the page and its service worker), brotli- or
//     gzip-compressed as the server sends them, and raw; target: at most
//     8 MB compressed;
//   - navigation to the first drawn frame of the hub (median of 3 loads);
//     target: 1.5 s;
//   - a touch on CUVINTE to the first frame of Main_Grid;
//   - the frame time (the game's whole frame: events, update, layout, the
//     draw list and its WebGL calls) during a scripted drag across level 1's
//     wheel, median and 95th percentile, against the native build's frame
//     for the same drag from the same run: the CPU time of its update
//     (WordDrag/GameScreen) plus that of its drawing through SDL's OpenGL
//     renderer (DrawRunsGameDrag/WindowedGL), Google Benchmark JSON files
//     that ./bench --web passes in; target: the median within 2x native.
//   - the first hub frame on a phone's network (emulated through CDP:
//     9 Mbit/s with 60 ms round trips, and 1.6 Mbit/s with 150 ms), first
//     visit (targets 2.5 s and 10 s) and second visit, answered by the
//     service worker (target 0.5 s, and offline too). Each row's floor is
//     the bytes that arrived before that frame over the bandwidth, plus two
//     round trips; its baseline, on the first visit, is the bare download
//     of the same first-screen files (fetched in parallel by a blank page of
//     the site) and, on the second, a visit answered by the browser's HTTP
//     cache alone (service worker blocked: a 304 for every file);
//   - the bytes before the first hub frame, compressed (target 1.8 MB);
//   - the tab's memory on the game screen: the Pss of the renderer and GPU
//     processes, beside a blank tab's (target 400 MB).
// Rows are printed, and appended to LX_BENCH_SUMMARY in ./bench's format.
//
//   node tests/web/bench.mjs [--native-step FILE.json --native-draw FILE.json]
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import {
  chromiumArgs, phone, startServer, tapText, touchDrag, visibleTexts, waitForFirstFrame, waitForText,
} from './browser-test.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const site = path.join(root, 'build', 'web', 'site');
const args = process.argv.slice(2);
const option = (name) => (args.indexOf(name) >= 0 ? args[args.indexOf(name) + 1] : '');

const rows = [];
function row(name, figure, { baseline = '', ratio = '', target = '', verdict = '' } = {}) {
  rows.push([name, figure, baseline, ratio, target, verdict]);
  let line = `  ${name.padEnd(28)} ${figure.padStart(22)}`;
  if (baseline) line += `   baseline ${baseline.padStart(10)}   ratio ${ratio}`;
  if (target) line += `   ${target}`;
  if (verdict) line += `   (${verdict})`;
  console.log(line);
}

const mb = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
const ms = (v) => `${v.toFixed(1)} ms`;
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const percentile = (xs, p) => { const s = [...xs].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.floor(s.length * p))]; };

// The CPU time of a benchmark's first run in a Google Benchmark JSON file, in ms.
function cpuMs(file) {
  if (!file || !fs.existsSync(file)) return null;
  const run = JSON.parse(fs.readFileSync(file, 'utf8')).benchmarks?.find((b) => b.run_type !== 'aggregate');
  if (!run) return null;
  const scale = { ns: 1e-6, us: 1e-3, ms: 1, s: 1000 }[run.time_unit || 'ns'];
  return run.cpu_time * scale;
}

async function freshPage(browser, options = {}) {
  const context = await browser.newContext({ ...phone, locale: 'ro-RO', ...options });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  return { context, page, cdp };
}

const networks = [
  { name: '9Mbit60ms', bits: 9e6, rttMs: 60, firstTarget: 2500 },
  { name: '1.6Mbit150ms', bits: 1.6e6, rttMs: 150, firstTarget: 10000 },
];

async function emulate(cdp, network) {
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', network
    ? { offline: false, latency: network.rttMs, downloadThroughput: network.bits / 8, uploadThroughput: network.bits / 8 }
    : { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
}

// Navigation to the first hub frame, in ms, and the bytes that came over the
// network before it (resources, the page and its workers' scripts).
async function timedVisit(page, url) {
  await page.goto(url, { waitUntil: 'commit' });
  await waitForFirstFrame(page);
  return page.evaluate(() => {
    const first = window.lxTimes.firstFrame;
    const entries = performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'));
    const bytes = entries.filter((e) => e.responseEnd <= first).reduce((sum, e) => sum + (e.transferSize || 0), 0);
    return { ms: first, bytes };
  });
}

const floorMs = (bytes, network) => (network ? bytes * 8 / network.bits * 1000 + 2 * network.rttMs : 0);

// The bare download of the first screen's files, from a blank page of the site.
async function bareDownloadMs(browser, url, network) {
  const { context, page, cdp } = await freshPage(browser, { serviceWorkers: 'block' });
  await emulate(cdp, network);
  const start = Date.now();
  await page.goto(url + 'manifest.webmanifest');
  await page.evaluate(() => Promise.all(['lexiweave.js', 'lexiweave.wasm', 'lexiweave.data']
    .map((f) => fetch(f).then((r) => r.arrayBuffer()))));
  const ms = Date.now() - start;
  await context.close();
  return ms;
}

async function networkRows(browser, base) {
  const url = base + '?ads=never';
  let firstScreenBytes = 0;
  for (const network of networks) {
    const { context, page, cdp } = await freshPage(browser);
    await emulate(cdp, network);
    const first = await timedVisit(page, url);
    firstScreenBytes = Math.max(firstScreenBytes, first.bytes);
    const floor = floorMs(first.bytes, network);
    const bare = await bareDownloadMs(browser, base, network);
    row(`FirstVisit/${network.name}`, ms(first.ms),
        { baseline: ms(bare), ratio: `${(first.ms / bare).toFixed(2)}x, floor ${ms(floor)} ${(first.ms / floor).toFixed(2)}x`,
          target: `<= ${network.firstTarget} ms`, verdict: first.ms <= network.firstTarget ? 'met' : 'MISSED' });
    // The rest of the content and the service worker, then a second visit.
    await page.waitForFunction(() => window.lxTimes.content && navigator.serviceWorker.controller, null, { timeout: 120000 });
    const second = await timedVisit(page, url);
    const cached = await httpCacheVisitMs(browser, url, network);
    row(`SecondVisit/${network.name}`, ms(second.ms),
        { baseline: ms(cached), ratio: `${(second.ms / cached).toFixed(2)}x, floor ${ms(floorMs(second.bytes, network))}`,
          target: '<= 500 ms', verdict: second.ms <= 500 ? 'met' : 'MISSED' });
    if (network === networks[0]) {
      await emulate(cdp, null);
      const offline = await timedVisit(page, url);
      row('SecondVisit/offline', ms(offline.ms), { ratio: `floor ${ms(0)}`, target: '<= 500 ms',
                                                  verdict: offline.ms <= 500 ? 'met' : 'MISSED' });
    }
    await context.close();
  }
  row('FirstScreenBytes', `${mb(firstScreenBytes)} on the wire`, { target: '<= 1.8 MB compressed',
                                                                    verdict: firstScreenBytes <= 1.8e6 ? 'met' : 'MISSED' });
}

// A second visit with the service worker blocked: the browser's HTTP cache and the server's 304s.
async function httpCacheVisitMs(browser, url, network) {
  const { context, page, cdp } = await freshPage(browser, { serviceWorkers: 'block' });
  await timedVisit(page, url);
  await page.waitForFunction(() => window.lxTimes.content, null, { timeout: 120000 });
  await emulate(cdp, network);
  const { ms: visitMs } = await timedVisit(page, url);
  await context.close();
  return visitMs;
}

// The ids of the browser's processes by kind, as Chromium names them through CDP.
async function processes(browser) {
  const cdp = await browser.newBrowserCDPSession();
  const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
  await cdp.detach();
  return processInfo;
}

// A tab's resident memory as the kernel counts it (Pss: a page shared by n
// processes counts 1/n), in bytes: the largest renderer started since
// `before` (the tab's own; Chromium starts a few small helpers beside it,
// listed but not counted) and the GPU process.
async function tabMemory(browser, before) {
  const old = new Set(before.map((p) => p.id));
  const pssOf = (id) => {
    try {
      const text = fs.readFileSync(`/proc/${id}/smaps_rollup`, 'utf8');
      return Number((text.match(/^Pss:\s+(\d+) kB/m) || [0, 0])[1]) * 1024;
    } catch { return 0; }
  };
  let renderer = 0, gpu = 0;
  const kinds = [];
  for (const { type, id } of await processes(browser)) {
    if (type === 'GPU') gpu += pssOf(id);
    else if (type === 'renderer' && !old.has(id)) {
      const bytes = pssOf(id);
      renderer = Math.max(renderer, bytes);
      kinds.push(`renderer ${mb(bytes)}`);
    }
  }
  kinds.push(`GPU ${mb(gpu)}`);
  return { pss: renderer + gpu, kinds };
}

async function main() {
  console.log('== browser (the web build in headless chromium, phone 412x915 @2.625)');
  // Downloads.
  let raw = 0, gz = 0;
  const parts = [];
  for (const name of ['lexiweave.wasm', 'lexiweave.data', 'lexiweave.js', 'lexiweave.worker.js', 'index.html',
                    'content.data', 'content.js', 'dictionary.data', 'dictionary.js', 'sw.js']) {
    const file = path.join(site, name);
    const r = fs.statSync(file).size;
    const copy = ['.br', '.gz'].find((c) => fs.existsSync(file + c));
    const g = copy ? fs.statSync(file + copy).size : zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
    raw += r; gz += g;
    parts.push(`${name.replace('lexiweave.', '')} ${mb(g)} / ${mb(r)}`);
  }
  console.log(`  downloads (brotli or gzip / raw): ${parts.join(', ')}`);

  const server = await startServer(site);
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: chromiumArgs });
  try {
    // What the browser actually fetched, compressed on the wire.
    const first = [];
    let transferred = 0, decoded = 0, enterMs = 0;
    for (let i = 0; i < 3; i++) {
      const before = await processes(browser);
      const { context, page, cdp } = await freshPage(browser);
      await page.goto(server.url + '?ads=never');
      await waitForFirstFrame(page);
      first.push(await page.evaluate(() => window.lxTimes.firstFrame));
      if (i === 0) {
        const sizes = await page.evaluate(() => performance.getEntriesByType('resource')
          .concat(performance.getEntriesByType('navigation'))
          .map((e) => [e.encodedBodySize, e.decodedBodySize]));
        for (const [e, d] of sizes) { transferred += e; decoded += d; }
        // Into the word game.
        await waitForText(page, (t) => t.text === 'CUVINTE', 'the hub');
        const t0 = await page.evaluate(() => performance.now());
        await tapText(page, cdp, (t) => t.text === 'CUVINTE', 'CUVINTE');
        const t1 = await page.evaluate(() => new Promise((resolve) => {
          const check = () => {
            const r = JSON.parse(UTF8ToString(Module._lx_visible_texts()));
            if (r.scene === 'Main_Grid' && r.texts.length) resolve(performance.now());
            else requestAnimationFrame(check);
          };
          check();
        }));
        enterMs = t1 - t0;
        // A drag across the wheel of level 1, round and round for two seconds.
        await tapText(page, cdp, (t) => t.text === 'JOACĂ NIVEL 1', 'the play button of level 1');
        await waitForText(page, (t) => t.text === 'NIVEL 1', 'level 1 in play');
        await page.waitForTimeout(1500);
        const { texts } = await visibleTexts(page);
        const wheel = texts.filter((t) => t.name === 'Text' && [...t.text].length === 1);
        const cx = wheel.reduce((s, t) => s + t.x, 0) / wheel.length;
        const cy = wheel.reduce((s, t) => s + t.y, 0) / wheel.length;
        const radius = Math.hypot(wheel[0].x - cx, wheel[0].y - cy);
        const points = [];
        for (let k = 0; k <= 120; k++) {
          const a = -Math.PI / 2 + (k / 120) * 4 * Math.PI;
          points.push({ x: cx + radius * 0.9 * Math.cos(a), y: cy + radius * 0.9 * Math.sin(a) });
        }
        await page.evaluate(() => { Module.lxFrameTimes = []; });
        await touchDrag(cdp, points, 1, 16);
        const frames = await page.evaluate(() => { const f = Module.lxFrameTimes; Module.lxFrameTimes = null; return f; });
        const med = median(frames), p95 = percentile(frames, 0.95);
        const step = cpuMs(option('--native-step')), draw = cpuMs(option('--native-draw'));
        const native = step !== null && draw !== null ? step + draw : null;
        if (native) console.log(`  native drag frame (CPU): update ${step.toFixed(4)} ms + OpenGL drawing ${draw.toFixed(4)} ms`);
        row('DownloadSize', `${mb(transferred || gz)} compressed`,
            { baseline: mb(decoded || raw), ratio: `${((transferred || gz) / (decoded || raw)).toFixed(2)}x`,
              target: '<= 8 MB compressed', verdict: (transferred || gz) <= 8e6 ? 'met' : 'MISSED' });
        row('EnterMainGrid', ms(enterMs));
        if (native) {
          row('DragFrame/median', ms(med), { baseline: `${native.toFixed(4)} ms`, ratio: `${(med / native).toFixed(2)}x`,
                                            target: '<= 2x native', verdict: med <= 2 * native ? 'met' : 'MISSED' });
        } else {
          row('DragFrame/median', ms(med), { target: '<= 2x native (no native figure given)' });
        }
        row('DragFrame/p95', ms(p95), native ? { baseline: `${native.toFixed(4)} ms`, ratio: `${(p95 / native).toFixed(2)}x` } : {});
        console.log(`  drag: ${frames.length} frames timed`);
        // The tab's memory on the game screen, beside a blank page's (the
        // browser's own cost of a tab and its GPU process) and the game's
        // wasm heap (what the game itself asked for).
        const game = await tabMemory(browser, before);
        const heap = await page.evaluate(() => Module.HEAPU8.length);
        await context.close();
        const beforeBlank = await processes(browser);
        const blankTab = await freshPage(browser);
        await blankTab.page.goto('about:blank');
        const blank = await tabMemory(browser, beforeBlank);
        await blankTab.context.close();
        console.log(`  tab memory on the game screen: ${game.kinds.join(', ')}; blank tab: ${blank.kinds.join(', ')}`);
        row('TabMemory/GameScreen', mb(game.pss), {
          baseline: mb(blank.pss), ratio: `${(game.pss / blank.pss).toFixed(2)}x`,
          target: `renderer + GPU process Pss <= 400 MB (wasm heap ${mb(heap)}); baseline: a blank tab`,
          verdict: game.pss <= 400e6 ? 'met' : 'MISSED' });
        continue;
      }
      await context.close();
    }
    await networkRows(browser, server.url);
    const firstMs = median(first);
    row('FirstHubFrame', ms(firstMs), { target: '<= 1500 ms', verdict: firstMs <= 1500 ? 'met' : 'MISSED' });
    console.log(`  first hub frame of each load: ${first.map((v) => v.toFixed(0)).join(', ')} ms`);
  } finally {
    await browser.close();
    server.stop();
  }
  const summary = process.env.LX_BENCH_SUMMARY;
  if (summary) fs.appendFileSync(summary, rows.map((r) => ['browser', ...r].join('\t')).join('\n') + '\n');
}

await main();
