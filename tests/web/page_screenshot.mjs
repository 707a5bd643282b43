// The page on a phone held upright, at the game's first location with the keypad, as README shows it:
//   node tests/web/page_screenshot.mjs OUT.png      (scripts/make-screenshots.sh runs it)
import { launchBrowser, pageDir, readyForKey, serve } from './helpers.mjs';

const out = process.argv[2];
if (!out) {
  console.error('usage: node page_screenshot.mjs OUT.png');
  process.exit(2);
}
const upright = { width: 390, height: 844 };
const cleanups = [];
const t = { after: (cleanup) => cleanups.push(cleanup) };  // what launchBrowser asks of a test
const { url, server } = await serve(pageDir);
try {
  const browser = await launchBrowser(t);
  const context = await browser.newContext({ viewport: upright, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.state === 'ready');
  await page.locator('#play').tap();
  // Past the logo and the title's tune: the title waits for a tap, and the first location for a number.
  await readyForKey(page);
  await page.locator('#screen').tap();
  await page.waitForFunction(() => window.velmirath.blocked && window.velmirath.endless);
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  await page.screenshot({ path: out });
} finally {
  for (const cleanup of cleanups.reverse()) await cleanup();
  server.kill();
}
