// The page's speaker plays the title tune through an AudioWorklet, in step with the game, and falls back to a
// ScriptProcessor node only in a browser without a worklet.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { keepTrace, launchBrowser, pageDir, readyForKey, serve, traceNames, watchProblems } from './helpers.mjs';

const tuneEnd = traceNames.indexOf('tune-end');
const inStepMs = 250;  // the worklet holds 43 ms ahead; the rest is for the audio device and a busy machine

for (const [path, withoutWorklet] of [['worklet', false], ['script-processor', true]]) {
  test(`the title tune plays through the ${path}, its last block rendered as the tune ends`,
    { timeout: 120_000 }, async (t) => {
      const { url, server } = await serve(pageDir);
      t.after(() => server.kill());
      const browser = await launchBrowser(t);
      const page = await browser.newPage();
      if (withoutWorklet) await page.addInitScript(() => { delete window.AudioWorkletNode; });
      const problems = watchProblems(page);
      const warnings = [];
      page.on('console', (m) => { if (m.type() === 'warning') warnings.push(m.text()); });
      await page.goto(url);
      await page.waitForFunction(() => document.body.dataset.state === 'ready');
      await keepTrace(page);
      await page.click('#play');
      await readyForKey(page);  // the title, after the tune

      const facts = await page.evaluate(() => window.velmirath);
      assert.equal(facts.audioPath, path);
      assert.ok(facts.soundBlocks > 0, 'the tune sounded');
      const ended = facts.trace.find((event) => event.kind === tuneEnd).ms;
      assert.ok(Math.abs(facts.lastSoundMs - ended) <= inStepMs,
        `the tune's last sound was rendered ${(facts.lastSoundMs - ended).toFixed(0)} ms from the tune's end`);
      await page.waitForFunction(() => !window.velmirath.audioRunning);
      assert.equal(warnings.some((w) => /ScriptProcessor/.test(w)), withoutWorklet,
        'the deprecated node is warned of only where it is used');
      assert.deepEqual(problems, []);
    });
}
