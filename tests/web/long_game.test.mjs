// A long game keeps no more than its current screen: unless a test asks for the trace, none piles up, and the
// screen's text holds the current screen's lines alone, however many screens came before.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  launchBrowser, pageDir, readScreenText, readyForKey, runReplay, screenTextAt, serve, watchProblems,
} from './helpers.mjs';

const toFirstLocation = 'wait 3.1\nwait 11\nkeys Shift\n';
const enters = 20_000;  // each an empty entry, which draws the first location again

test(`${enters} refused entries leave the page holding one screen and no trace`, { timeout: 180_000 }, async (t) => {
  const before = runReplay(t, toFirstLocation, { part: true }).trace;
  const after = runReplay(t, `${toFirstLocation}keys Enter\n`, { part: true }).trace;
  const eventsPerEnter = after.length - before.length;
  const screen = screenTextAt(after, after.length).lines;

  const { url, server } = await serve(pageDir);
  t.after(() => server.kill());
  const browser = await launchBrowser(t);
  const page = await browser.newPage();
  const problems = watchProblems(page);
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.state === 'ready');
  await page.click('#play');
  await readyForKey(page);
  await page.keyboard.press('Shift');
  await readyForKey(page);

  const cdp = await page.context().newCDPSession(page);
  const heapBytes = async () => {
    await cdp.send('HeapProfiler.collectGarbage');
    return (await cdp.send('Runtime.getHeapUsage')).usedSize;
  };
  const heapBefore = await heapBytes();
  const tracedBefore = await page.evaluate(() => window.velmirath.traced);
  await page.evaluate(async (count) => {
    const f = window.velmirath;
    const nextTask = () => new Promise((resolve) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = resolve;
      channel.port2.postMessage(0);
    });
    for (let i = 0; i < count; ++i) {
      window.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter' }));
      while (!(f.blocked && f.endless && f.pendingKeys === 0)) await nextTask();
    }
  }, enters);
  const heapGrowth = await heapBytes() - heapBefore;

  const facts = await page.evaluate(() => ({ traced: window.velmirath.traced, kept: window.velmirath.trace.length }));
  assert.equal(facts.traced - tracedBefore, enters * eventsPerEnter, 'the game went through every entry');
  assert.equal(facts.kept, 0, 'no trace is kept unless a test asks for it');
  assert.deepEqual((await readScreenText(page)).lines, screen, "the screen's text holds the current screen alone");
  assert.deepEqual(problems, []);
  console.log(`measured: ${enters} empty entries (${facts.traced - tracedBefore} console events) added ` +
    `${(heapGrowth / 1024).toFixed(0)} KiB to the page's JavaScript heap`);
});
