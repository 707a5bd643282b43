// Plays the whole game on a phone, held upright and turned, with taps on the screen and the keypad alone: the
// screen stays 4:3 and clear of the keypad, the page never scrolls, and the screen's text follows the game.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

import {
  assertLayout, assertScreenShows, gameEnded, keepTrace, launchBrowser, pageDir, playSteps, playthrough, readLayout,
  readScreenText, runReplay, screenTextChecker, serve, traceLine, traceNames, watchProblems,
} from './helpers.mjs';

const upright = { width: 390, height: 844 };
const turned = { width: 844, height: 390 };
const keypadNames = ['1', '2', '3', '4', '5', '6', '7', '8', '9', 'Backspace', '0', 'Enter'];
const smallestKeyPx = 48;
const tuneTicks = 5940;  // the title tune's length, in ticks of 2048/1193182 s
const tuneMs = (tuneTicks * 2048 * 1000) / 1193182;
const tuneSlackMs = 1000;  // what a busy machine may add to the tune's end, never to be taken from it
const entryKind = traceNames.indexOf('entry');

// The keypad has digits, Backspace and Enter: the playthrough's entry of letters becomes an entry of digits too
// large for a number ("5678", Backspace, "90": 56790 overflows), which uses every digit and Backspace.
function phoneScript(text) {
  const letters = /^type abc$/m;
  assert.match(text, letters, 'the playthrough has its entry of letters');
  return text.replace(letters, 'type 5678\nkeys Backspace\ntype 90');
}

function assertKeypad(layout, where) {
  assert.ok(layout.keypad !== null, `${where}: the keypad shows`);
  for (const key of layout.keys) {
    assert.ok(key.width >= smallestKeyPx && key.height >= smallestKeyPx,
      `${where}: a keypad button of ${key.width} x ${key.height} is too small for a finger`);
    assert.ok(['manipulation', 'none'].includes(key.touchAction), `${where}: a double tap on the keypad zooms`);
  }
}

// The time from the tune's start (the title's last line scrolled) to its end, in the page's own clock.
function tuneDurationMs(trace) {
  const start = trace.findIndex((event) => traceNames[event.kind] === 'scroll');
  const end = trace.findIndex((event) => traceNames[event.kind] === 'tune-end');
  assert.ok(start >= 0 && end > start, 'the title tune played');
  return trace[end].ms - trace[start].ms;
}

for (const [held, first, second, sound] of [['upright', upright, turned, false], ['turned', turned, upright, true]]) {
  test(`a phone held ${held} plays the whole game with taps and the keypad alone, sound ${sound ? 'on' : 'off'}`,
    { timeout: 300_000 }, async (t) => {
      const reference = runReplay(t, phoneScript(readFileSync(playthrough, 'utf8')));
      const { url, server } = await serve(pageDir);
      t.after(() => server.kill());
      const browser = await launchBrowser(t);
      const context = await browser.newContext({ viewport: first, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
      const page = await context.newPage();
      const problems = watchProblems(page);

      await page.goto(url);
      await page.waitForFunction(() => document.body.dataset.state === 'ready');
      const keypad = page.getByRole('group', { name: 'Number keys' });
      assert.deepEqual(await keypad.getByRole('button').evaluateAll((buttons) => buttons.map((b) => b.dataset.key)),
        keypadNames, 'the keypad has the ten digits, Backspace and Enter');
      for (const name of keypadNames) {
        assert.equal(await keypad.getByRole('button', { name, exact: true }).count(), 1, `a keypad button named ${name}`);
      }
      assert.equal(await page.getByRole('button', { name: 'Keypad' }).getAttribute('aria-pressed'), 'true');
      const soundButton = page.getByRole('button', { name: 'Sound', exact: true });
      if (!sound) await soundButton.tap();
      assert.equal(await soundButton.getAttribute('aria-pressed'), String(sound));
      const defaultLabel = await page.locator('#screen').getAttribute('aria-label');

      await keepTrace(page);
      await page.locator('#play').tap();
      assert.equal(await page.evaluate(() => document.body.dataset.state), 'playing');

      const press = (key) => {
        if (key === 'Shift') return page.locator('#screen').tap();
        assert.ok(keypadNames.includes(key), `the keypad has no ${key}`);
        return keypad.getByRole('button', { name: key, exact: true }).tap();
      };
      const keySteps = reference.steps.filter((step) => step.key !== undefined);
      const turnAt = new Map([[keySteps[Math.floor(keySteps.length / 3)], second],
        [keySteps[Math.floor((2 * keySteps.length) / 3)], first]]);

      const screenText = screenTextChecker(page, reference.trace, defaultLabel);
      let typed = null;  // the entry as the page showed it before Enter, and where the trace then stood
      await playSteps(page, reference.steps, {
        press,
        atStop: async (step) => {
          const where = step.snap ?? `before ${step.key}`;
          if (turnAt.has(step)) {
            await page.setViewportSize(turnAt.get(step));
            await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
          }
          const layout = await readLayout(page);
          assertLayout(layout, where, { spansViewport: true });
          assertKeypad(layout, where);
          await screenText.check(where);
          assert.equal(await page.evaluate(() => document.activeElement?.id), 'screen',
            `${where}: the keyboard's focus stays on the screen, and no text field calls up the system's keyboard`);
          const shown = await readScreenText(page);
          if (typed !== null) {
            const trace = await page.evaluate(() => window.velmirath.trace);
            const entry = trace.slice(typed.traced).find((event) => event.kind === entryKind);
            assert.equal(entry?.text, typed.entry, `${where}: the entry as shown is the entry the game read`);
            typed = null;
          }
          if (step.key === 'Enter') typed = { entry: shown.entry, traced: shown.traced };
        },
        atSnap: (step) => assertScreenShows(page, step.snap, reference.snapshot(step.snap)),
      });
      assert.deepEqual(screenText.unseen(), [], 'the screen text was checked on every screen with text');

      const end = await gameEnded(page);
      assert.equal(end.status, '0');
      assert.deepEqual(end.trace.map(traceLine), reference.trace, 'taps and the keypad play the game as keys do');
      const tune = tuneDurationMs(end.trace);
      assert.ok(tune >= tuneMs - 1 && tune <= tuneMs + tuneSlackMs,
        `the tune takes its ${tuneTicks} ticks (${tuneMs.toFixed(0)} ms) with the sound ${sound ? 'on' : 'off'}: ` +
        `${tune.toFixed(0)} ms`);
      const facts = await page.evaluate(() => window.velmirath);
      assert.equal(facts.soundOn, sound, 'the speaker plays as the Sound button says');
      assert.deepEqual(problems, []);
    });
}
