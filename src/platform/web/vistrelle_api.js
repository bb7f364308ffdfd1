// vistrelle.js: the Vistrelle web player. A classic script: it defines createVistrelle(),
// which loads the player (vistrelle.wasm and the fonts beside this script) and resolves to
// the player's interface. Nothing is requested but these files.
(function (global) {
  "use strict";

  const isNode = typeof process === "object" && !!(process.versions && process.versions.node);
  const here = isNode
    ? __dirname + "/"
    : (document.currentScript && document.currentScript.src
        ? document.currentScript.src
        : location.href
      ).replace(/[?#].*$/, "").replace(/[^/]*$/, "");

  /* MODULE */

  const FONTS = [/* FONTS */];

  function decodeBase64(text) {
    const raw = atob(text);
    const bytes = new Uint8Array(raw.length);
    for (let i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
    return bytes;
  }

  function loadScript(url) {
    return new Promise((resolve, reject) => {
      const s = document.createElement("script");
      s.src = url;
      s.onload = () => {
        s.remove();
        resolve();
      };
      s.onerror = () => reject(new Error("cannot load " + url));
      document.head.appendChild(s);
    });
  }

  // One of the player's own files. A page opened from file:// may not fetch files, so there
  // the file's script copy hands the bytes over.
  async function loadOwnFile(name) {
    if (isNode) return new Uint8Array(require("fs").readFileSync(here + name));
    if (here.startsWith("file:")) {
      await loadScript(here + name + ".js");
      const files = global.VistrelleFiles || {};
      const text = files[name];
      delete files[name];
      if (typeof text !== "string") throw new Error("cannot load " + here + name);
      return decodeBase64(text);
    }
    const response = await fetch(here + name);
    if (!response.ok) throw new Error("cannot load " + here + name + ": " + response.status);
    return new Uint8Array(await response.arrayBuffer());
  }

  function checkBytes(bytes) {
    if (!(bytes instanceof Uint8Array))
      throw new TypeError("the saver file must be given as a Uint8Array");
  }

  function integer(value, name) {
    const n = Number(value);
    if (!Number.isInteger(n)) throw new TypeError(name + " wants an integer, got " + value);
    return n;
  }

  function makePlayer(M) {
    const error = () => new Error(M.UTF8ToString(M._vis_error()));

    // Copies bytes into the module for the duration of f.
    function withBytes(bytes, f) {
      const p = bytes.length > 0 ? M._malloc(bytes.length) : 0;
      if (bytes.length > 0 && p === 0) throw new Error("Out of memory: the file is too large.");
      try {
        if (p) M.HEAPU8.set(bytes, p);
        return f(p, bytes.length);
      } finally {
        if (p) M._free(p);
      }
    }

    function render(bytes, options) {
      checkBytes(bytes);
      const o = Object.assign(
        { width: 800, height: 600, seed: 1, ticks: 0, container: false, sprites: true },
        options || {}
      );
      const width = integer(o.width, "width");
      const height = integer(o.height, "height");
      const ticks = integer(o.ticks, "ticks");
      const seed = integer(o.seed, "seed") >>> 0;
      const ok = withBytes(bytes, (p, n) =>
        M._vis_render(p, n, width, height, seed, ticks, o.container ? 1 : 0, o.sprites ? 1 : 0)
      );
      if (!ok) throw error();
      const w = M._vis_picture_width();
      const h = M._vis_picture_height();
      const at = M._vis_picture_rgba();
      const rgba = M.HEAPU8.slice(at, at + w * h * 4);
      M._vis_picture_free();
      return { width: w, height: h, rgba };
    }

    // Whether a saver file's stored checksum matches (a bare container has none).
    function checksumOk(bytes, container) {
      return container || withBytes(bytes, (p, n) => M._vis_checksum_ok(p, n)) === 1;
    }

    const audio = makeAudio(M);
    M.vistrelleAudio = audio;

    // Plays a scene into a canvas on the real clock; see the README for the options.
    function play(bytes, canvas, options) {
      checkBytes(bytes);
      const now = new Date();
      const o = Object.assign(
        {
          width: canvas.width || 800,
          height: canvas.height || 600,
          // the scene's own seed: the time of day in milliseconds
          seed: ((now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds()) * 1000 +
            now.getMilliseconds(),
          container: false,
          sprites: true,
          sound: true,
          onError: null,
        },
        options || {}
      );
      const width = integer(o.width, "width");
      const height = integer(o.height, "height");
      const seed = integer(o.seed, "seed") >>> 0;
      const id = withBytes(bytes, (p, n) =>
        M._vis_session_open(p, n, width, height, seed, o.container ? 1 : 0, o.sprites ? 1 : 0,
                            o.sound ? 1 : 0)
      );
      if (!id) throw error();
      if (o.fps !== undefined) M._vis_session_set_fps(id, integer(o.fps, "fps"));
      const w = M._vis_session_width(id);
      const h = M._vis_session_height(id);
      canvas.width = w;
      canvas.height = h;
      const g = canvas.getContext("2d");
      let image = null;
      // The window's picture as image data over the module's memory (renewed when the
      // memory grows).
      const picture = () => {
        const at = M._vis_session_rgba(id);
        if (!image || image.data.buffer !== M.HEAPU8.buffer || image.at !== at) {
          image = new ImageData(new Uint8ClampedArray(M.HEAPU8.buffer, at, w * h * 4), w, h);
          image.at = at;
        }
        return image;
      };
      g.putImageData(picture(), 0, 0);

      let checked;
      let stopped = false;
      let paused = false;
      let frameRequest = 0;
      let last = 0;
      let owed = 0;
      const controller = {
        width: w,
        height: h,
        ticks: 0,
        about: JSON.parse(M.UTF8ToString(M._vis_session_about(id))),
        clipFrames: M._vis_session_clip_frames(id),
        // Whether the saver file's stored checksum matches (read over the whole file on
        // first use).
        get checksumOk() {
          if (checked === undefined) checked = checksumOk(bytes, o.container);
          return checked;
        },
        soundState: () => audio.state(),
        ready: null,
        get interval() {
          return stopped ? 0 : M._vis_session_interval(id);
        },
        get fps() {
          return stopped ? 0 : M._vis_session_fps(id);
        },
        setFps(fps) {
          if (!stopped) M._vis_session_set_fps(id, integer(fps, "fps"));
        },
        get sound() {
          return !stopped && o.sound && M._vis_session_play_sound(id) === 1;
        },
        setSound(on) {
          if (stopped || !o.sound) return;
          M._vis_session_set_play_sound(id, on ? 1 : 0);
          audio.mute(!on);
        },
        get paused() {
          return paused;
        },
        pause() {
          paused = true;
          audio.suspend();
        },
        resume() {
          paused = false;
          audio.resume();
        },
        // One tick now, drawn at once unless `draw` is false (the page's clock ticks by
        // itself; this is for tests and benchmarks).
        tick(draw = true) {
          if (stopped) return;
          const n = M._vis_session_tick(id);
          if (n < 0) return fail(error());
          ++controller.ticks;
          if (!draw) return;
          const rects = M._vis_session_rects(id) >> 2;
          const data = picture();
          for (let i = 0; i < n; ++i) {
            const [l, t, r, b] = M.HEAP32.subarray(rects + 4 * i, rects + 4 * i + 4);
            g.putImageData(data, 0, 0, l, t, r - l, b - t);
          }
        },
        stop() {
          if (stopped) return;
          stopped = true;
          cancelFrame(frameRequest);
          M._vis_session_close(id);
          audio.closeAll();
        },
      };
      const fail = (e) => {
        controller.stop();
        if (o.onError) o.onError(e);
        else console.error(e);
      };
      // Ticks as the clock says they are due, a few at most per picture: a page that fell
      // far behind (a hidden tab) goes on from now.
      const frame = (t) => {
        if (stopped) return;
        if (!paused) {
          owed += t - last;
          const interval = Math.max(1, M._vis_session_interval(id));
          for (let n = 0; owed >= interval && n < 20 && !stopped; ++n) {
            controller.tick();
            owed -= interval;
          }
          if (owed > 4 * interval) owed = 0;
        }
        last = t;
        frameRequest = requestFrame(frame);
      };
      // Sounds are decoded before the first tick.
      controller.ready = (o.sound ? audio.decode(id) : Promise.resolve()).then(() => {
        if (stopped) return;
        last = now2();
        frameRequest = requestFrame(frame);
      });
      return controller;
    }

    return { render, play, unlockAudio: () => audio.unlock() };
  }

  const now2 = () => (typeof performance === "object" ? performance.now() : Date.now());
  const requestFrame = (f) =>
    typeof requestAnimationFrame === "function"
      ? requestAnimationFrame(f)
      : setTimeout(() => f(now2()), 16);
  const cancelFrame = (r) =>
    typeof cancelAnimationFrame === "function" ? cancelAnimationFrame(r) : clearTimeout(r);

  // The sound side of the web port's media device: every sound copy of a scene is decoded
  // when the scene loads; devices play them through one gain (sound on or off).
  function makeAudio(M) {
    const AC = global.AudioContext || global.webkitAudioContext;
    let ctx = null;
    let gain = null;
    const decoded = new Map(); // path -> AudioBuffer, or null where decoding failed
    const devices = new Map(); // id -> { buffer, source, offset, startedAt }
    const state = { decoded: 0, failed: 0, played: 0 };
    const context = () => {
      if (!ctx && AC) {
        ctx = new AC();
        gain = ctx.createGain();
        gain.connect(ctx.destination);
      }
      return ctx;
    };
    const positionOf = (d) => {
      if (!d.source) return d.offset;
      return Math.min(d.buffer.duration, d.offset + (ctx.currentTime - d.startedAt));
    };
    const halt = (d) => {
      if (!d.source) return;
      d.offset = positionOf(d);
      d.source.onended = null;
      try {
        d.source.stop();
      } catch (e) {
        // already ended
      }
      d.source = null;
    };
    return {
      // Browsers let sound start only from a user's gesture: call this in its handler.
      unlock() {
        const c = context();
        if (c && c.state === "suspended") c.resume();
      },
      // What the sounds of the scene did so far: decoded and failed copies, sounds started,
      // and whether one plays now.
      state() {
        const playing = [...devices.values()].some((d) => d.source);
        return Object.assign({ playing }, state);
      },
      async decode(session) {
        const c = context();
        state.decoded = state.failed = state.played = 0;
        const count = M._vis_session_sound_count(session);
        const jobs = [];
        for (let i = 0; i < count; ++i) {
          const path = M.UTF8ToString(M._vis_session_sound_path(session, i));
          const at = M._vis_session_sound_data(session, i);
          const size = M._vis_session_sound_size(session, i);
          const bytes = M.HEAPU8.slice(at, at + size);
          const failed = () => {
            decoded.set(path, null);
            ++state.failed;
          };
          if (!c) {
            failed();
            continue;
          }
          jobs.push(
            c.decodeAudioData(bytes.buffer).then((buffer) => {
              decoded.set(path, buffer);
              ++state.decoded;
            }, failed)
          );
        }
        await Promise.all(jobs);
      },
      open(id, path) {
        const buffer = decoded.get(path);
        if (!buffer) return -1;
        devices.set(id, { buffer, source: null, offset: 0, startedAt: 0 });
        return Math.round(buffer.duration * 1000);
      },
      close(id) {
        const d = devices.get(id);
        if (d) halt(d);
        devices.delete(id);
      },
      closeAll() {
        for (const id of [...devices.keys()]) this.close(id);
      },
      length(id) {
        const d = devices.get(id);
        return d ? Math.round(d.buffer.duration * 1000) : 0;
      },
      position(id) {
        const d = devices.get(id);
        return d ? Math.round(positionOf(d) * 1000) : 0;
      },
      playing(id) {
        const d = devices.get(id);
        return !!(d && d.source);
      },
      play(id) {
        const d = devices.get(id);
        if (!d || d.source || !ctx) return;
        if (d.offset >= d.buffer.duration) return;
        const source = ctx.createBufferSource();
        source.buffer = d.buffer;
        source.connect(gain);
        source.onended = () => {
          if (d.source !== source) return;
          d.source = null;
          d.offset = d.buffer.duration;
        };
        d.startedAt = ctx.currentTime;
        d.source = source;
        source.start(0, d.offset);
        ++state.played;
      },
      stop(id) {
        const d = devices.get(id);
        if (d) halt(d);
      },
      rewind(id) {
        const d = devices.get(id);
        if (!d) return;
        halt(d);
        d.offset = 0;
      },
      mute(on) {
        if (gain) gain.gain.value = on ? 0 : 1;
      },
      suspend() {
        if (ctx && ctx.state === "running") ctx.suspend();
      },
      resume() {
        if (ctx && ctx.state === "suspended") ctx.resume();
      },
    };
  }

  async function createVistrelle() {
    const [wasm, ...fonts] = await Promise.all(
      ["vistrelle.wasm", ...FONTS.map((f) => "fonts/" + f)].map(loadOwnFile)
    );
    const M = await VistrelleModule({
      wasmBinary: wasm,
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
    });
    M.FS.mkdir("/fonts");
    fonts.forEach((bytes, i) => M.FS.writeFile("/fonts/" + FONTS[i], bytes));
    const folder = M._malloc(8);
    M.HEAPU8.set([47, 102, 111, 110, 116, 115, 0], folder); // "/fonts"
    const ok = M._vis_init(folder);
    M._free(folder);
    if (!ok) throw new Error(M.UTF8ToString(M._vis_error()));
    return makePlayer(M);
  }

  global.createVistrelle = createVistrelle;
  if (isNode && typeof module === "object") module.exports = { createVistrelle };
})(typeof self !== "undefined" ? self : globalThis);
