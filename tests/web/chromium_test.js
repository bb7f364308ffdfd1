// The player in headless Chromium: V.render gives the tool's pixels there too, V.play draws
// and ticks on the real clock with its sounds, and the page plays a dropped or chosen file,
// shows the tool's message for a damaged one, and asks for nothing but its own files, over
// http and from file://.
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const crypto = require("node:crypto");
const fs = require("node:fs");
const path = require("node:path");
const { need, workDir, nativeRender } = require("./web_test_util");
const { Chromium, serve } = require("./chromium");

const web = path.resolve(need("VISTRELLE_WEB"));
const demoFile = path.resolve(need("VISTRELLE_DEMO_SAVER"));
let fixtures, shots, server, browser;

test.before(async () => {
  fixtures = workDir("chromium-fixtures");
  shots = workDir("screenshots");
  const demo = fs.readFileSync(demoFile);
  fs.writeFileSync(path.join(fixtures, "demo.scr"), demo);
  // A saver cut short: its trailer is gone, so no scene can be found.
  fs.writeFileSync(path.join(fixtures, "damaged.scr"), demo.subarray(0, demo.length >> 1));
  server = await serve({ "/": web, "/fixtures/": fixtures });
  browser = await Chromium.launch(path.join(workDir("chromium"), "profile"));
});

test.after(async () => {
  if (browser) await browser.close();
  if (server) await server.close();
});

const sha256 = (bytes) => crypto.createHash("sha256").update(bytes).digest("hex");

// The page's own files, and data or blob addresses, are all it may ask for.
function foreignRequests(origin) {
  return browser.requests.filter(
    (u) => !u.startsWith(origin + "/") && !u.startsWith("data:") && !u.startsWith("blob:"));
}

test("render in the browser gives the tool's pixels", async () => {
  await browser.navigate(server.url + "/index.html");
  const runs = [{ ticks: 0 }, { ticks: 120, width: 640, height: 480, seed: 9 }];
  for (const run of runs) {
    const o = Object.assign({ width: 800, height: 600, seed: 1, sprites: true }, run);
    const got = await browser.eval(`(async () => {
      const V = await createVistrelle();
      const bytes = new Uint8Array(await (await fetch("/fixtures/demo.scr")).arrayBuffer());
      const r = V.render(bytes, ${JSON.stringify(o)});
      const digest = await crypto.subtle.digest("SHA-256", r.rgba);
      return [r.width, r.height, [...new Uint8Array(digest)]
        .map((b) => b.toString(16).padStart(2, "0")).join("")];
    })()`);
    const expected = nativeRender(demoFile, o, false, "chromium " + JSON.stringify(run));
    assert.deepStrictEqual(got, [o.width, o.height, sha256(expected)], JSON.stringify(run));
  }
});

test("play ticks on the clock and its canvas shows what render gives", async () => {
  await browser.navigate(server.url + "/index.html");
  await browser.eval(`(async () => {
    window.V = await createVistrelle();
    const bytes = new Uint8Array(await (await fetch("/fixtures/demo.scr")).arrayBuffer());
    window.testBytes = bytes;
    const canvas = document.createElement("canvas");
    document.body.append(canvas);
    window.testCanvas = canvas;
    window.p = V.play(bytes, canvas, { width: 640, height: 480, seed: 5 });
    await p.ready;
    window.startedAt = performance.now();
  })()`);
  await browser.until("p.ticks >= 10");
  // Never ahead of the clock: at most the ticks that the time passed allows.
  const [ticks, elapsed, interval] = await browser.eval(
    "[p.ticks, performance.now() - startedAt, p.interval]");
  assert.ok(ticks <= Math.floor(elapsed / interval) + 2, `${ticks} ticks in ${elapsed} ms`);
  // Paused, the canvas holds the window's picture after p.ticks ticks.
  const same = await browser.eval(`(() => {
    p.pause();
    const r = V.render(testBytes, { width: 640, height: 480, seed: 5, ticks: p.ticks });
    const shown = testCanvas.getContext("2d").getImageData(0, 0, 640, 480).data;
    let differ = 0;
    for (let i = 0; i < shown.length; ++i) if (shown[i] !== r.rgba[i]) ++differ;
    return [p.ticks, differ];
  })()`);
  assert.strictEqual(same[1], 0, `${same[1]} bytes differ after ${same[0]} ticks`);
  // The demo's chime: decoded at load and played by the schedule.
  const sound = await browser.eval("p.soundState()");
  assert.deepStrictEqual([sound.decoded, sound.failed], [1, 0], JSON.stringify(sound));
  await browser.eval("p.resume()");
  await browser.until("p.soundState().played > 0", 60);
  await browser.eval("p.stop()");
  assert.deepStrictEqual(foreignRequests(server.url), []);
});

// Opens the page, plays demo.scr dropped on it, then a damaged file; returns the page's state.
async function playOnPage(url, name) {
  await browser.navigate(url);
  // Ready, or the reason it could not start.
  await browser.until("!document.getElementById('status').textContent.startsWith('Loading')", 60);
  assert.strictEqual(await browser.eval("document.getElementById('status').textContent"), "Ready");
  const drop = async (file) => {
    for (const type of ["dragEnter", "dragOver", "drop"])
      await browser.send("Input.dispatchDragEvent", {
        type,
        x: 640,
        y: 400,
        data: { items: [], files: [file], dragOperationsMask: 1 },
      });
  };
  await drop(path.join(fixtures, "demo.scr"));
  await browser.until("document.getElementById('status').textContent.startsWith('demo.scr')");
  await browser.until(`(() => {
    const c = document.getElementById("screen");
    const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    for (let i = 0; i < d.length; i += 4) if (d[i] || d[i + 1] || d[i + 2]) return true;
    return false;
  })()`);
  await browser.screenshot(path.join(shots, name + "-playing.png"));
  const playing = await browser.eval("[document.getElementById('message').hidden]");
  await drop(path.join(fixtures, "damaged.scr"));
  await browser.until("!document.getElementById('message').hidden");
  await browser.screenshot(path.join(shots, name + "-damaged.png"));
  const message = await browser.eval("document.getElementById('message').textContent");
  return { playing, message };
}

test("the page plays a dropped file and shows the message for a damaged one", async () => {
  browser.requests = [];
  const r = await playOnPage(server.url + "/index.html", "http");
  assert.deepStrictEqual(r.playing, [true]);
  assert.match(r.message, /^damaged\.scrCannot read data from file\.\n\S/);
  assert.deepStrictEqual(foreignRequests(server.url), []);
});

test("the page works from file://", async () => {
  browser.requests = [];
  const r = await playOnPage("file://" + path.join(web, "index.html"), "file");
  assert.deepStrictEqual(r.playing, [true]);
  assert.match(r.message, /Cannot read data from file\./);
  assert.deepStrictEqual(foreignRequests("file://" + web), []);
});
