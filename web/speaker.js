// The page's speaker: the host renders the square wave on the audio clock, block by block, while anything sounds.
const audioBlockFrames = 1024;  // about 21 ms at 48 kHz: larger blocks add a lag that players notice
const quietBlocksBeforeStop = 4;  // the audio stops once this many blocks in a row were silent

// render(frames) returns the next frames of the game's speaker as a Float32Array, or null while it is quiet.
// Muting only turns the output down: the wave is rendered and the tune keeps its time either way.
export class Speaker {
  constructor(render, facts) {
    this.render = render;
    this.facts = facts;
    this.audio = null;
    this.output = null;  // the gain that mutes
    this.processor = null;
    this.quietBlocks = 0;
    this.soundOn = true;
  }

  get rateHz() {
    return this.audio ? this.audio.sampleRate : 0;
  }

  // Browsers start sound only after a gesture of the user: Play opens the audio.
  open() {
    if (this.audio === null && typeof AudioContext === 'function') {
      try {
        this.audio = new AudioContext({ latencyHint: 'interactive' });
        this.output = this.audio.createGain();
        this.output.connect(this.audio.destination);
        this.setSoundOn(this.soundOn);
      } catch {
        this.audio = null;  // the game plays silently
      }
    }
    if (this.audio) this.audio.resume().catch(() => {});
  }

  setSoundOn(on) {
    this.soundOn = on;
    if (this.output) this.output.gain.value = on ? 1 : 0;
  }

  // The game queued a sound: the audio runs until its blocks come back quiet.
  wake() {
    if (this.audio === null || this.processor !== null) return;
    this.quietBlocks = 0;
    this.processor = this.audio.createScriptProcessor(audioBlockFrames, 0, 1);
    this.processor.onaudioprocess = (event) => this.fill(event.outputBuffer.getChannelData(0));
    this.processor.connect(this.output);
    this.facts.audioRunning = true;
    this.audio.resume().catch(() => {});
  }

  fill(out) {
    const samples = this.render(out.length);
    if (samples === null) {
      out.fill(0);
      if (++this.quietBlocks >= quietBlocksBeforeStop) this.stop();
      return;
    }
    this.quietBlocks = 0;
    this.facts.soundBlocks += 1;
    out.set(samples);
  }

  // A silent page leaves the audio device alone, so a waiting game costs no processor time.
  stop() {
    if (this.processor === null) return;
    this.processor.onaudioprocess = null;
    this.processor.disconnect();
    this.processor = null;
    this.facts.audioRunning = false;
    this.audio.suspend().catch(() => {});
  }
}
