#!/usr/bin/env node
// Figures of the browser build, each beside its baseline in the same run (min/median/max over repeats):
//  - download size of everything the page loads, raw and gzip-compressed;
//  - navigation to the first main-menu frame in headless Chromium, beside an empty SDL2 + WebGL 2 page built
//    and loaded the same way (and beside an earlier build's site, --before DIR, when given), with the page's
//    own marks of where the time went;
//  - busy-wave frame times in the browser (software WebGL) beside the native build under Mesa's software
//    OpenGL, both 1280x720.
//   web-bench.mjs [--repeats N] [--frames N] [--native PATH] [--parts all|startup|wave] [--before DIR]
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, statSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';
import {findChromium, launchChromium} from '../../tests/web/browser.mjs';
import {startServer} from '../../scripts/web/serve.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const options = {repeats: 5, frames: 300, native: join(root, 'build/release/Apps/deadlanes'), parts: 'all',
  before: ''};
const TEXT_OPTIONS = ['native', 'parts', 'before'];
const args = process.argv.slice(2);
for (let i = 0; i < args.length; ++i) {
  if (args[i] === '--help') {
    console.log('usage: web-bench.mjs [--repeats N] [--frames N] [--native PATH] [--parts all|startup|wave] [--before DIR]');
    process.exit(0);
  }
  const key = args[i].replace(/^--/, '');
  if (!(key in options) || i + 1 >= args.length) {
    console.error(`web-bench: unknown or incomplete option ${args[i]}`);
    process.exit(2);
  }
  options[key] = TEXT_OPTIONS.includes(key) ? args[++i] : Number(args[++i]);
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

// Milliseconds from navigation to the first frame whose state says the main menu is on screen, to the first
// frame, and to each of the page's marks.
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
          const marks = Object.fromEntries(performance.getEntriesByType('mark').map((m) => [m.name, m.startTime]));
          done({menu: performance.now(), firstFrame: window.firstFrameAt, marks});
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

const sites = [['game', site]];
if (options.before) sites.push(['before', resolve(options.before)]);
if (options.parts !== 'wave') {
  const empty = join(root, 'build/web-build/empty-site');
  statSync(join(empty, 'deadlanes.wasm'));
  const runs = Object.fromEntries(sites.map(([name]) => [name, []]));
  const emptyTimes = [];
  for (let i = 0; i < options.repeats; ++i) {
    emptyTimes.push((await timeToMenu(empty)).menu);
    for (const [name, folder] of sites) runs[name].push(await timeToMenu(folder));
  }
  const SPLASH_MS = 3300;  // the splash's designed fade in, hold and fade out
  for (const [name] of sites) {
    const times = runs[name].map((r) => r.menu);
    console.log(`navigation to first menu frame: ${name} ${show(stats(times), 0, ' ms')}`);
    console.log(`  less the splash's designed 3.3 s: ${show(stats(times.map((t) => t - SPLASH_MS)), 0, ' ms')}`);
    console.log(`  to its first frame (the splash): ${show(stats(runs[name].map((r) => r.firstFrame)), 0, ' ms')}`);
    const markNames = [...new Set(runs[name].flatMap((r) => Object.keys(r.marks)))];
    for (const mark of markNames) {
      const at = runs[name].map((r) => r.marks[mark]).filter((t) => t !== undefined);
      console.log(`  page mark ${mark}: ${show(stats(at), 0, ' ms')}`);
    }
    const ratio = (values) => show(stats(values.map((t, i) => t / emptyTimes[i])), 2);
    console.log(`  ratio to the empty page (same run, pairwise): ${ratio(times)}`);
    console.log(`  the same less the splash: ${ratio(times.map((t) => t - SPLASH_MS))}`);
    console.log(`  the same to its first frame: ${ratio(runs[name].map((r) => r.firstFrame))}`);
  }
  console.log(`navigation to first frame: empty SDL2 + WebGL 2 page ${show(stats(emptyTimes), 0, ' ms')}`);
}

if (options.parts === 'startup') process.exit(0);

// Busy wave, browser: the page's frame loop unthrottled, 1280x720 at 1 pixel per CSS pixel.
async function browserBusyWave(folder) {
  const server = await startServer(folder, '127.0.0.1', 0);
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

const browserMedians = Object.fromEntries(sites.map(([name]) => [name, []]));
const browserWork = Object.fromEntries(sites.map(([name]) => [name, []]));
const nativeMedians = [];
for (let i = 0; i < 3; ++i) {
  nativeMedians.push(nativeBusyWave());
  for (const [name, folder] of sites) {
    const bench = await browserBusyWave(folder);
    if (bench.phase !== 'done') throw new Error(`browser busy wave failed (${name})`);
    browserMedians[name].push(bench.intervalMs.median);
    browserWork[name].push(bench.workMs.median);
  }
}
for (const [name] of sites) {
  console.log(`busy wave median frame time, browser, ${name} (frame to frame): ${show(stats(browserMedians[name]), 1, ' ms')}`);
  console.log(`busy wave median frame time, browser, ${name} (the frame's own work): ${show(stats(browserWork[name]), 1, ' ms')}`);
}
console.log(`busy wave median frame time, native under Mesa: ${show(stats(nativeMedians), 1, ' ms')}`);
