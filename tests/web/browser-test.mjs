#!/usr/bin/env node
// Plays the browser build (build/web) in headless Chromium with a phone's touch screen: the main menu shows
// without console errors, PLAY pressed by touch starts a session, a swipe changes the lane, a zombie is
// killed, a hidden page pauses, and after a game over and a reload the stored profile keeps the money and
// the high score; a save the browser's storage refuses is logged and told; a failed download and a browser
// without WebGL 2 get a message instead of a blank page.
// It reads the game through the page's read-only hook window.appState().
//   browser-test.mjs [--site DIR] [--screenshots DIR] [--chromium PATH]
import {existsSync, mkdirSync, mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {findChromium, launchChromium, PHONE_LANDSCAPE, PHONE_PORTRAIT, waitForState} from './browser.mjs';
import {startServer} from '../../scripts/web/serve.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const usage = 'usage: browser-test.mjs [--site DIR] [--screenshots DIR] [--chromium PATH]';

function parseArguments(args) {
  const options = {site: join(root, 'build/web'), screenshots: join(root, 'build/web-test'), chromium: ''};
  for (let i = 0; i < args.length; ++i) {
    const key = {'--site': 'site', '--screenshots': 'screenshots', '--chromium': 'chromium'}[args[i]];
    if (args[i] === '--help') {
      console.log(usage);
      process.exit(0);
    }
    if (!key || i + 1 >= args.length) {
      console.error(`browser-test: unknown or incomplete option ${args[i]}\n${usage}`);
      process.exit(2);
    }
    options[key] = resolve(args[++i]);
  }
  return options;
}

const results = [];
async function check(name, body) {
  const started = Date.now();
  try {
    await body();
    results.push({name, ok: true});
    console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    return true;
  } catch (error) {
    results.push({name, ok: false});
    console.log(`FAIL ${name}: ${error.message}`);
    return false;
  }
}

function expect(condition, message) {
  if (!condition) throw new Error(message);
}

const buttonsOf = (state, screen, keywords) =>
  (state.buttons || []).filter((b) => b.screen === screen && keywords.some((k) => b.caption.includes(k)));

async function tap(page, at) {
  await page.touchscreen.tap(at[0], at[1]);
}

async function swipe(page, from, to, steps = 6) {
  await page.touchscreen.touchStart(from[0], from[1]);
  for (let i = 1; i <= steps; ++i)
    await page.touchscreen.touchMove(from[0] + ((to[0] - from[0]) * i) / steps,
                                     from[1] + ((to[1] - from[1]) * i) / steps);
  await page.touchscreen.touchEnd();
}

// Presses the first button of `screen` whose caption has a keyword, by touch, until the screen changes.
async function pressOn(page, screen, keywords, timeout = 30000) {
  const state = await waitForState(page, (s) => buttonsOf(s, screen, keywords).length > 0, timeout,
                                   `a ${keywords.join('/')} button on the ${screen} screen`);
  await tap(page, buttonsOf(state, screen, keywords)[0].at);
  return state;
}

// Leaves whatever screens come after a game over (loot boxes, results) until the main menu is back.
async function backToMenu(page) {
  const deadline = Date.now() + 60000;
  for (;;) {
    const state = await page.evaluate(() => window.appState());
    if (state && state.screen === 'menu') return state;
    expect(Date.now() < deadline, `the main menu did not come back (screen ${state && state.screen})`);
    const next = state && ({
      'loot-box': ['close', 'ok', 'collect', 'continue', 'box', 'open'],
      'result': ['menu', 'home', 'continue', 'ok'],
      'tutorial': [''],
    })[state.screen];
    const buttons = next ? buttonsOf(state, state.screen, next) : [];
    if (buttons.length > 0) await tap(page, buttons[0].at);
    await new Promise((done) => setTimeout(done, 400));
  }
}

async function main() {
  const options = parseArguments(process.argv.slice(2));
  const chromium = options.chromium || findChromium();
  const missing = [];
  if (!chromium) missing.push('Chromium (Debian package chromium; or set CHROMIUM=/path/to/chromium)');
  if (!existsSync(join(options.site, 'index.html')) || !existsSync(join(options.site, 'deadlanes.wasm')))
    missing.push(`the web build in ${options.site} (make web, which needs emscripten: scripts/install-deps.sh)`);
  if (missing.length > 0) {
    console.error(`browser-test: cannot run, missing: ${missing.join('; ')}`);
    console.log('0 passed, 1 failed');
    process.exit(1);
  }
  mkdirSync(options.screenshots, {recursive: true});
  const server = await startServer(options.site, '127.0.0.1', 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = mkdtempSync(join(tmpdir(), 'deadlanes-chromium-'));
  const browser = await launchChromium(chromium, profile);
  const errors = [];
  const glMisuse = [];  // WebGL reports a call it refuses only as a warning
  try {
    const page = await browser.newPage();
    page.on('console', (message) => {
      if (message.type() === 'error') errors.push(message.text());
      if (/WebGL: [A-Z_]+:/.test(message.text())) glMisuse.push(message.text());
    });
    page.on('pageerror', (error) => errors.push(error.message));
    await page.emulate(PHONE_PORTRAIT);

    let session = {};
    const menuShown = await check('main menu appears without console errors or refused WebGL calls', async () => {
      await page.goto(url);
      await waitForState(page, (s) => s.screen === 'menu' && buttonsOf(s, 'menu', ['play', 'start']).length > 0,
                         90000, 'the main menu');
      expect(errors.length === 0, `console errors: ${errors.join(' | ')}`);
      expect(glMisuse.length === 0, `WebGL refused calls: ${[...new Set(glMisuse)].join(' | ')}`);
      await page.screenshot({path: join(options.screenshots, 'web-phone-portrait.png')});
    });
    if (menuShown) {
      const before = await page.evaluate(() => window.appState());
      session.moneyBefore = before.money;
      await check('PLAY pressed by touch starts a session', async () => {
        await pressOn(page, 'menu', ['play', 'start']);
        await waitForState(page, (s) => s.screens.includes('game') && s.wave >= 1, 60000, 'a started session');
      });
      await check('a touch swipe changes the lane', async () => {
        const state = await waitForState(page, (s) => s.swipeArea && s.lane !== undefined, 30000, 'the swipe area');
        const area = state.swipeArea;
        const y = Math.round((area.top + area.bottom) / 2);
        const middle = Math.round((area.left + area.right) / 2);
        const width = area.right - area.left;
        // Towards the middle from an outer lane; from the middle either way does.
        const direction = state.lane === 0 ? 1 : -1;
        await swipe(page, [middle, y], [Math.round(middle + direction * width * 0.3), y]);
        await waitForState(page, (s) => s.lane !== undefined && s.lane !== state.lane, 15000,
                           `another lane than ${state.lane} after a swipe`);
      });
      await check('a zombie is killed', async () => {
        // The street's seed comes from the clock: a hero left standing in one lane may fall before a zombie
        // comes down it. Such a session is played again from the menu.
        const over = (s) => s.screen === 'result' || s.screen === 'loot-box';
        let state = await waitForState(page, (s) => s.score > 0 || over(s), 120000, 'a score above 0');
        for (let replay = 0; replay < 2 && state.score === 0; ++replay) {
          await backToMenu(page);
          await pressOn(page, 'menu', ['play', 'start']);
          await waitForState(page, (s) => s.screens.includes('game') && s.wave >= 1, 60000, 'a started session');
          state = await waitForState(page, (s) => s.score > 0 || over(s), 120000, 'a score above 0');
        }
        expect(state.score > 0, `sessions ended without a kill; last state ${JSON.stringify(state)}`);
        session.score = state.score;
        if (!over(state)) await page.screenshot({path: join(options.screenshots, 'web-phone-portrait-play.png')});
      });
      await check('a hidden page pauses the session', async () => {
        const other = await browser.newPage();
        await other.bringToFront();
        await new Promise((done) => setTimeout(done, 1000));
        const hidden = await page.evaluate(() => document.visibilityState);
        await page.bringToFront();
        await other.close();
        expect(hidden === 'hidden', `the page stayed ${hidden} behind another tab`);
        await waitForState(page, (s) => s.screen === 'pause', 15000, 'the pause screen');
      });
      await check('after a game over and a reload the profile keeps money and high score', async () => {
        const state = await page.evaluate(() => window.appState());
        if (state.screen !== 'pause') await pressOn(page, 'game', ['pause']);
        await pressOn(page, 'pause', ['menu', 'exit', 'quit', 'home']);
        const menu = await backToMenu(page);
        expect(menu.highScore >= session.score, `high score ${menu.highScore} below the session's ${session.score}`);
        expect(menu.money > session.moneyBefore, `money ${menu.money} not above ${session.moneyBefore}`);
        await page.reload();
        const reloaded = await waitForState(page, (s) => s.screen === 'menu', 90000, 'the main menu after the reload');
        expect(reloaded.money === menu.money && reloaded.highScore === menu.highScore,
               `after the reload money ${reloaded.money} and high score ${reloaded.highScore}, ` +
               `before it ${menu.money} and ${menu.highScore}`);
        expect(errors.length === 0, `console errors: ${errors.join(' | ')}`);
      });
      await check('landscape phone shows the menu filling the screen', async () => {
        await page.emulate(PHONE_LANDSCAPE);
        const size = await waitForState(page, (s) => s.screen === 'menu', 30000, 'the menu in landscape');
        // The page sizes the canvas's buffer on its next frame after the turn, which a loaded machine may
        // not have drawn yet.
        const readCanvas = () => page.evaluate(() => {
          const c = document.getElementById('canvas');
          return {width: c.width, height: c.height, css: [c.clientWidth, c.clientHeight]};
        });
        let canvas = await readCanvas();
        for (const deadline = Date.now() + 30000; Date.now() < deadline;) {
          if (canvas.width === 2 * canvas.css[0] && canvas.height === 2 * canvas.css[1]) break;
          await new Promise((done) => setTimeout(done, 200));
          canvas = await readCanvas();
        }
        expect(canvas.css[0] === PHONE_LANDSCAPE.viewport.width && canvas.css[1] === PHONE_LANDSCAPE.viewport.height,
               `canvas is ${canvas.css} CSS pixels`);
        // Drawn at 2x of its CSS size, not at the screen's 3x.
        expect(canvas.width === 2 * canvas.css[0] && canvas.height === 2 * canvas.css[1],
               `canvas buffer ${canvas.width}x${canvas.height} for ${canvas.css}`);
        await new Promise((done) => setTimeout(done, 1500));
        await page.screenshot({path: join(options.screenshots, 'web-phone-landscape.png')});
        void size;
      });
      await check('a save the browser\'s storage refuses is logged and told on screen', async () => {
        // The browser's storage refuses every write from now on, as a full disk or quota would.
        await page.evaluate(() => {
          IDBObjectStore.prototype.put = function () {
            throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
          };
        });
        const logged = errors.length;
        await pressOn(page, 'menu', ['play', 'start']);
        await waitForState(page, (s) => s.screens.includes('game') && s.wave >= 1, 60000, 'a started session');
        await pressOn(page, 'game', ['pause']);
        await pressOn(page, 'pause', ['menu', 'exit', 'quit', 'home']);
        const told = await waitForState(page, (s) => s.saveNotice === 'Progress could not be saved', 30000,
                                        'the save notice after a game over');
        expect(['result', 'loot-box'].includes(told.screen), `the notice came on the ${told.screen} screen`);
        const refusal = errors.slice(logged).find((text) => /Saving failed: .*quota/i.test(text));
        expect(refusal, `no logged refusal; console errors: ${errors.slice(logged).join(' | ')}`);
        const notice = await page.evaluate(() => {
          const element = document.getElementById('notice');
          return element.hidden ? '' : element.textContent;
        });
        expect(/Progress could not be saved/.test(notice), `the page's notice says "${notice}"`);
        await backToMenu(page);
      });
    }
    await check('a module that fails to download gives a message, not a blank page', async () => {
      const page = await browser.newPage();
      await page.setRequestInterception(true);
      page.on('request', (request) =>
        request.url().endsWith('.wasm') ? request.abort() : request.continue());
      await page.goto(url);
      await page.waitForFunction(() => /could not be loaded/.test(document.getElementById('status').textContent),
                                 {timeout: 30000});
      await page.close();
    });
    await check('a browser without WebGL 2 gets a message', async () => {
      const bare = mkdtempSync(join(tmpdir(), 'deadlanes-chromium-'));
      const noWebGl = await launchChromium(chromium, bare, ['--disable-3d-apis']);
      try {
        const page = await noWebGl.newPage();
        await page.goto(url);
        const said = await page.waitForFunction(() => /WebGL 2/.test(document.getElementById('status').textContent),
                                                {timeout: 30000}).then(() => true, () => false);
        const text = await page.evaluate(() => document.getElementById('status').textContent);
        expect(said, `the page says "${text}"`);
      } finally {
        await noWebGl.close();
        rmSync(bare, {recursive: true, force: true});
      }
    });
  } finally {
    await browser.close();
    server.close();
    rmSync(profile, {recursive: true, force: true});
  }
  const failed = results.filter((r) => !r.ok).length;
  console.log(`${results.length - failed} passed, ${failed} failed`);
  process.exit(failed === 0 && results.length > 0 ? 0 : 1);
}

await main();
