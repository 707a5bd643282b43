// The page's speaker: the host renders the square wave on the audio clock, block by block, while anything sounds.
// The blocks play through an AudioWorklet; a browser without one (an old one, or any page that is no secure
// context, such as one served over plain http from another machine) plays them through a ScriptProcessor node.
const audioBlockFrames = 1024;  // about 21 ms at 48 kHz: larger blocks add a lag that players notice
// The worklet holds this much ahead of what plays: a main thread busy for that long (a slow phone's, drawing or
// running the game) still leaves no gap in the sound. The game's clock, not the audio's, times the tune, so this
// adds no delay to it; only a sound that starts while another plays waits behind what is held.
const aheadMs = 150;
const quietBlocksBeforeStop = 4;  // the audio stops once this many blocks in a row were silent
const processorName = 'velmirath-speaker';

// The worklet's processor, on the audio thread: it plays the blocks the page sends it, silence when it has none,
// and each time a block's worth of time has played while it holds less than its frames ahead, asks for more,
// telling how many frames it has taken in all, so that the page refills it to the full depth however late the
// request comes.
// It is given to the worklet as text in a data: URL, so the page in one file needs no file of its own for it (a
// Blob's URL would not do there: a page opened from disk has an origin of its own that no Blob URL shares).
function speakerProcessor(name) {
  class SpeakerProcessor extends AudioWorkletProcessor {
    constructor(options) {
      super();
      this.blockFrames = options.processorOptions.blockFrames;
      this.aheadFrames = options.processorOptions.aheadFrames;
      this.blocks = [];
      this.offset = 0;  // into the first block
      this.held = 0;  // frames not played yet
      this.played = 0;  // frames played since the last request
      this.taken = 0;  // frames taken from the blocks, in all
      this.stopped = false;
      this.port.onmessage = (event) => {
        if (event.data === 'stop') {
          this.stopped = true;
          return;
        }
        this.blocks.push(event.data);
        this.held += event.data.length;
      };
    }

    process(inputs, outputs) {
      if (this.stopped) return false;
      const out = outputs[0][0];  // silent to begin with
      let at = 0;
      while (at < out.length && this.blocks.length > 0) {
        const block = this.blocks[0];
        const count = Math.min(out.length - at, block.length - this.offset);
        out.set(block.subarray(this.offset, this.offset + count), at);
        at += count;
        this.offset += count;
        this.held -= count;
        this.taken += count;
        if (this.offset === block.length) {
          this.blocks.shift();
          this.offset = 0;
        }
      }
      this.played += out.length;
      if (this.played >= this.blockFrames) {
        this.played -= this.blockFrames;
        if (this.held < this.aheadFrames) this.port.postMessage(this.taken);
      }
      return true;
    }
  }
  registerProcessor(name, SpeakerProcessor);
}

// render(frames) returns the next frames of the game's speaker as a Float32Array, or null while it is quiet.
// Muting only turns the output down: the wave is rendered and the tune keeps its time either way.
export class Speaker {
  constructor(render, facts) {
    this.render = render;
    this.facts = facts;
    this.audio = null;
    this.output = null;  // the gain that mutes
    this.workletReady = null;  // resolves to whether the worklet's processor is there to use
    this.running = false;
    this.node = null;  // the AudioWorkletNode or the ScriptProcessorNode that plays
    this.nodeIsWorklet = false;
    this.quietBlocks = 0;
    this.heldFrames = 0;  // frames the playing node still holds, as far as the page knows
    this.soundOn = true;
  }

  get rateHz() {
    return this.audio ? this.audio.sampleRate : 0;
  }

  // Browsers start sound only after a gesture of the user: the page opens the audio once Play has shown the first
  // frame, and the worklet loads well before the first sound (the studio logo shows for three seconds).
  open() {
    if (this.audio === null && typeof AudioContext === 'function') {
      try {
        this.audio = new AudioContext({ latencyHint: 'interactive' });
        this.output = this.audio.createGain();
        this.output.connect(this.audio.destination);
        this.setSoundOn(this.soundOn);
        this.workletReady = this.loadWorklet();
      } catch {
        this.audio = null;  // the game plays silently
      }
    }
    if (this.audio) this.audio.resume().catch(() => {});
  }

  async loadWorklet() {
    if (!this.audio.audioWorklet || typeof AudioWorkletNode !== 'function') return false;
    const code = `(${speakerProcessor})(${JSON.stringify(processorName)});`;
    try {
      await this.audio.audioWorklet.addModule(`data:text/javascript,${encodeURIComponent(code)}`);
      return true;
    } catch {
      return false;
    }
  }

  setSoundOn(on) {
    this.soundOn = on;
    if (this.output) this.output.gain.value = on ? 1 : 0;
  }

  // The game queued a sound: the audio runs until its blocks come back quiet.
  wake() {
    if (this.audio === null || this.running) return;
    this.running = true;
    this.quietBlocks = 0;
    this.facts.audioRunning = true;
    this.audio.resume().catch(() => {});
    this.workletReady.then((worklet) => {
      // Stopped meanwhile, or already playing from an earlier wake while the worklet was loading.
      if (!this.running || this.node !== null) return;
      if (worklet) this.playThroughWorklet();
      else this.playThroughScriptProcessor();
    });
  }

  // The worklet asks for blocks as it plays; the first ones are sent at once, so the sound starts with the next
  // quantum. Each request is answered with as many blocks as bring what it holds back to the full depth.
  playThroughWorklet() {
    const aheadFrames = Math.ceil(aheadMs / 1000 * this.audio.sampleRate / audioBlockFrames) * audioBlockFrames;
    const node = new AudioWorkletNode(this.audio, processorName, {
      numberOfInputs: 0,
      numberOfOutputs: 1,
      outputChannelCount: [1],
      processorOptions: { blockFrames: audioBlockFrames, aheadFrames },
    });
    this.node = node;
    this.nodeIsWorklet = true;
    let sentFrames = 0;
    const refill = (takenFrames) => {
      this.heldFrames = sentFrames - takenFrames;  // at least what it holds: it has played on since it asked
      while (this.node === node && this.heldFrames < aheadFrames) {
        const samples = this.next(audioBlockFrames);
        if (samples === null || this.node !== node) return;
        sentFrames += samples.length;
        this.heldFrames += samples.length;
        const block = samples.slice();  // out of the module's memory, and handed over whole
        node.port.postMessage(block, [block.buffer]);
      }
    };
    node.port.onmessage = (event) => refill(event.data);
    node.connect(this.output);
    this.facts.audioPath = 'worklet';
    refill(0);
  }

  playThroughScriptProcessor() {
    this.node = this.audio.createScriptProcessor(audioBlockFrames, 0, 1);
    this.nodeIsWorklet = false;
    this.node.onaudioprocess = (event) => {
      const out = event.outputBuffer.getChannelData(0);
      const samples = this.next(out.length);
      if (samples === null) out.fill(0);
      else out.set(samples);
    };
    this.node.connect(this.output);
    this.facts.audioPath = 'script-processor';
  }

  // The next block of the wave; after some quiet ones in a row, once the node has played all it held, the audio
  // stops.
  next(frames) {
    const samples = this.render(frames);
    if (samples === null) {
      if (++this.quietBlocks >= quietBlocksBeforeStop && this.heldFrames <= 0) this.stop();
      return null;
    }
    this.quietBlocks = 0;
    this.facts.soundBlocks += 1;
    this.facts.lastSoundMs = performance.now();
    return samples;
  }

  // A silent page leaves the audio device alone, so a waiting game costs no processor time.
  stop() {
    if (!this.running) return;
    this.running = false;
    if (this.node !== null && this.nodeIsWorklet) {
      this.node.port.onmessage = null;
      this.node.port.postMessage('stop');
    } else if (this.node !== null) {
      this.node.onaudioprocess = null;
    }
    if (this.node !== null) this.node.disconnect();
    this.node = null;
    this.heldFrames = 0;
    this.facts.audioRunning = false;
    this.audio.suspend().catch(() => {});
  }
}
