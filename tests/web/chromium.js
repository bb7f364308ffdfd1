// Headless Chromium driven over the DevTools protocol on a pipe (no port, no driver), with
// its own profile folder, and a static server of the player's files on 127.0.0.1.
"use strict";
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const http = require("node:http");
const { spawn } = require("node:child_process");

class Chromium {
  // Starts Chromium; `profile` is a fresh folder of its own.
  static async launch(profile) {
    fs.rmSync(profile, { recursive: true, force: true });
    fs.mkdirSync(profile, { recursive: true });
    const args = [
      "--headless=new",
      "--disable-gpu",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--no-first-run",
      "--no-default-browser-check",
      "--autoplay-policy=no-user-gesture-required",
      "--window-size=1280,800",
      `--user-data-dir=${profile}`,
      "--remote-debugging-pipe",
    ];
    if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
    args.push("about:blank");
    const child = spawn("chromium", args, { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"] });
    const c = new Chromium(child);
    await c.attach();
    return c;
  }

  constructor(child) {
    this.child = child;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    this.stderr = "";
    this.exited = false;
    child.stderr.on("data", (d) => {
      if (this.stderr.length < 20000) this.stderr += d;
    });
    let buffer = Buffer.alloc(0);
    child.stdio[4].on("data", (chunk) => {
      buffer = Buffer.concat([buffer, chunk]);
      for (let end; (end = buffer.indexOf(0)) >= 0; ) {
        const message = JSON.parse(buffer.subarray(0, end).toString("utf8"));
        buffer = buffer.subarray(end + 1);
        this.receive(message);
      }
    });
    child.on("exit", () => {
      this.exited = true;
      for (const { reject } of this.pending.values())
        reject(new Error("chromium ended: " + this.stderr.slice(-2000)));
      this.pending.clear();
    });
  }

  receive(m) {
    if (m.id && this.pending.has(m.id)) {
      const { resolve, reject, method } = this.pending.get(m.id);
      this.pending.delete(m.id);
      if (m.error) reject(new Error(`${method}: ${m.error.message}`));
      else resolve(m.result);
      return;
    }
    for (const l of this.listeners) l(m);
  }

  send(method, params = {}, sessionId = this.session) {
    if (this.exited) return Promise.reject(new Error("chromium has ended"));
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.child.stdio[3].write(JSON.stringify(message) + "\0");
    });
  }

  on(f) {
    this.listeners.push(f);
  }

  async attach() {
    const { targetInfos } = await this.send("Target.getTargets", {}, null);
    const page = targetInfos.find((t) => t.type === "page");
    const { sessionId } = await this.send(
      "Target.attachToTarget", { targetId: page.targetId, flatten: true }, null);
    this.session = sessionId;
    await this.send("Page.enable");
    await this.send("Runtime.enable");
    await this.send("Network.enable");
    this.requests = [];
    this.console = [];
    this.on((m) => {
      if (m.method === "Network.requestWillBeSent") this.requests.push(m.params.request.url);
      if (m.method === "Runtime.consoleAPICalled")
        this.console.push(m.params.args.map((a) => a.value).join(" "));
      if (m.method === "Runtime.exceptionThrown")
        this.console.push("exception: " + JSON.stringify(m.params.exceptionDetails).slice(0, 500));
    });
  }

  async navigate(url) {
    const loaded = new Promise((resolve) => {
      const l = (m) => {
        if (m.method === "Page.loadEventFired") {
          this.listeners.splice(this.listeners.indexOf(l), 1);
          resolve();
        }
      };
      this.on(l);
    });
    const r = await this.send("Page.navigate", { url });
    if (r.errorText) throw new Error(`cannot open ${url}: ${r.errorText}`);
    await loaded;
  }

  // The value of an expression in the page (promises awaited); page errors throw.
  async eval(expression) {
    const r = await this.send("Runtime.evaluate", {
      expression,
      awaitPromise: true,
      returnByValue: true,
      userGesture: true,
    });
    if (r.exceptionDetails) {
      const d = r.exceptionDetails;
      throw new Error("in the page: " + ((d.exception && d.exception.description) || d.text));
    }
    return r.result.value;
  }

  // Polls an expression until it is truthy; throws after `seconds`.
  async until(expression, seconds = 30) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const v = await this.eval(expression);
      if (v) return v;
      if (Date.now() > end)
        throw new Error(`still false after ${seconds} s: ${expression}\n` +
                        `the page's console: ${this.console.slice(-10).join("\n")}`);
      await new Promise((r) => setTimeout(r, 100));
    }
  }

  async screenshot(file) {
    const { data } = await this.send("Page.captureScreenshot", { format: "png" });
    fs.writeFileSync(file, Buffer.from(data, "base64"));
  }

  close() {
    if (this.exited) return Promise.resolve();
    return new Promise((resolve) => {
      const timer = setTimeout(() => this.child.kill("SIGKILL"), 5000);
      this.child.on("exit", () => {
        clearTimeout(timer);
        resolve();
      });
      this.send("Browser.close", {}, null).catch(() => {});
    });
  }
}

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".css": "text/css",
  ".wasm": "application/wasm",
  ".ttf": "font/ttf",
};

// Serves `roots` ({ "/": dir, "/fixtures/": dir }) on 127.0.0.1; resolves to { url, close }.
function serve(roots) {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, "http://127.0.0.1");
    const prefix = Object.keys(roots)
      .sort((a, b) => b.length - a.length)
      .find((p) => url.pathname.startsWith(p));
    const rel = prefix ? decodeURIComponent(url.pathname.slice(prefix.length)) : null;
    const root = prefix && path.resolve(roots[prefix]);
    const file = rel !== null && path.resolve(root, rel || "index.html");
    if (!file || !file.startsWith(root + path.sep) || !fs.existsSync(file) ||
        !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, {
      "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
      "Cache-Control": "no-store",
    });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}`,
        close: () => new Promise((r) => server.close(r)),
      });
    });
  });
}

module.exports = { Chromium, serve, tmpdir: os.tmpdir };
