// The page in one file, velmirath.html: opened from disk, with no server and no network, it plays the whole game.
import assert from 'node:assert/strict';
import { existsSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

import {
  assertScreenShows, gameEnded, keepTrace, launchBrowser, pageDir, playSteps, playthrough, runReplay, traceLine,
  watchProblems,
} from './helpers.mjs';

const oneFile = join(pageDir, 'velmirath.html');
const largestBytes = 1_000_000;

test('velmirath.html, opened from disk, plays the whole game on its own', { timeout: 300_000 }, async (t) => {
  assert.ok(existsSync(oneFile), `no ${oneFile}: run scripts/build-web.sh`);
  const bytes = statSync(oneFile).size;
  assert.ok(bytes < largestBytes, `velmirath.html is ${bytes} bytes, more than ${largestBytes}`);
  const html = readFileSync(oneFile, 'utf8');
  assert.doesNotMatch(html, /<(script|link)\b[^>]*\b(src|href)="(?!data:)[^"]*"/, 'the file refers to no other file');

  const reference = runReplay(t, readFileSync(playthrough, 'utf8'));
  const browser = await launchBrowser(t);
  const page = await browser.newPage({ viewport: { width: 1024, height: 768 } });
  const problems = watchProblems(page);
  const url = pathToFileURL(oneFile).href;
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));

  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.state === 'ready');
  await keepTrace(page);
  await page.click('#play');
  await playSteps(page, reference.steps, {
    press: (key) => page.keyboard.press(key),
    atSnap: (step) => assertScreenShows(page, step.snap, reference.snapshot(step.snap)),
  });
  const end = await gameEnded(page);
  assert.equal(end.status, '0');
  assert.deepEqual(end.trace.map(traceLine), reference.trace, 'the one file runs the game as the replay does');
  assert.equal(await page.evaluate(() => window.velmirath.audioPath), 'worklet', 'the tune played through a worklet');
  assert.deepEqual(requests.filter((r) => r !== url && !r.startsWith('data:')), [], 'nothing is loaded but the file');
  assert.deepEqual(problems, []);
  console.log(`measured: velmirath.html ${bytes} bytes`);
});
