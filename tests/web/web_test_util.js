// What the web tests share: the tool, a work folder, the player, pictures to compare.
"use strict";
const fs = require("node:fs");
const path = require("node:path");
const { spawnSync, execFileSync } = require("node:child_process");

function need(name) {
  const v = process.env[name];
  if (!v) throw new Error(name + " is not set (scripts/test sets it)");
  return v;
}

// Runs the tool; throws unless it succeeds (or `allowFail`), returns {status, stdout, stderr}.
function tool(args, allowFail = false) {
  const r = spawnSync(need("VISTRELLE"), args, { encoding: "utf8" });
  if (r.error) throw r.error;
  if (!allowFail && r.status !== 0)
    throw new Error(`vistrelle ${args.join(" ")} failed (${r.status}): ${r.stderr}`);
  return r;
}

function workDir(name) {
  const dir = path.join(need("VISTRELLE_TEST_DIR"), "web", name);
  fs.mkdirSync(dir, { recursive: true });
  return dir;
}

async function loadPlayer() {
  const { createVistrelle } = require(path.join(need("VISTRELLE_WEB"), "vistrelle.js"));
  return createVistrelle();
}

// What `vistrelle render` writes for these options, as RGBA bytes.
function nativeRender(file, o, container, label) {
  const png = path.join(workDir("native"), label.replace(/[^A-Za-z0-9]+/g, "_") + ".png");
  const args = ["render", file, "--ticks", String(o.ticks), "--size", `${o.width}x${o.height}`];
  args.push("--seed", String(o.seed), "-o", png, "--force");
  if (container) args.push("--container");
  if (!o.sprites) args.push("--no-sprites");
  tool(args);
  return execFileSync("convert", [png, "-depth", "8", "rgba:-"], { maxBuffer: 1 << 30 });
}

// Empty when the pictures are the same; otherwise how many pixels differ and the first.
function describeDifference(got, expected, width) {
  if (got.length !== expected.length)
    return `${got.length} bytes, expected ${expected.length}`;
  let count = 0;
  let first = -1;
  for (let i = 0; i < got.length; i += 4) {
    if (got[i] !== expected[i] || got[i + 1] !== expected[i + 1] || got[i + 2] !== expected[i + 2] ||
        got[i + 3] !== expected[i + 3]) {
      if (first < 0) first = i / 4;
      ++count;
    }
  }
  if (!count) return "";
  const at = (b, i) => Array.from(b.slice(i * 4, i * 4 + 4)).join(",");
  return `${count} pixels differ, the first at (${first % width}, ${Math.floor(first / width)}): ` +
    `${at(got, first)} instead of ${at(expected, first)}`;
}

module.exports = { need, tool, workDir, loadPlayer, nativeRender, describeDifference };
