// Every main screen in every shape of screen players hold, in the browser:
// three phones upright (360×800, 412×915, 375×667), one on its side
// (915×412), a tablet (768×1024) and a desktop window (1280×800), with the
// device speaking Romanian, English and Spanish. Each screen is reached by
// touch as a player reaches it, photographed into --out/shapes/, and checked
// the way `--check-layout` checks a windowless frame: the game's own layout
// checks (controls and texts on the screen, clear of each other, big enough
// to touch and to read) and, on the picture, that the canvas covers the
// page and no edge of it is left in the colour the screen is cleared to.
//
//   node tests/web/shapes-test.mjs [--site DIR] [--out DIR]
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { chromium } from 'playwright-core';
import {
  chromiumArgs, out, root, site, startServer, tapText, waitForFirstFrame, waitForText,
} from './browser-test.mjs';

const shapes = [
  { width: 360, height: 800, scale: 3, mobile: true },
  { width: 412, height: 915, scale: 2.625, mobile: true },
  { width: 375, height: 667, scale: 2, mobile: true },
  { width: 915, height: 412, scale: 2.625, mobile: true },
  { width: 768, height: 1024, scale: 2, mobile: true },
  { width: 1280, height: 800, scale: 1, mobile: false },
];
const languages = [['ro', 'ro-RO'], ['en', 'en-US'], ['es', 'es-ES']];

const captions = (book, lang) => JSON.parse(fs.readFileSync(path.join(root, 'content', book, lang, 'captions.json'), 'utf8'));
const word = captions('word', 'ro');

// The screens, each a path of taps from a fresh page; the word game speaks
// Romanian whatever the device does, so its screens are visited once.
function screens(lang) {
  const hub = captions('hub', lang), quiz = captions('quiz', lang);
  const toWords = async (p) => { await tapText(p.page, p.cdp, (t) => t.text === hub.wordTitle, 'the word game on the hub'); };
  const toQuiz = async (p) => { await tapText(p.page, p.cdp, (t) => t.text === hub.quizTitle, 'the quiz on the hub'); };
  const list = [
    ['hub', async (p) => { await waitForText(p.page, (t) => t.text === hub.wordTitle, 'the hub'); }],
    ['quiz-menu', async (p) => { await toQuiz(p); await waitForText(p.page, (t) => t.text === quiz.play, 'the quiz menu'); }],
    ['quiz-start', async (p) => {
      await toQuiz(p);
      await tapText(p.page, p.cdp, (t) => t.text === quiz.play, 'the quiz\'s play button');
      await waitForText(p.page, (t) => t.text === quiz.start, 'the quiz\'s start panel');
    }],
    ['quiz-question', async (p) => {
      await toQuiz(p);
      await tapText(p.page, p.cdp, (t) => t.text === quiz.play, 'the quiz\'s play button');
      await tapText(p.page, p.cdp, (t) => t.text === quiz.start, 'the quiz\'s start button');
      await waitForText(p.page, (t) => t.name === 'Question' || /\?$/.test(t.text), 'a question', 20000);
      await p.page.waitForTimeout(1500);  // the answers come in
    }],
  ];
  if (lang !== 'ro') return list;
  return list.concat([
    ['word-home', async (p) => { await toWords(p); await waitForText(p.page, (t) => t.text === word['home.play'], 'the word home'); }],
    ['word-packs', async (p) => {
      await toWords(p);
      await tapText(p.page, p.cdp, (t) => t.text === word['home.packs'], 'the word home\'s level list button');
      await p.page.waitForTimeout(800);
    }],
    ['word-game', async (p) => {
      await toWords(p);
      await tapText(p.page, p.cdp, (t) => t.text === word['home.play'], 'the play button of level 1');
      await waitForText(p.page, (t) => t.text === 'NIVEL 1', 'level 1 in play');
      await p.page.waitForTimeout(2500);  // the board and the first-level hand settle
    }],
  ]);
}

// An 8-bit RGB or RGBA PNG, as the browser's screenshots are, decoded to
// { width, height, channels, pixels }.
function decodePng(buffer) {
  let pos = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (pos < buffer.length) {
    const length = buffer.readUInt32BE(pos), type = buffer.toString('ascii', pos + 4, pos + 8);
    const body = buffer.subarray(pos + 8, pos + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0); height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0 || ![2, 6].includes(body[9])) throw new Error('unexpected PNG format');
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === 'IDAT') data.push(body);
    pos += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels, pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? pixels[y * stride + x - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      const predictor = [0, a, b, (a + b) >> 1,
        (() => { const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
          return pa <= pb && pa <= pc ? a : pb <= pc ? b : c; })()][filter];
      pixels[y * stride + x] = (line[x] + predictor) & 0xff;
    }
  }
  return { width, height, channels, pixels };
}

// The edges of the picture left entirely in the clear colour.
function edgeBars(png, clear) {
  const isClear = (x, y) => {
    const i = (y * png.width + x) * png.channels;
    return [0, 1, 2].every((k) => Math.abs(png.pixels[i + k] - clear[k]) <= 2);
  };
  const row = (y) => { for (let x = 0; x < png.width; ++x) if (!isClear(x, y)) return false; return true; };
  const column = (x) => { for (let y = 0; y < png.height; ++y) if (!isClear(x, y)) return false; return true; };
  const bars = [];
  if (row(0)) bars.push('the top row is a bar of the clear colour');
  if (row(png.height - 1)) bars.push('the bottom row is a bar of the clear colour');
  if (column(0)) bars.push('the left column is a bar of the clear colour');
  if (column(png.width - 1)) bars.push('the right column is a bar of the clear colour');
  return bars;
}

async function check(page, name) {
  const file = path.join(out, 'shapes', `${name}.png`);
  const picture = await page.screenshot({ path: file });
  const report = await page.evaluate(() => {
    const r = JSON.parse(UTF8ToString(Module._lx_layout_problems()));
    const c = document.getElementById('canvas').getBoundingClientRect();
    r.covers = c.left <= 0.5 && c.top <= 0.5 && c.right >= innerWidth - 0.5 && c.bottom >= innerHeight - 0.5;
    return r;
  });
  const problems = report.problems.concat(edgeBars(decodePng(picture), report.clear));
  if (!report.covers) problems.push('the canvas does not cover the page');
  return problems;
}

async function main() {
  fs.mkdirSync(path.join(out, 'shapes'), { recursive: true });
  const server = await startServer(site);
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: chromiumArgs });
  const failures = [];
  let seen = 0;
  try {
    // The three languages of a shape side by side, each in a context of its own.
    for (const shape of shapes) {
      await Promise.all(languages.map(async ([lang, locale]) => {
        const context = await browser.newContext({
          viewport: { width: shape.width, height: shape.height }, deviceScaleFactor: shape.scale,
          hasTouch: true, isMobile: shape.mobile, locale,
        });
        try {
          for (const [screen, reach] of screens(lang)) {
            const name = `${screen}-${lang}-${shape.width}x${shape.height}`;
            const page = await context.newPage();
            const errors = [];
            page.on('pageerror', (e) => errors.push(e.message));
            try {
              await page.goto(server.url + '?ads=never');
              await waitForFirstFrame(page);
              const cdp = await context.newCDPSession(page);
              await reach({ page, cdp });
              const problems = (await check(page, name)).concat(errors.map((e) => `page error: ${e}`));
              ++seen;
              if (problems.length) failures.push(`${name}:\n  ${problems.join('\n  ')}`);
            } catch (e) {
              failures.push(`${name}: ${e.message}`);
              await page.screenshot({ path: path.join(out, 'shapes', `${name}-failed.png`) }).catch(() => {});
            } finally {
              await page.close();
            }
          }
        } finally {
          await context.close();
        }
      }));
    }
  } finally {
    await browser.close();
    server.stop();
  }
  failures.sort();
  if (failures.length) {
    console.error(`Shapes test failed on ${failures.length} of the screens:\n${failures.join('\n')}`);
    process.exitCode = 1;
  } else {
    console.log(`Shapes test passed: ${seen} screens in ${shapes.length} shapes, pictures in ${path.join(out, 'shapes')}`);
  }
}

await main();
