#!/usr/bin/env node
// Figures of the browser build, each beside its baseline in the same run (min/median/max over repeats):
//  - download size of everything the page loads, raw and gzip-compressed;
//  - navigation to the first main-menu frame in headless Chromium, beside an empty SDL2 + WebGL 2 page built
//    and loaded the same way;
//  - busy-wave frame times in the browser (software WebGL) beside the native build under Mesa's software
//    OpenGL, both 1280x720.
//   web-bench.mjs [--repeats N] [--frames N] [--native PATH]
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, statSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';
import {findChromium, launchChromium} from '../../tests/web/browser.mjs';
import {startServer} from '../../scripts/web/serve.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const options = {repeats: 5, frames: 300, native: join(root, 'build/release/Apps/deadlanes'), parts: 'all'};
const args = process.argv.slice(2);
for (let i = 0; i < args.length; ++i) {
  if (args[i] === '--help') {
    console.log('usage: web-bench.mjs [--repeats N] [--frames N] [--native PATH] [--parts all|startup]');
    process.exit(0);
  }
  const key = args[i].replace(/^--/, '');
  if (!(key in options) || i + 1 >= args.length) {
    console.error(`web-bench: unknown or incomplete option ${args[i]}`);
    process.exit(2);
  }
  options[key] = key === 'native' || key === 'parts' ? args[++i] : Number(args[++i]);
}

const stats = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return {min: sorted[0], median: sorted[Math.floor(sorted.length / 2)], max: sorted[sorted.length - 1]};
};
const show = (s, digits = 0, unit = '') =>
  `min ${s.min.toFixed(digits)}${unit}, median ${s.median.toFixed(digits)}${unit}, max ${s.max.toFixed(digits)}${unit}`;

const chromium = findChromium();
if (!chromium) {
  console.error('web-bench: Chromium is missing');
  process.exit(1);
}

// Download size.
const site = join(root, 'build/web');
const files = ['index.html', 'page.js', 'deadlanes.js', 'deadlanes.wasm', 'deadlanes.data'];
let raw = 0;
let gzip = 0;
for (const file of files) {
  const bytes = readFileSync(join(site, file));
  const packed = gzipSync(bytes, {level: 9}).length;
  raw += bytes.length;
  gzip += packed;
  console.log(`  ${file}: ${(bytes.length / 1024).toFixed(0)} KiB raw, ${(packed / 1024).toFixed(0)} KiB gzip`);
}
console.log(`download: ${(raw / 1048576).toFixed(2)} MiB raw, ${(gzip / 1048576).toFixed(2)} MiB gzip (${files.length} files)`);

// Milliseconds from navigation to the first frame whose state says the main menu is on screen.
async function timeToMenu(folder) {
  const server = await startServer(folder, '127.0.0.1', 0);
  const profile = mkdtempSync(join(tmpdir(), 'deadlanes-bench-'));
  const browser = await launchChromium(chromium, profile);
  try {
    const page = await browser.newPage();
    await page.setViewport({width: 1280, height: 720});
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    return await page.evaluate(() => new Promise((done, fail) => {
      const giveUp = setTimeout(() => fail(new Error('no menu within 120 s')), 120000);
      const poll = () => {
        const state = window.appState && window.appState();
        if (state && state.screen === 'menu') {
          clearTimeout(giveUp);
          done([performance.now(), window.firstFrameAt]);
        } else {
          requestAnimationFrame(poll);
        }
      };
      poll();
    }));
  } finally {
    await browser.close();
    server.close();
    rmSync(profile, {recursive: true, force: true});
  }
}

const empty = join(root, 'build/web-build/empty-site');
statSync(join(empty, 'deadlanes.wasm'));
const gameTimes = [];
const gameFirstFrames = [];
const emptyTimes = [];
for (let i = 0; i < options.repeats; ++i) {
  emptyTimes.push((await timeToMenu(empty))[0]);
  const [menu, firstFrame] = await timeToMenu(site);
  gameTimes.push(menu);
  gameFirstFrames.push(firstFrame);
}
const ratios = gameTimes.map((t, i) => t / emptyTimes[i]);
console.log(`navigation to first menu frame: game ${show(stats(gameTimes), 0, ' ms')}`);
console.log(`navigation to the game's first frame (its splash screen): ${show(stats(gameFirstFrames), 0, ' ms')}`);
console.log(`navigation to first frame: empty SDL2 + WebGL 2 page ${show(stats(emptyTimes), 0, ' ms')}`);
console.log(`ratio game / empty page (same run, pairwise): ${show(stats(ratios), 2)}`);

if (options.parts === 'startup') process.exit(0);

// Busy wave, browser: the page's frame loop unthrottled, 1280x720 at 1 pixel per CSS pixel.
async function browserBusyWave() {
  const server = await startServer(site, '127.0.0.1', 0);
  const profile = mkdtempSync(join(tmpdir(), 'deadlanes-bench-'));
  const browser = await launchChromium(chromium, profile, ['--disable-gpu-vsync', '--disable-frame-rate-limit']);
  try {
    const page = await browser.newPage();
    await page.setViewport({width: 1280, height: 720});
    await page.goto(`http://127.0.0.1:${server.address().port}/?bench-wave=${options.frames}`);
    const deadline = Date.now() + 600000;
    for (;;) {
      const bench = await page.evaluate(() => window.appState && window.appState()?.bench);
      if (bench && (bench.phase === 'done' || bench.phase === 'failed')) return bench;
      if (Date.now() > deadline) throw new Error('busy wave did not finish');
      await new Promise((done) => setTimeout(done, 500));
    }
  } finally {
    await browser.close();
    server.close();
    rmSync(profile, {recursive: true, force: true});
  }
}

function nativeBusyWave() {
  const out = execFileSync('xvfb-run', ['-a', '-s', '-screen 0 1280x720x24', 'env', 'SDL_AUDIODRIVER=dummy',
    'LIBGL_ALWAYS_SOFTWARE=1', options.native, '--bench-wave', '--hidden', '--bench-frames', String(options.frames)],
  {encoding: 'utf8'});
  const match = /median ([\d.]+) ms/.exec(out);
  if (!match) throw new Error(`unexpected output: ${out}`);
  return Number(match[1]);
}

const browserMedians = [];
const browserWork = [];
const nativeMedians = [];
for (let i = 0; i < 3; ++i) {
  nativeMedians.push(nativeBusyWave());
  const bench = await browserBusyWave();
  if (bench.phase !== 'done') throw new Error('browser busy wave failed');
  browserMedians.push(bench.intervalMs.median);
  browserWork.push(bench.workMs.median);
}
console.log(`busy wave median frame time, browser (frame to frame): ${show(stats(browserMedians), 1, ' ms')}`);
console.log(`busy wave median frame time, browser (the frame's own work): ${show(stats(browserWork), 1, ' ms')}`);
console.log(`busy wave median frame time, native under Mesa: ${show(stats(nativeMedians), 1, ' ms')}`);
