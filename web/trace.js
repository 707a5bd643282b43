// The console's trace as the page receives it from the host: what each kind of event is numbered.

// In the order of the host's TraceKind; a change there must be made here too.
export const TraceKind = Object.freeze({
  Mode: 0, Cls: 1, Print: 2, Scroll: 3, Entry: 4, Choice: 5, WaitBegin: 6, WaitEndKey: 7, WaitEndTimeout: 8,
  TuneEnd: 9, Error: 10, Break: 11,
});
