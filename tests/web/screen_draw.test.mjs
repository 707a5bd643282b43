// The page's screen redraws only what changed: after keys, a message and a new screen drawn box by box, it shows
// to the pixel what drawing it whole shows.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { launchBrowser, pageDir, readyForKey, serve, watchProblems } from './helpers.mjs';

// The screen canvas's size and a digest of its pixels, once the page has drawn its next frames.
function screenPixels(page) {
  return page.evaluate(async () => {
    await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', data));
    return { width: canvas.width, height: canvas.height,
      digest: Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join('') };
  });
}

test('the screen drawn change by change is the screen drawn whole', { timeout: 120_000 }, async (t) => {
  const { url, server } = await serve(pageDir);
  t.after(() => server.kill());
  const browser = await launchBrowser(t);
  const viewport = { width: 1024, height: 768 };
  const page = await browser.newPage({ viewport });
  const problems = watchProblems(page);
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.state === 'ready');
  await page.click('#play');
  await readyForKey(page);  // the title
  // The first screen, a digit typed and erased, the well's message over the menu, then a refused entry.
  for (const key of ['Shift', '7', 'Backspace', '2', 'Enter', 'Shift', '9', '9', 'Enter', '1']) {
    await readyForKey(page);
    await page.keyboard.press(key);
  }
  await readyForKey(page);
  const byChanges = await screenPixels(page);

  // Another size and back: the canvas is made anew and the frame drawn on it whole.
  await page.setViewportSize({ width: viewport.width - 40, height: viewport.height });
  const elsewhere = await screenPixels(page);
  assert.notEqual(elsewhere.width, byChanges.width, 'the screen took the other size');
  await page.setViewportSize(viewport);
  const whole = await screenPixels(page);
  assert.deepEqual(whole, byChanges, 'the pixels drawn by changes are those drawn whole');
  assert.deepEqual(problems, []);
});
