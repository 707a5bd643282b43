// Plays the whole game on the web page in headless Chromium with real key events, against the headless replay;
// at every stop the screen's text for assistive technology is checked against the recorded playthrough's trace.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import {
  assertScreenShows, browserCpuTicks, consoleTraceOfReplay, gameEnded, keepTrace, launchBrowser, pageDir, playSteps,
  playthrough, reached, recordedTrace, replay, runReplay, screenTextChecker, serve, traceLine, watchProblems,
} from './helpers.mjs';

const viewport = { width: 1280, height: 960 };  // 4:3, as a window of the desktop game
const idleWatchMs = 5_000;  // how long a waiting game is watched for work it should not do, and its CPU read
const locationSnap = 'outside_house';  // the first location, taken beside the script's own snapshots

// The playthrough, with a snapshot of the first location once the title has been dismissed.
function scriptWithLocationSnap(text) {
  const lines = text.split('\n');
  const title = lines.findIndex((line) => line.trim() === 'snap title');
  const dismiss = lines.findIndex((line, i) => i > title && line.trim().startsWith('keys'));
  assert.ok(title >= 0 && dismiss > title, 'the playthrough dismisses the title screen');
  lines.splice(dismiss + 1, 0, `snap ${locationSnap}`);
  return lines.join('\n');
}

test('the page plays the whole game with real keys, shows what the replay shows and reports the end',
  { timeout: 300_000 }, async (t) => {
    assert.ok(existsSync(join(pageDir, 'velmirath.wasm')), `no page in ${pageDir}: run scripts/build-web.sh`);
    assert.ok(existsSync(replay), `no ${replay}: build the native project first`);

    const reference = runReplay(t, scriptWithLocationSnap(readFileSync(playthrough, 'utf8')));
    const recorded = consoleTraceOfReplay(readFileSync(recordedTrace, 'utf8'));
    assert.deepEqual(reference.trace, recorded, 'the replay plays the playthrough as it was recorded');

    const { url, server } = await serve(pageDir);
    t.after(() => server.kill());
    const browser = await launchBrowser(t);
    const page = await browser.newPage({ viewport, deviceScaleFactor: 1 });
    const problems = watchProblems(page);

    await page.goto(url);
    await page.waitForFunction(() => document.body.dataset.state === 'ready');
    const defaultLabel = await page.evaluate(() => document.getElementById('screen').getAttribute('aria-label'));
    await keepTrace(page);
    await page.click('#play');
    assert.equal(await page.evaluate(() => document.body.dataset.state), 'playing');

    const screenText = screenTextChecker(page, recorded, defaultLabel);
    const measured = {};
    const compared = [];
    await playSteps(page, reference.steps, {
      press: (key) => page.keyboard.press(key),
      atStop: (step) => screenText.check(step.snap ?? `before ${step.key}`),
      atSnap: async (step) => {
        if (step.snap === locationSnap) {
          // A game waiting for a key does nothing: no wake-up, no timer, no sound, whatever time passes.
          const before = await page.evaluate(() => ({ ...window.velmirath, trace: window.velmirath.traced }));
          const cpuBefore = browserCpuTicks();
          await page.waitForTimeout(idleWatchMs);
          const cpuTicks = browserCpuTicks() - cpuBefore;
          const after = await page.evaluate(() => ({ ...window.velmirath, trace: window.velmirath.traced }));
          assert.ok(before.endless && after.blocked, 'the first location waits for a key without a deadline');
          assert.equal(after.wakeUps, before.wakeUps, 'a wait for a key never wakes by itself');
          assert.equal(after.trace, before.trace, 'the console does nothing while it waits');
          assert.equal(after.audioRunning, false, 'the audio stops while nothing sounds');
          const ticksPerSecond = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));
          measured.waitingCpuPercent = (100 * cpuTicks / ticksPerSecond) / (idleWatchMs / 1000);
        }
        await assertScreenShows(page, step.snap, reference.snapshot(step.snap));
        compared.push(step.snap);
      },
    });
    assert.ok(compared.includes(locationSnap), 'the first location was compared');
    assert.deepEqual(screenText.unseen(), [], 'the screen text was checked on every screen with text');

    const end = await gameEnded(page);
    assert.equal(end.status, '0');
    const facts = await page.evaluate(() => window.velmirath);
    assert.deepEqual(facts.trace.map(traceLine), reference.trace, 'the page runs the game as the replay does');
    assert.ok(facts.soundBlocks > 0, 'the title tune sounded');
    assert.deepEqual((await page.evaluate(() => document.getElementById('screen-text').childElementCount)), 0,
      'the screen text is empty once the game has ended');

    // Play again starts a new game from its first step, in the same page.
    await page.click('#play');
    const logoEvents = reference.steps.find((step) => step.snap !== undefined).traced;
    await reached(page, logoEvents);
    const again = await page.evaluate(() => ({ state: document.body.dataset.state, trace: window.velmirath.trace }));
    assert.equal(again.state, 'playing');
    assert.deepEqual(again.trace.map(traceLine), reference.trace.slice(0, logoEvents), 'the second game starts anew');
    assert.deepEqual(problems, []);

    measured.playToLogoMs = facts.firstFrameMs - facts.playMs;
    measured.loadMs = facts.loadedMs;
    measured.pageBytes = statSync(join(pageDir, 'velmirath.wasm')).size + statSync(join(pageDir, 'velmirath.js')).size;
    console.log(`measured: page ${measured.pageBytes} bytes (.wasm + .js); module ready ${measured.loadMs.toFixed(0)} ms ` +
      `after navigation; Play to logo ${measured.playToLogoMs.toFixed(1)} ms; CPU while waiting for a key ` +
      `${measured.waitingCpuPercent.toFixed(2)}% of one core (browser, all processes, ${idleWatchMs / 1000} s)`);
  });
