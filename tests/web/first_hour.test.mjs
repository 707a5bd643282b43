// What a new player sees around the screen: a line saying when the game waits for any key, the screen's text by
// default where the screen's letters are too small to read, and buttons that say what they do.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { launchBrowser, pageDir, serve, traceNames, watchProblems } from './helpers.mjs';

const waitBegin = traceNames.indexOf('wait-begin');
const scroll = traceNames.indexOf('scroll');
const logoWaitTicks = 55;  // the studio logo's three seconds

// The hint as the player sees it, the screen's place, and what the game does, at one moment.
function look(page) {
  return page.evaluate(() => {
    const hint = document.getElementById('wait-hint');
    const box = document.getElementById('screen').getBoundingClientRect();
    const f = window.velmirath;
    return {
      hint: getComputedStyle(hint).visibility === 'visible' && hint.textContent === 'Tap or press any key',
      screen: [box.x, box.y, box.width, box.height].join(' '),
      last: f.lastTrace === null ? null : { kind: f.lastTrace.kind, a: f.lastTrace.a },
    };
  });
}

test('a line beside the screen says "Tap or press any key" while the game waits for any key, and only then',
  { timeout: 120_000 }, async (t) => {
    const { url, server } = await serve(pageDir);
    t.after(() => server.kill());
    const browser = await launchBrowser(t);
    const page = await browser.newPage({ viewport: { width: 1024, height: 768 } });
    const problems = watchProblems(page);
    await page.goto(url);
    await page.waitForFunction(() => document.body.dataset.state === 'ready');
    const before = await look(page);
    assert.equal(before.hint, false, 'no hint before the game');
    await page.click('#play');

    // The logo's wait: a key ends it.
    await page.waitForFunction((kind) => window.velmirath.lastTrace?.kind === kind, waitBegin);
    const logo = await look(page);
    assert.deepEqual(logo.last, { kind: waitBegin, a: logoWaitTicks }, 'the logo waits');
    assert.equal(logo.hint, true, 'the logo says a key goes on');

    // The title's tune: no wait, no hint; the keys pressed then are kept for the first screen.
    await page.waitForFunction((kind) => window.velmirath.lastTrace?.kind === kind, scroll);  // the title's last line
    const tune = await look(page);
    assert.equal(tune.hint, false, 'no hint while the tune plays');

    // After the tune the title waits for a key; the hint goes as soon as one ends the wait.
    await page.waitForFunction((kind) => window.velmirath.lastTrace?.kind === kind && window.velmirath.blocked,
      waitBegin, { timeout: 30_000 });
    const title = await look(page);
    assert.equal(title.hint, true, 'the title after its tune says a key goes on');
    assert.equal(title.screen, logo.screen, 'the screen keeps its place and size with the hint');
    await page.keyboard.press('Shift');
    await page.waitForFunction(() => window.velmirath.blocked && window.velmirath.endless);  // the first entry
    const entry = await look(page);
    assert.equal(entry.hint, false, 'no hint while the game waits for a number');
    assert.equal(entry.screen, logo.screen, 'the screen keeps its place and size without the hint');
    assert.deepEqual(problems, []);
  });

test('the screen\'s text shows by default where the letters are under 5 CSS px wide, and the choice is kept',
  { timeout: 60_000 }, async (t) => {
    const { url, server } = await serve(pageDir);
    t.after(() => server.kill());
    const browser = await launchBrowser(t);
    const cases = [
      ['a phone held upright', { width: 390, height: 844 }, true, true],
      ['a phone turned', { width: 844, height: 390 }, true, false],
      ['a desktop', { width: 1024, height: 768 }, false, false],
    ];
    for (const [where, viewport, touch, shown] of cases) {
      const context = await browser.newContext({ viewport, isMobile: touch, hasTouch: touch });
      const page = await context.newPage();
      await page.goto(url);
      await page.waitForFunction(() => document.body.dataset.state === 'ready');
      const textButton = page.getByRole('button', { name: 'Text', exact: true });
      assert.equal(await textButton.getAttribute('aria-pressed'), String(shown), `${where}: the Text button`);
      assert.equal(await page.locator('#reader').evaluate((r) => !r.classList.contains('visually-hidden')), shown,
        `${where}: the screen's text panel`);
      if (shown) {
        const letterPx = await page.locator('#screen').evaluate((s) => s.getBoundingClientRect().width / 80);
        assert.ok(letterPx < 5, `${where}: the screen's letters are ${letterPx} px wide`);
        // Switched off, it stays off on the next visit.
        await textButton.click();
        await page.reload();
        await page.waitForFunction(() => document.body.dataset.state === 'ready');
        assert.equal(await textButton.getAttribute('aria-pressed'), 'false', `${where}: the player's choice`);
      }
      await context.close();
    }
  });

test('each of the page\'s icon buttons has a name and a tooltip', { timeout: 60_000 }, async (t) => {
  const { url, server } = await serve(pageDir);
  t.after(() => server.kill());
  const browser = await launchBrowser(t);
  const page = await browser.newPage({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true });
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.state === 'ready');
  const buttons = await page.locator('#toolbar button').evaluateAll((all) => all.map((b) => ({
    id: b.id, name: b.getAttribute('aria-label'), tooltip: b.title, icon: b.querySelector('svg') !== null,
  })));
  assert.ok(buttons.length >= 3, 'the toolbar has its buttons');
  for (const button of buttons) {
    assert.ok(button.icon, `${button.id} is an icon button`);
    assert.ok(button.name, `${button.id} has an accessible name`);
    assert.ok(button.tooltip.startsWith(button.name) || button.tooltip.includes(button.name.toLowerCase()),
      `${button.id}'s tooltip "${button.tooltip}" says what its name "${button.name}" says`);
  }
});
