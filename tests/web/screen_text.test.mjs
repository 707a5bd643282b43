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

// The browser's own accessibility tree, as a screen reader gets it through the platform: each live region by its
// role, with whether it is polite and atomic and the text of everything in it.
async function liveRegions(cdp) {
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const textUnder = (node) => (node.role?.value === 'StaticText' ? [node.name?.value ?? '']
    : (node.childIds ?? []).flatMap((id) => (byId.has(id) ? textUnder(byId.get(id)) : [])));
  const property = (node, name) => node.properties?.find((p) => p.name === name)?.value.value;
  return nodes.filter((node) => !node.ignored && property(node, 'live') !== undefined).map((node) => ({
    role: node.role?.value, live: property(node, 'live'), atomic: property(node, 'atomic') ?? false,
    text: textUnder(node).join('').replace(/\s+/g, ' ').trim(),
  }));
}

test('hidden from the eye, the screen text and the entry stay in the accessibility tree as they change',
  { timeout: 120_000 }, async (t) => {
    const { url, server } = await serve(pageDir);
    t.after(() => server.kill());
    // The browser's whole accessibility tree, as a running screen reader has it built (not only what the
    // developer tools ask for).
    const browser = await launchBrowser(t, { args: ['--force-renderer-accessibility'] });
    const page = await browser.newPage();
    const problems = watchProblems(page);
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Accessibility.enable');
    await page.goto(url);
    await page.waitForFunction(() => document.body.dataset.state === 'ready');
    assert.ok(await page.locator('#reader').evaluate((r) => r.classList.contains('visually-hidden')),
      'the text panel is hidden, as it is by default on a wide screen');
    await page.click('#play');
    await readyForKey(page);
    await page.keyboard.press('Shift');
    await readyForKey(page);

    // The tree follows the page a moment later; each state is waited for, not merely sampled once.
    const entryBecomes = async (typed) => {
      let regions = [];
      for (let tries = 0; tries < 100; ++tries) {
        regions = await liveRegions(cdp);
        if (regions.some((r) => r.role === 'status' && r.text === `Entry: ${typed}`.trim())) break;
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      const entry = regions.find((r) => r.role === 'status' && r.text.startsWith('Entry:'));
      assert.deepEqual(entry, { role: 'status', live: 'polite', atomic: true, text: `Entry: ${typed}`.trim() },
        `the entry as typed: '${typed}'`);
      return regions;
    };
    const regions = await entryBecomes('');
    const log = regions.find((r) => r.role === 'log');
    assert.equal(log?.live, 'polite', 'the screen text is a polite log');
    assert.ok(log.text.includes('Outside the house.'), `the screen text holds the screen's lines: ${log.text}`);
    for (const [key, typed] of [['2', '2'], ['1', '21'], ['Backspace', '2'], ['Backspace', '']]) {
      await page.keyboard.press(key);
      await entryBecomes(typed);
    }
    assert.deepEqual(problems, []);
  });
