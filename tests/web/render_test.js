// V.render against `vistrelle render`: the same scenes, the same bytes.
//
// Scenes are the demo's description with variations (step kinds, shapes, gradients, GIF and
// JPEG frames, text in several faces and effects), built in every format version, plain and
// compressed, as bare containers and as packed saver files.
//
//   node --test tests/web/render_test.js   (VISTRELLE, VISTRELLE_WEB, VISTRELLE_DEMO_DIR and
//   VISTRELLE_TEST_DIR set by scripts/test)
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const fs = require("node:fs");
const path = require("node:path");
const { tool, workDir, loadPlayer, nativeRender, describeDifference } = require("./web_test_util");

const demoDir = process.env.VISTRELLE_DEMO_DIR;
const demo = JSON.parse(fs.readFileSync(path.join(demoDir, "scene.json"), "utf8"));

// A copy of the demo's description, changed by `edit`, with the demo's media beside it.
function sceneFolder(name, edit) {
  const dir = path.join(workDir("render"), name);
  fs.rmSync(dir, { recursive: true, force: true });
  fs.mkdirSync(dir, { recursive: true });
  for (const f of fs.readdirSync(demoDir))
    if (f !== "scene.json") fs.copyFileSync(path.join(demoDir, f), path.join(dir, f));
  const scene = structuredClone(demo);
  if (edit) edit(scene.Scene);
  fs.writeFileSync(path.join(dir, "scene.json"), JSON.stringify(scene, null, 1));
  return dir;
}

// Builds a container (and, when packed, a saver file behind a small image).
function buildScene(dir, { format, compressed, packed }) {
  const kin = path.join(dir, "scene.kin");
  const args = ["build", path.join(dir, "scene.json"), "-o", kin, "--force"];
  if (format) args.push("--format-version", String(format));
  args.push(compressed ? "--compress" : "--plain");
  tool(args);
  if (!packed) return { file: kin, container: true };
  const image = path.join(dir, "image.bin");
  fs.writeFileSync(image, Buffer.alloc(700, 0x4d));
  const scr = path.join(dir, "scene.scr");
  tool(["pack", image, kin, "-o", scr, "--force"]);
  return { file: scr, container: false };
}

const sprite = (scene, name) => scene.Sprites.find((s) => s.Name === name);
const textFrames = (scene) =>
  scene.Sprites.flatMap((s) => s.Frames).filter((f) => f.Kind === 2);

// name, the change to the demo, what to build, and the runs to compare.
const CASES = [
  { name: "demo", runs: [{ ticks: 0 }, { ticks: 1 }, { ticks: 37 }, { ticks: 250 }] },
  {
    name: "demo-packed",
    build: { packed: true, compressed: true },
    runs: [{ ticks: 60 }, { ticks: 5, width: 640, height: 480, seed: 77 }],
  },
  { name: "no-sprites", runs: [{ ticks: 10, sprites: false }] },
  {
    name: "stripes-and-gradient-bevel",
    edit: (s) => {
      s.BackgroundGradientStyle = 1;
      s.BackgroundGradientAngle = 30;
      s.BackgroundBevelStyle = 1;
      const card = sprite(s, "Card").Frames[0];
      card.ShapeGradientStyle = 1;
      card.ShapeGradientAngle = 135;
      card.ShapeBevelStyle = 1;
    },
    runs: [{ ticks: 20 }, { ticks: 90, width: 1024, height: 300 }],
  },
  {
    name: "faces-and-styles",
    edit: (s) => {
      const faces = [
        ["Times New Roman", 1],
        ["Courier New", 3],
        ["Tahoma", 1],
        ["Some Face Nobody Has", 4],
        ["Arial Narrow", 2],
      ];
      textFrames(s).forEach((f, i) => {
        f.FontName = faces[i % faces.length][0];
        f.FontStyle = faces[i % faces.length][1];
        f.Text += " \u00e9t\u00e9 \u00a9 \u2013";
      });
    },
    runs: [{ ticks: 120 }, { ticks: 300 }],
  },
  {
    name: "extruded-angles",
    edit: (s) => {
      textFrames(s).forEach((f, i) => {
        f.TextEffect = 3;
        f.ExtrudeDepth = 3 + i;
        f.ExtrudeAngle = [45, 135, 225, 315][i % 4];
        f.ExtrudeColor = 0x2040c0;
        f.FontHeight = 30;
      });
    },
    runs: [{ ticks: 150 }],
  },
];
// Every format version, plain and (where the format has chunks) compressed.
for (let format = 1; format <= 16; ++format)
  CASES.push({
    name: "format-" + format,
    build: { format, compressed: format >= 8 && format % 2 === 0 },
    runs: [{ ticks: 45 }],
  });

let V;
test.before(async () => {
  V = await loadPlayer();
});

for (const c of CASES) {
  test("render matches the tool: " + c.name, () => {
    const built = buildScene(sceneFolder(c.name, c.edit), c.build || {});
    const bytes = new Uint8Array(fs.readFileSync(built.file));
    for (const run of c.runs) {
      const o = Object.assign({ width: 800, height: 600, seed: 1, sprites: true }, run);
      const label = `${c.name} ${JSON.stringify(run)}`;
      const expected = nativeRender(built.file, o, built.container, label);
      const got = V.render(bytes, Object.assign({ container: built.container }, o));
      assert.strictEqual(got.width, o.width, label);
      assert.strictEqual(got.height, o.height, label);
      const diff = describeDifference(got.rgba, expected, o.width);
      assert.ok(!diff, `${label}: ${diff}`);
    }
  });
}

test("render refuses bad files and options with the tool's message", () => {
  const good = new Uint8Array(fs.readFileSync(buildScene(sceneFolder("errors"), {}).file));
  const truncated = good.slice(0, good.length >> 1);
  const cannotRead = /^Cannot read data from file\.\n\S/;
  // bytes, options, the message, and whether to hold it against the tool's own text
  const cases = [
    [new Uint8Array(0), {}, cannotRead, true],
    [new Uint8Array([1, 2, 3]), {}, cannotRead, true],
    [truncated, { container: true }, cannotRead, true],
    [good, { container: true, width: 0 }, /width and height/],
    [good, { container: true, height: 20000 }, /width and height/],
    [good, { container: true, ticks: -1 }, /ticks/],
  ];
  for (const [bytes, options, message, native] of cases) {
    assert.throws(() => V.render(bytes, options), { message }, JSON.stringify(options));
    if (native) {
      // The text is the tool's own.
      const file = path.join(workDir("render"), "damaged.bin");
      fs.writeFileSync(file, bytes);
      const args = ["render", file, "--ticks", "0", "-o", file + ".png", "--force"];
      if (options.container) args.push("--container");
      const r = tool(args, true);
      assert.strictEqual(r.status, 1);
      assert.throws(() => V.render(bytes, options), { message: r.stderr.trimEnd() });
    }
  }
  assert.throws(() => V.render([1, 2, 3]), TypeError);
  assert.throws(() => V.render(good, { ticks: 1.5 }), TypeError);
});
