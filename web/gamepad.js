// Gamepads on the page, as in the window: the D-pad chooses a digit, A enters, and any button ends a pause.
import { gameCode, Key } from './keys.js';

// The buttons of the browser's standard mapping, and the left stick's vertical axis (-1 up, +1 down).
const Button = Object.freeze({ A: 0, B: 1, X: 2, Back: 8, Start: 9, Up: 12, Down: 13 });
const stickAxis = 1;
// Past half way the stick is a press; it must come back within a quarter before the next, so that a stick held
// near the mark does not chatter.
const stickPushed = 0.5;
const stickAtRest = 0.25;
const digitCount = 9;  // the choices run from 1 to 9, then round again

export const PadControl = Object.freeze({ Next: 'next', Previous: 'previous', Enter: 'enter', Erase: 'erase',
  Clear: 'clear', Other: 'other' });

const typesNothing = gameCode(Key.Modifier, 0);

// Keeps the digit the pad typed last, so that the next choice replaces it with a Backspace and the next digit, as a
// player at the keyboard would; the entry, its trace and every wait see only those keys. Outside number entry every
// control is a key that types nothing, which ends a pause and leaves nothing for the next entry.
export class PadTyping {
  #inEntry = false;
  #typedDigit = 0;  // 1 to 9, the last key the pad sent; 0 when its last key was another or none

  // The codes a press of the control sends, in order.
  press(control) {
    if (!this.#inEntry) {
      this.#typedDigit = 0;
      return [typesNothing];
    }
    switch (control) {
      case PadControl.Next:
      case PadControl.Previous: {
        const before = this.#typedDigit;
        const step = control === PadControl.Next ? 1 : digitCount - 1;
        const first = control === PadControl.Next ? 1 : digitCount;
        this.#typedDigit = before === 0 ? first : (before - 1 + step) % digitCount + 1;
        const digit = gameCode(Key.Character, '0'.codePointAt(0) + this.#typedDigit);
        return before === 0 ? [digit] : [gameCode(Key.Backspace, 0), digit];
      }
      case PadControl.Enter:
        // Enter ends the entry, so presses before the game opens the next one are a pause's.
        this.#inEntry = false;
        this.#typedDigit = 0;
        return [gameCode(Key.Enter, 0)];
      case PadControl.Erase:
        this.#typedDigit = 0;
        return [gameCode(Key.Backspace, 0)];
      case PadControl.Clear:
        this.#typedDigit = 0;
        return [gameCode(Key.Esc, 0)];
      default:
        return [];  // changes nothing in the entry, so the digit typed last stays its end
    }
  }

  // The game opened or ended number entry: the next choice starts the new entry afresh.
  entryOpen(open) {
    this.#inEntry = open;
    this.#typedDigit = 0;
  }

  // Another key was pressed (the keyboard's, the keypad's, a tap): the pad's digit may no longer be the entry's end.
  forgetDigit() {
    this.#typedDigit = 0;
  }
}

function controlOf(button) {
  switch (button) {
    case Button.Down: return PadControl.Next;
    case Button.Up: return PadControl.Previous;
    case Button.A: return PadControl.Enter;
    case Button.B: return PadControl.Erase;
    case Button.X: return PadControl.Clear;
    default: return PadControl.Other;
  }
}

// Reads the pads on the frames the page draws, and only while one is connected, so that a page without one does
// no work at all. Each press of a button counts once; Start switches full screen, Back (Select) switches nothing,
// since the page has no speech of its own. Before a game, and after one, A presses Play.
//   queueKey(code)       a key for the game
//   toggleFullscreen()   the page's full screen
//   play()               the Play button
//   playing()            whether a game runs
//   note                 the element shown while a pad is connected
export function startGamepads({ queueKey, toggleFullscreen, play, playing, note }) {
  const typing = new PadTyping();
  const held = new Map();  // a pad's index: its buttons held, and where its stick stands
  let polling = false;

  const pressed = (pad, button) => {
    if (button === Button.Start) {
      toggleFullscreen();
      return;
    }
    if (button === Button.Back) return;
    if (!playing()) {
      if (button === Button.A) play();
      return;
    }
    for (const code of typing.press(controlOf(button))) queueKey(code);
  };

  const readPad = (pad) => {
    let state = held.get(pad.index);
    if (state === undefined || state.id !== pad.id) {
      state = { id: pad.id, buttons: [], stick: 0 };
      held.set(pad.index, state);
    }
    pad.buttons.forEach((button, index) => {
      const down = button.pressed;
      if (down && !state.buttons[index]) pressed(pad, index);
      state.buttons[index] = down;
    });
    const y = pad.axes[stickAxis] ?? 0;
    if (Math.abs(y) < stickAtRest) {
      state.stick = 0;
    } else if (y >= stickPushed && state.stick !== 1) {
      state.stick = 1;
      if (playing()) for (const code of typing.press(PadControl.Next)) queueKey(code);
    } else if (y <= -stickPushed && state.stick !== -1) {
      state.stick = -1;
      if (playing()) for (const code of typing.press(PadControl.Previous)) queueKey(code);
    }
  };

  const poll = () => {
    const pads = [...navigator.getGamepads()].filter((pad) => pad !== null && pad.connected);
    for (const index of held.keys()) {
      if (!pads.some((pad) => pad.index === index)) held.delete(index);
    }
    pads.forEach(readPad);
    note.hidden = pads.length === 0;
    polling = pads.length > 0;
    if (polling) requestAnimationFrame(poll);
  };

  window.addEventListener('gamepadconnected', () => {
    if (polling) return;
    polling = true;
    requestAnimationFrame(poll);
  });
  // Keys from elsewhere may stand after the pad's digit.
  window.addEventListener('keydown', () => typing.forgetDigit(), true);
  window.addEventListener('pointerdown', () => typing.forgetDigit(), true);

  return { entryOpen: (open) => typing.entryOpen(open) };
}
