// The browser build's figures (./bench --web), in Debian's chromium
// (headless, software WebGL) as a phone, each from a fresh browser profile:
//   - what the page downloads: wasm, data, js (and the worker's js and the
//     page), gzip-compressed as the server sends them, and raw; target: at
//     most 8 MB compressed;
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

async function freshPage(browser) {
  const context = await browser.newContext({ ...phone, locale: 'ro-RO' });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  return { context, page, cdp };
}

async function main() {
  console.log('== browser (the web build in headless chromium, phone 412x915 @2.625)');
  // Downloads.
  let raw = 0, gz = 0;
  const parts = [];
  for (const name of ['lexiweave.wasm', 'lexiweave.data', 'lexiweave.js', 'lexiweave.worker.js', 'index.html']) {
    const file = path.join(site, name);
    const r = fs.statSync(file).size;
    const g = fs.existsSync(file + '.gz') ? fs.statSync(file + '.gz').size
                                          : zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
    raw += r; gz += g;
    parts.push(`${name.replace('lexiweave.', '')} ${mb(g)} / ${mb(r)}`);
  }
  console.log(`  downloads (gzip / raw): ${parts.join(', ')}`);

  const server = await startServer(site);
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: chromiumArgs });
  try {
    // What the browser actually fetched, compressed on the wire.
    const first = [];
    let transferred = 0, decoded = 0, enterMs = 0;
    for (let i = 0; i < 3; i++) {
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
        row('DownloadSize', `${mb(transferred || gz)} gzip`,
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
      }
      await context.close();
    }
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
