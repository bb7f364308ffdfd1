// A large compressed saver for the web player's figures: the demo with a sprite of full-screen
// bitmap frames (gradients with noise, made by ImageMagick), built compressed and packed.
//   node bench/make_large_saver.js VISTRELLE DEMO-DIR OUT.scr
"use strict";
const fs = require("node:fs");
const path = require("node:path");
const { execFileSync } = require("node:child_process");

const [tool, demoDir, out] = process.argv.slice(2);
const dir = out + ".d";
fs.rmSync(dir, { recursive: true, force: true });
fs.mkdirSync(dir, { recursive: true });
for (const f of fs.readdirSync(demoDir)) fs.copyFileSync(path.join(demoDir, f), path.join(dir, f));
const scene = JSON.parse(fs.readFileSync(path.join(demoDir, "scene.json"), "utf8"));
const picture = scene.Scene.Sprites.find((s) => s.Name === "Picture");
const slides = structuredClone(picture);
slides.Name = "Slides";
slides.Frames = [];
for (let i = 0; i < 24; ++i) {
  const file = `slide${i}.bmp`;
  execFileSync("convert", ["-size", "800x600", `gradient:#${(0x203040 + i * 0x080604).toString(16)}-#f0c080`,
    "-attenuate", "0.2", "+noise", "Uniform", "-type", "TrueColor", "BMP3:" + path.join(dir, file)]);
  slides.Frames.push({ Kind: 1, BitmapFile: file, Duration: 3, Width: 800, Height: 600,
    UseKeyColor: false, TransparentX: -1, TransparentY: -1 });
}
scene.Scene.Sprites.unshift(slides);
fs.writeFileSync(path.join(dir, "scene.json"), JSON.stringify(scene, null, 1));
execFileSync(tool, ["build", path.join(dir, "scene.json"), "-o", path.join(dir, "large.kin"),
  "--compress", "--force"]);
fs.writeFileSync(path.join(dir, "image.bin"), Buffer.alloc(1024, 0x4d));
execFileSync(tool, ["pack", path.join(dir, "image.bin"), path.join(dir, "large.kin"), "-o", out, "--force"]);
fs.rmSync(dir, { recursive: true, force: true });
