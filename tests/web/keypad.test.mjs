// The keypad for players with a mouse alone, beside the keyboard: shown by a button, its presses queued as keys
// (the game's type-ahead of 15 included), and the keyboard's focus handed back to the screen after every button.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  assertLayout, keepTrace, launchBrowser, pageDir, readLayout, readScreenText, readyForKey, runReplay, serve,
  traceLine, traceNames, watchProblems,
} from './helpers.mjs';

// The studio logo, then twenty digits clicked while the title tune plays (the game keeps the first fifteen for
// the first entry), a click on the title, Enter from the keyboard (the number is too large), then into the house.
const typedAhead = '12345678901234567890';
const script = `wait 3.1\nwait 1\ntype ${typedAhead}\nwait 10\nkeys Shift\nkeys Enter\ntype 1\nkeys Enter\n`;
const typeAheadKeys = 15;

test('with a mouse, the keypad plays beside the keyboard and every button leaves the focus on the screen',
  { timeout: 120_000 }, async (t) => {
    const reference = runReplay(t, script, { part: true });
    const { url, server } = await serve(pageDir);
    t.after(() => server.kill());
    const browser = await launchBrowser(t);
    const page = await browser.newPage({ viewport: { width: 1024, height: 768 } });
    const problems = watchProblems(page);
    await page.goto(url);
    await page.waitForFunction(() => document.body.dataset.state === 'ready');
    const focused = () => page.evaluate(() => document.activeElement?.id);

    // A keyboard and a mouse: no keypad until its button asks for it; before a game the focus goes back to Play,
    // with the mouse as with the keyboard.
    assert.equal((await readLayout(page)).keypad, null, 'no keypad with a keyboard and a mouse');
    const keypadButton = page.getByRole('button', { name: 'Keypad', exact: true });
    await keypadButton.click();
    assert.equal(await keypadButton.getAttribute('aria-pressed'), 'true');
    assert.notEqual((await readLayout(page)).keypad, null, 'the keypad shows');
    assert.equal(await focused(), 'play');
    await page.focus('#text-button');
    await page.keyboard.press('Space');
    assert.equal(await page.getByRole('button', { name: 'Text', exact: true }).getAttribute('aria-pressed'), 'true');
    await page.waitForFunction(() => document.activeElement?.id === 'play');

    await keepTrace(page);
    await page.click('#play');
    assert.equal(await focused(), 'screen', 'Play puts the focus on the screen');
    assertLayout(await readLayout(page), 'with the keypad and the text beside the screen');

    const keypad = page.getByRole('group', { name: 'Number keys' });
    const click = (name) => keypad.getByRole('button', { name, exact: true }).click();
    await page.waitForFunction((scroll) => window.velmirath.trace.some((e) => e.kind === scroll),
      traceNames.indexOf('scroll'));
    for (const digit of typedAhead) await click(digit);
    assert.equal(await page.evaluate(() => window.velmirath.trace.some((e) => e.kind === 9)), false,
      'the digits were clicked while the tune played');
    assert.equal(await focused(), 'screen', 'a keypad button leaves the focus on the screen');

    await readyForKey(page);
    await page.click('#screen');
    await readyForKey(page);
    assert.equal((await readScreenText(page)).entry, typedAhead.slice(0, typeAheadKeys),
      'the first entry holds the first fifteen digits, as it shows them');
    await page.keyboard.press('Enter');
    await readyForKey(page);
    await click('1');
    await page.keyboard.press('Enter');
    await readyForKey(page);
    const trace = await page.evaluate(() => window.velmirath.trace);
    assert.deepEqual(trace.map(traceLine), reference.trace, 'clicks and keys play as the replay does');

    // The page's buttons during a game hand the focus back to the screen, and keys typed next reach the game.
    for (const name of ['Text', 'Sound', 'Keypad']) {
      await page.getByRole('button', { name, exact: true }).click();
      await page.waitForFunction(() => document.activeElement?.id === 'screen');
      assertLayout(await readLayout(page), `after the ${name} button`);
    }
    await page.keyboard.press('2');
    await page.keyboard.press('Enter');
    await page.waitForFunction((count) => window.velmirath.trace.length > count, trace.length);
    await readyForKey(page);
    const after = await page.evaluate(() => window.velmirath.trace);
    assert.ok(after.slice(trace.length).some((e) => traceLine(e) === 'entry "2"'), 'keys after the buttons are typed');
    assert.deepEqual(problems, []);
  });
