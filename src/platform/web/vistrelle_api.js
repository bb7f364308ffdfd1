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

    return { render };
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
