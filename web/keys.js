// How the page's keyboard events, keypad buttons and taps become the game's key presses, as the window maps its keys.

// The game's keys, numbered in the order of the host's Key; a change there must be made here too.
export const Key = Object.freeze({
  Character: 0, Enter: 1, Backspace: 2, Tab: 3, Esc: 4, Del: 5, Ins: 6, Home: 7, End: 8,
  Left: 9, Right: 10, Up: 11, Down: 12, CtrlLeft: 13, CtrlRight: 14, CtrlHome: 15, CtrlEnd: 16,
  CtrlC: 17, Modifier: 18, Function: 19,
});

const firstPrintable = 32;
const lastPrintable = 126;

// Pressed alone these end a wait and type nothing.
const modifierKeys = new Set([
  'Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'OS', 'Super', 'Hyper', 'CapsLock', 'NumLock', 'ScrollLock',
  'Fn', 'FnLock', 'Symbol', 'SymbolLock',
]);

const editingKeys = {
  Enter: Key.Enter, Backspace: Key.Backspace, Tab: Key.Tab, Escape: Key.Esc, Delete: Key.Del, Insert: Key.Ins,
  ArrowUp: Key.Up, ArrowDown: Key.Down,
};

// Keys that Ctrl turns into another game key.
const ctrlEditingKeys = {
  Home: [Key.Home, Key.CtrlHome], End: [Key.End, Key.CtrlEnd],
  ArrowLeft: [Key.Left, Key.CtrlLeft], ArrowRight: [Key.Right, Key.CtrlRight],
};

// One keydown event's meaning:
//   { fullscreen: true }          Alt+Enter or F11, the page's business and never the game's;
//   { code, own }                 a game key as the host reads it (the Key times 256 plus the character), and
//                                 whether the page keeps the browser from acting on it too;
//   null                          not for the game at all (the browser's own shortcuts with the Meta key).
// The character comes from the key's text, so digits and signs work on any keyboard layout.
export function meaningOfKeyDown(event) {
  const { key } = event;
  const ctrl = event.ctrlKey;
  const alt = event.altKey;
  if (key === 'F11' || (alt && key === 'Enter')) return { fullscreen: true };
  if (modifierKeys.has(key)) return press(Key.Modifier, 0, false);
  if (event.metaKey) return null;
  if (key in editingKeys) return press(editingKeys[key], 0, true);
  if (key in ctrlEditingKeys) return press(ctrlEditingKeys[key][ctrl ? 1 : 0], 0, true);
  // Ctrl+Break breaks off an entry as Ctrl+C does; browsers name it Cancel or Pause.
  if (key === 'Cancel' || key === 'Pause') return press(ctrl ? Key.CtrlC : Key.Function, 0, true);

  const characters = [...key];
  if (characters.length === 1) {
    // Ctrl with a character key types no character (AltGr, which some systems send as Ctrl+Alt, still does).
    if (ctrl && !alt) {
      if (key === 'c' || key === 'C') return press(Key.CtrlC, 0, true);
      return press(Key.Function, 0, false);  // the browser keeps its own Ctrl shortcuts
    }
    const unit = key.codePointAt(0);
    if (unit >= firstPrintable && unit <= lastPrintable) return press(Key.Character, unit, true);
    return press(Key.Function, 0, true);  // a character outside the game's ASCII
  }
  // F12 stays the browser's, for its tools; every other key without a character ends a wait.
  return press(Key.Function, 0, key !== 'F12');
}

// The code of a keypad button, named by its data-key: a digit, Backspace or Enter.
export function keypadCode(name) {
  if (name === 'Enter') return gameCode(Key.Enter, 0);
  if (name === 'Backspace') return gameCode(Key.Backspace, 0);
  if (/^[0-9]$/.test(name)) return gameCode(Key.Character, name.codePointAt(0));
  throw new Error(`no keypad key ${name}`);
}

// A tap or a click on the screen: a key that ends a wait and types nothing, as Shift alone does.
export const tapCode = gameCode(Key.Modifier, 0);

// A code as the host reads it: the Key times 256 plus the character.
export function gameCode(kind, character) {
  return kind * 256 + character;
}

function press(kind, character, own) {
  return { code: gameCode(kind, character), own };
}
