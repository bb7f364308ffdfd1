// The web player's figures beside the native tool's, in one run (scripts/bench-web): the load
// of saver files, and ticks per second at 1920 x 1080 with and without the canvas upload.
//   node bench/web_player_bench.js BENCH-BINARY WEB-DIR SAVER...
"use strict";
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { execFileSync } = require("node:child_process");
const { Chromium, serve } = require("../tests/web/chromium");

const [bench, web, ...savers] = process.argv.slice(2);

function native(saver) {
  const out = execFileSync(bench, ["--benchmark_filter=SaverFile", "--benchmark_format=json"], {
    env: Object.assign({}, process.env, { VISTRELLE_BENCH_SAVER: saver }),
    maxBuffer: 1 << 26,
  });
  const runs = JSON.parse(out).benchmarks;
  const load = runs.find((b) => b.name.startsWith("BM_LoadSaverFile"));
  const tick = runs.find((b) => b.name.startsWith("BM_TickSaverFile"));
  return { loadMs: load.real_time, ticksPerS: tick.ticks_per_s };
}

async function browserFigures(browser, name) {
  return browser.eval(`(async () => {
    const V = window.V || (window.V = await createVistrelle());
    const bytes = new Uint8Array(await (await fetch("/savers/${name}")).arrayBuffer());
    const canvas = document.createElement("canvas");
    const loads = [];
    for (let i = 0; i < 5; ++i) {
      const t0 = performance.now();
      const p = V.play(bytes, canvas, { width: 800, height: 600, sound: false });
      loads.push(performance.now() - t0);
      p.stop();
    }
    loads.sort((a, b) => a - b);
    const p = V.play(bytes, canvas, { width: 1920, height: 1080, sound: false });
    p.pause();
    p.tick();
    const rate = (draw) => {
      const t0 = performance.now();
      let n = 0;
      while (performance.now() - t0 < 2000) {
        p.tick(draw);
        ++n;
      }
      return n / ((performance.now() - t0) / 1000);
    };
    const withUpload = rate(true);
    const withoutUpload = rate(false);
    p.stop();
    return { loadMs: loads[2], withUpload, withoutUpload };
  })()`);
}

(async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "vistrelle-bench-"));
  const byName = {};
  for (const s of savers) byName[path.basename(s)] = s;
  const server = await serve({ "/": web, "/savers/": path.dirname(savers[0]) });
  const browser = await Chromium.launch(path.join(dir, "profile"));
  try {
    await browser.navigate(server.url + "/index.html");
    const rows = [];
    for (const s of savers) {
      const n = native(s);
      const b = await browserFigures(browser, path.basename(s));
      rows.push({ s, n, b });
    }
    console.log("saver                     size    load native  load browser   ticks/s 1920x1080: native  browser  browser+upload");
    for (const { s, n, b } of rows) {
      const size = (fs.statSync(s).size / 1e6).toFixed(1) + " MB";
      console.log(
        path.basename(s).padEnd(22) + size.padStart(9) +
        (n.loadMs.toFixed(1) + " ms").padStart(14) + (b.loadMs.toFixed(1) + " ms").padStart(14) +
        n.ticksPerS.toFixed(0).padStart(26) + b.withoutUpload.toFixed(0).padStart(9) +
        b.withUpload.toFixed(0).padStart(16));
    }
  } finally {
    await browser.close();
    await server.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
