// The screen's text as a screen reader gets it: the picture's words first, a message in place of the menu it covers,
// and the world selection's choices in words.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { launchBrowser, pageDir, readScreenText, readyForKey, serve, watchProblems } from './helpers.mjs';

test('the live region holds what the screen shows: the picture in words, no line a message erased', { timeout: 120_000 },
  async (t) => {
    const { url, server } = await serve(pageDir);
    t.after(() => server.kill());
    const browser = await launchBrowser(t);
    const page = await browser.newPage();
    const problems = watchProblems(page);
    await page.goto(url);
    await page.waitForFunction(() => document.body.dataset.state === 'ready');
    await page.click('#play');
    const press = async (...keys) => {
      for (const key of keys) {
        await readyForKey(page);
        await page.keyboard.press(key);
      }
      await readyForKey(page);
    };

    // The logo's three seconds.
    await page.waitForFunction(() => document.querySelector('#screen-text > p') !== null);
    assert.deepEqual((await readScreenText(page)).lines, ['JORVIN SOFTWARE'], 'the logo shows its name twice, read once');
    await press('Shift');
    const house = await readScreenText(page);
    assert.equal(house.lines[0], 'Outside the house.');
    assert.equal(house.descriptions.length, 1);
    assert.match(house.descriptions[0], /well/);
    assert.equal(house.label, `Outside the house. ${house.descriptions[0]}`);

    await press('2', 'Enter');
    const message = await readScreenText(page);
    assert.deepEqual(message.descriptions, house.descriptions, 'the picture is still there');
    assert.deepEqual(message.lines, ['It is a water well.', '2'], 'the message replaced the menu; the entry stays');

    // Along the road, the tower, the cave and the portal to the world selection.
    await press('Shift');
    for (let i = 0; i < 6; ++i) await press(i === 0 ? '3' : '1', 'Enter');
    const worlds = await readScreenText(page);
    assert.deepEqual(worlds.lines, ['To wich world?']);
    for (const [number, world] of [['1', 'home'], ['2', 'the metal world'], ['3', 'the nature world'],
      ['4', 'the dark world']]) {
      assert.match(worlds.descriptions[0], new RegExp(`${number}\\b[^0-9]*${world}`), `${number} leads to ${world}`);
    }
    assert.ok(worlds.label.startsWith('To wich world? ') && worlds.label.includes('the dark world'),
      'the screen is labelled with the choices');
    assert.deepEqual(problems, []);
  });
