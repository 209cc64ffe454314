// Headless Chromium for the browser test and the web benchmarks: Debian's chromium with its software WebGL 2,
// driven through puppeteer-core (which downloads no browser).
import {existsSync} from 'node:fs';
import {execFileSync} from 'node:child_process';
import puppeteer from 'puppeteer-core';

export const PHONE_PORTRAIT = {
  viewport: {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
  userAgent: 'Mozilla/5.0 (Linux; Android 14) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36',
};
export const PHONE_LANDSCAPE = {
  viewport: {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true},
  userAgent: PHONE_PORTRAIT.userAgent,
};

// CHROMIUM, else chromium on PATH, else Debian's path; '' when there is none.
export function findChromium() {
  if (process.env.CHROMIUM) return existsSync(process.env.CHROMIUM) ? process.env.CHROMIUM : '';
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], {encoding: 'utf8'}).trim();
    } catch {
      // not on PATH
    }
  }
  return existsSync('/usr/bin/chromium') ? '/usr/bin/chromium' : '';
}

export function launchChromium(executablePath, userDataDir, extraArgs = []) {
  const args = [
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
    '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-quic', '--autoplay-policy=no-user-gesture-required', ...extraArgs,
  ];
  // Chromium refuses to start as root with its sandbox.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({executablePath, userDataDir, headless: true, args, protocolTimeout: 180000});
}

// Polls the page's state hook until `accept(state)`; returns that state, or throws naming `what`.
export async function waitForState(page, accept, timeout, what) {
  const deadline = Date.now() + timeout;
  let last = null;
  while (Date.now() < deadline) {
    last = await page.evaluate(() => (window.appState ? window.appState() : null)).catch(() => null);
    if (last && accept(last)) return last;
    await new Promise((done) => setTimeout(done, 200));
  }
  const overlay = await page.evaluate(() => {
    const shown = !document.getElementById('overlay')?.hidden;
    return shown ? document.getElementById('status')?.textContent : '';
  }).catch(() => '');
  throw new Error(`timed out waiting for ${what}; last state ${JSON.stringify(last && {
    screen: last.screen, screens: last.screens, wave: last.wave, lane: last.lane, score: last.score,
    money: last.money, highScore: last.highScore})}${overlay ? `; page says "${overlay}"` : ''}`);
}
