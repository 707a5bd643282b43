// Gamepads on the page, through a scripted navigator.getGamepads(): the keys its buttons become, a pad alone
// playing the whole game against the replay of the keys it stands for, and no polling at all without a pad.
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import {
  assertScreenShows, gameEnded, keepTrace, launchBrowser, pageDir, playSteps, playthrough, replay, runReplay, serve,
  traceLine, watchProblems,
} from './helpers.mjs';

// Stands in for the browser's pad list before the page's scripts run: pads are plugged in and out, their buttons
// pressed and the stick pushed by the test, each change held for two frames so that the page's polling sees it.
function scriptedPads() {
  const pads = [null, null, null, null];
  const counts = { getGamepads: 0 };
  const blank = (index) => ({
    index, id: `test pad ${index}`, connected: true, mapping: 'standard', timestamp: 0, axes: [0, 0, 0, 0],
    buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
  });
  Object.defineProperty(Navigator.prototype, 'getGamepads', {
    configurable: true,
    value() {
      counts.getGamepads += 1;
      return [...pads];
    },
  });
  const frames = (n) => new Promise((resolve) => {
    const next = (left) => (left === 0 ? resolve() : requestAnimationFrame(() => next(left - 1)));
    next(n);
  });
  const announce = (type, pad) => {
    const event = new Event(type);
    Object.defineProperty(event, 'gamepad', { value: pad });
    window.dispatchEvent(event);
  };
  window.testPads = {
    counts,
    connect(index) {
      pads[index] = blank(index);
      announce('gamepadconnected', pads[index]);
    },
    disconnect(index) {
      const pad = pads[index];
      pad.connected = false;
      pads[index] = null;
      announce('gamepaddisconnected', pad);
    },
    async press(index, button) {
      Object.assign(pads[index].buttons[button], { pressed: true, value: 1 });
      await frames(2);
      Object.assign(pads[index].buttons[button], { pressed: false, value: 0 });
      await frames(2);
    },
    async stick(index, y) {
      pads[index].axes[1] = y;
      await frames(2);
      pads[index].axes[1] = 0;
      await frames(2);
    },
    frames,
  };
}

// The standard mapping's buttons by the names the steps use.
const buttons = { a: 0, b: 1, x: 2, y: 3, 'left-shoulder': 4, back: 8, start: 9, up: 12, down: 13, 'dpad-right': 15 };

test('pad buttons type what a keyboard player would, in an entry and outside it', { timeout: 60_000 }, async (t) => {
  const { url, server } = await serve(pageDir);
  t.after(() => server.kill());
  const browser = await launchBrowser(t);
  const page = await browser.newPage();
  await page.addInitScript(scriptedPads);
  // A page of the game's origin with nothing of its own, so that the pad's module is alone in it.
  await page.route('**/pads.html', (route) => route.fulfill({
    contentType: 'text/html', body: '<!doctype html><p id="note" hidden></p>',
  }));
  await page.goto(`${url}pads.html`);

  // Steps as in the window's table: a control, open / shut the entry, key:C typed on the keyboard. Keys are
  // written as one character each: a digit as itself, < Backspace, # Enter, x Esc, - a key that types nothing.
  const cases = [
    ['down types 1, then each press replaces it with the next', 'open down down down', '1<2<3'],
    ['after 9 comes 1 again', 'open down down down down down down down down down down', '1<2<3<4<5<6<7<8<9<1'],
    ['up goes the other way, from 9', 'open up up down up up', '9<8<9<8<7'],
    ['the left stick chooses as the D-pad does', 'open stick-down stick-down stick-up', '1<2<1'],
    ['A enters and ends the entry: a press before the next one opens types nothing', 'open down down a down',
      '1<2#-'],
    ['the next entry starts afresh', 'open down down a open down', '1<2#1'],
    ['B erases the digit, X the whole entry', 'open down down b down x down', '1<2<1x1'],
    ['other buttons leave the entry and its digit alone', 'open down y left-shoulder dpad-right down', '1<2'],
    ['a key typed on the keyboard stays: the next choice comes after it', 'open down key:5 down', '11'],
    ['outside an entry every button is a key that types nothing', 'shut down a b x y stick-down', '------'],
    ['Back and Start type nothing', 'open back start', ''],
  ];
  const results = await page.evaluate(async ({ cases, buttons }) => {
    const { startGamepads } = await import('./gamepad.js');
    const { Key } = await import('./keys.js');
    const codes = [];
    let fullscreenSwitches = 0;
    const note = document.getElementById('note');
    const pads = startGamepads({
      queueKey: (code) => codes.push(code), toggleFullscreen: () => { fullscreenSwitches += 1; },
      play: () => {}, playing: () => true, note,
    });
    const token = (code) => {
      const kind = code >> 8;
      if (kind === Key.Character) return String.fromCharCode(code & 255);
      return { [Key.Backspace]: '<', [Key.Enter]: '#', [Key.Esc]: 'x', [Key.Modifier]: '-' }[kind] ?? '?';
    };
    window.testPads.connect(0);
    await window.testPads.frames(2);
    const noteShown = !note.hidden;
    const out = [];
    for (const [, steps] of cases) {
      pads.entryOpen(false);
      codes.length = 0;
      for (const step of steps.split(' ')) {
        if (step === 'open' || step === 'shut') pads.entryOpen(step === 'open');
        else if (step.startsWith('key:')) window.dispatchEvent(new KeyboardEvent('keydown', { key: step[4] }));
        else if (step === 'stick-down' || step === 'stick-up') await window.testPads.stick(0, step === 'stick-down' ? 1 : -1);
        else await window.testPads.press(0, buttons[step]);
      }
      out.push(codes.map(token).join(''));
    }
    window.testPads.disconnect(0);
    await window.testPads.frames(2);
    return { out, fullscreenSwitches, noteShown, noteHiddenAfter: note.hidden };
  }, { cases, buttons });
  cases.forEach(([what, , keys], i) => assert.equal(results.out[i], keys, what));
  assert.equal(results.fullscreenSwitches, 1, 'Start switches the page to full screen');
  assert.ok(results.noteShown && results.noteHiddenAfter, 'the note shows while a pad is connected');
});

// The playthrough's keys as a pad gives them: each digit chosen with the D-pad (1, then Backspace and 2, ...), and
// a snapshot of the first entry that shows a digit chosen so. The one entry the pad cannot type (letters) is left
// out with its Enter.
function padPlaythroughScript(text) {
  const out = [];
  let chosenShown = false;
  let skipEnter = false;
  for (const line of text.split('\n')) {
    const typed = /^type (.*)$/.exec(line.trim());
    if (typed !== null) {
      const digit = Number(typed[1]);
      if (!/^[1-9]$/.test(typed[1])) {
        skipEnter = true;
        continue;
      }
      for (let d = 1; d <= digit; ++d) out.push(...(d > 1 ? ['keys Backspace'] : []), `type ${d}`);
      if (digit > 1 && !chosenShown) {
        out.push('snap chosen');
        chosenShown = true;
      }
      continue;
    }
    if (line.trim() === 'keys Enter' && skipEnter) {
      skipEnter = false;
      continue;
    }
    out.push(line);
  }
  return out.join('\n');
}

// The keyboard's steps as pad presses: a digit is the D-pad's next choice (its Backspace the pad's own), Enter and
// Shift are A.
function padSteps(steps) {
  return steps.filter((step) => step.key !== 'Backspace').map((step) => {
    if (step.key === undefined) return step;
    if (/^[1-9]$/.test(step.key)) return { key: 'down' };
    assert.ok(step.key === 'Enter' || step.key === 'Shift', `a key the pad does not press: ${step.key}`);
    return { key: 'a' };
  });
}

test('a pad alone plays the whole game as its keys do in the replay, and nothing polls without one',
  { timeout: 300_000 }, async (t) => {
    assert.ok(existsSync(join(pageDir, 'velmirath.wasm')), `no page in ${pageDir}: run scripts/build-web.sh`);
    assert.ok(existsSync(replay), `no ${replay}: build the native project first`);
    const reference = runReplay(t, padPlaythroughScript(readFileSync(playthrough, 'utf8')));

    const { url, server } = await serve(pageDir);
    t.after(() => server.kill());
    const browser = await launchBrowser(t);
    const page = await browser.newPage({ viewport: { width: 1280, height: 960 }, deviceScaleFactor: 1 });
    const problems = watchProblems(page);
    await page.addInitScript(scriptedPads);
    await page.goto(url);
    await page.waitForFunction(() => document.body.dataset.state === 'ready');
    await keepTrace(page);
    const counts = () => page.evaluate(() => window.testPads.counts.getGamepads);
    const noteShown = () => page.evaluate(() => !document.getElementById('pad-note').hidden);

    // Without a pad the page never asks for one; with one, A presses Play and the note says what the pad does.
    await page.waitForTimeout(500);
    assert.equal(await counts(), 0, 'no pad, no polling');
    assert.equal(await noteShown(), false);
    await page.evaluate(() => window.testPads.connect(0));
    await page.waitForFunction(() => !document.getElementById('pad-note').hidden);
    assert.equal(await page.evaluate(() => document.getElementById('pad-note').textContent),
      'Controller: D-pad chooses, A enters');
    await page.evaluate((a) => window.testPads.press(0, a), buttons.a);
    await page.waitForFunction(() => document.body.dataset.state === 'playing');

    const compared = [];
    await playSteps(page, padSteps(reference.steps), {
      press: (name) => page.evaluate((button) => window.testPads.press(0, button), buttons[name]),
      atSnap: async (step) => {
        await assertScreenShows(page, step.snap, reference.snapshot(step.snap));
        compared.push(step.snap);
      },
    });
    assert.deepEqual(compared, ['logo', 'title', 'chosen', 'finale', 'credits']);
    const end = await gameEnded(page);
    assert.equal(end.status, '0');
    assert.deepEqual(end.trace.map(traceLine), reference.trace, 'the pad plays the game as the replay does');

    // Pulled out, the pad is let go: the polling stops and the note goes.
    await page.evaluate(() => window.testPads.disconnect(0));
    await page.waitForFunction(() => document.getElementById('pad-note').hidden);
    const afterDisconnect = await counts();
    await page.waitForTimeout(500);
    assert.equal(await counts(), afterDisconnect, 'no polling once the last pad is gone');
    assert.deepEqual(problems, []);
  });
