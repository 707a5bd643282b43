// The page's keyboard mapping: which game key each keydown event becomes, as the window maps its keys.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { Key, meaningOfKeyDown } from '../../web/keys.js';

function keyDown(key, modifiers = {}) {
  return { key, ctrlKey: false, altKey: false, shiftKey: false, metaKey: false, ...modifiers };
}

const character = (ch) => Key.Character * 256 + ch.codePointAt(0);
const gameKey = (kind) => kind * 256;

test('characters come from the text the key types, on any layout', () => {
  const cases = [
    [keyDown('7'), character('7')],
    [keyDown('&', { shiftKey: true }), character('&')],  // Shift+7 on a US layout, a key of its own on others
    [keyDown(' '), character(' ')],
    [keyDown('~'), character('~')],
    [keyDown('@', { ctrlKey: true, altKey: true }), character('@')],  // AltGr sent as Ctrl+Alt still types
  ];
  for (const [event, code] of cases) assert.deepEqual(meaningOfKeyDown(event), { code, own: true }, event.key);
});

test('editing keys and their Ctrl forms are the game keys of the same name', () => {
  const cases = [
    ['Enter', {}, Key.Enter], ['Backspace', {}, Key.Backspace], ['Tab', {}, Key.Tab], ['Escape', {}, Key.Esc],
    ['Delete', {}, Key.Del], ['Insert', {}, Key.Ins], ['Home', {}, Key.Home], ['End', {}, Key.End],
    ['ArrowLeft', {}, Key.Left], ['ArrowRight', {}, Key.Right], ['ArrowUp', {}, Key.Up], ['ArrowDown', {}, Key.Down],
    ['ArrowLeft', { ctrlKey: true }, Key.CtrlLeft], ['ArrowRight', { ctrlKey: true }, Key.CtrlRight],
    ['Home', { ctrlKey: true }, Key.CtrlHome], ['End', { ctrlKey: true }, Key.CtrlEnd],
    ['c', { ctrlKey: true }, Key.CtrlC], ['Cancel', { ctrlKey: true }, Key.CtrlC],
  ];
  for (const [key, modifiers, kind] of cases) {
    assert.deepEqual(meaningOfKeyDown(keyDown(key, modifiers)), { code: gameKey(kind), own: true },
      `${JSON.stringify(modifiers)} ${key}`);
  }
});

test('modifiers alone end a wait and type nothing', () => {
  for (const key of ['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'CapsLock']) {
    assert.equal(meaningOfKeyDown(keyDown(key)).code, gameKey(Key.Modifier), key);
  }
});

test('other keys end a wait without a character, and the browser keeps its own shortcuts', () => {
  const cases = [
    [keyDown('F1'), true], [keyDown('PageUp'), true], [keyDown('Pause'), true], [keyDown('é'), true],
    [keyDown('Dead'), true], [keyDown('F12'), false], [keyDown('r', { ctrlKey: true }), false],
  ];
  for (const [event, own] of cases) {
    assert.deepEqual(meaningOfKeyDown(event), { code: gameKey(Key.Function), own }, event.key);
  }
  assert.equal(meaningOfKeyDown(keyDown('r', { metaKey: true })), null);
});

test('Alt+Enter and F11 switch the page to full screen and are no game key', () => {
  assert.deepEqual(meaningOfKeyDown(keyDown('Enter', { altKey: true })), { fullscreen: true });
  assert.deepEqual(meaningOfKeyDown(keyDown('F11')), { fullscreen: true });
});
