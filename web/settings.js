// The player's choices on this page, kept in the browser's local storage between visits.
const prefix = 'velmirath.';

// A remembered choice, or fallback when there is none or the browser keeps no storage for the page.
export function readSetting(name, fallback) {
  try {
    const value = localStorage.getItem(prefix + name);
    return value === null ? fallback : value;
  } catch {
    return fallback;
  }
}

export function writeSetting(name, value) {
  try {
    localStorage.setItem(prefix + name, value);
  } catch {
    // storage is full or refused: the choice holds for this visit only
  }
}
