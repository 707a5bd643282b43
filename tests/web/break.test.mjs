// Ctrl+C in an entry breaks the game off: the screen's text reads the game's own lines for it, and the page says in
// a player's words what happened, where the exit status stays for embedding pages.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  gameEnded, keepTrace, launchBrowser, pageDir, playSteps, runReplay, screenTextChecker, serve, traceLine,
  watchProblems,
} from './helpers.mjs';

const script = 'wait 3.1\nwait 11\nkeys Shift\ntype 1\nkeys Ctrl+C\nkeys Space\n';

test('Ctrl+C breaks the game off, and the page says so', { timeout: 120_000 }, async (t) => {
  const reference = runReplay(t, script, { status: 1 });
  assert.ok(reference.trace.includes('break'), 'the replay breaks off');
  const { url, server } = await serve(pageDir);
  t.after(() => server.kill());
  const browser = await launchBrowser(t);
  const page = await browser.newPage();
  const problems = watchProblems(page);
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.state === 'ready');
  const defaultLabel = await page.locator('#screen').getAttribute('aria-label');
  await keepTrace(page);
  await page.click('#play');

  const screenText = screenTextChecker(page, reference.trace, defaultLabel);
  await playSteps(page, reference.steps, {
    press: (key) => page.keyboard.press(key),
    atStop: (step) => screenText.check(`before ${step.key}`),
  });
  const end = await gameEnded(page);
  assert.equal(end.status, '1');
  assert.deepEqual(end.trace.map(traceLine), reference.trace, 'the page breaks off as the replay does');
  const said = await page.locator('#message').textContent();
  assert.match(said, /broke off/);
  assert.doesNotMatch(said, /status|\d/, 'the player reads no exit status');
  assert.deepEqual(problems, []);
});
