// The page's size and start-up, measured in Debian's headless chromium
// (a benchmark, not a test): every file of the page compressed, the bytes a
// first visit really sends (the service worker's fetches too), and the time
// from navigation to the worked housing example shown, against a blank page
// that only loads the same WebAssembly module and paints the same banner.
// The rounds alternate which of the two loads first, and both orders are
// reported. Also writes the screenshots of the three calculators at 360
// and 1280 px when SCREENSHOTS names a folder.
//
// SITE: the built page's folder. Served by scripts/web_server.py, as
// scripts/web.sh serves it.
import { spawn } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { chromium } from "playwright-core";

const SITE = process.env.SITE;
const RUNS = Number(process.env.RUNS || 16);
const WARMUP = Number(process.env.WARMUP ?? 2);
const ROOT = new URL("../../", import.meta.url).pathname;

function files(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? files(path.join(dir, e.name)) : [path.join(dir, e.name)]);
}
let total = 0;
for (const f of files(SITE)) {
  const gz = zlib.gzipSync(fs.readFileSync(f), { level: 9 }).length;
  total += gz;
  console.log(`${path.relative(SITE, f).padEnd(40)} ${String(fs.statSync(f).size).padStart(7)} B  ${String(gz).padStart(6)} B gzip`);
}
console.log(`all files, compressed: ${(total / 1024).toFixed(1)} KB (budget 250 KB)`);

// The site with the blank page beside it: the page's banner, as the page
// paints it first, and the module's loader.
const served = fs.mkdtempSync(path.join(os.tmpdir(), "zoltera-bench-site-"));
fs.cpSync(SITE, served, { recursive: true });
const index = fs.readFileSync(path.join(SITE, "index.html"), "utf8");
const loader = fs.readdirSync(SITE).find((f) => /^zoltera\.[0-9a-f]{12}\.js$/.test(f));
const banner = /<header class="banner">[\s\S]*?<\/header>/.exec(index)[0];
fs.writeFileSync(path.join(served, "blank.html"), `<!doctype html>
<html lang="es"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>ZOLTERA</title>
<style>body { margin: 0; font-family: "Liberation Sans", Arial, sans-serif; background: #0B3B69; color: #fff; }
.banner { background: #fff; color: #0B3B69; padding: 6px 12px; } .banner h1 { margin: 0; display: flex; flex-wrap: wrap;
align-items: center; gap: 4px 16px; font-size: .9rem; font-weight: normal; } main { padding: 12px; }</style></head>
<body>${banner}<main><p>Cargando el cálculo…</p></main>
<script src="${loader}"></script>
<script>createZoltera().then(() => { performance.mark("zoltera-ready"); document.documentElement.dataset.ready = "true"; });</script>
</body></html>`);

// The project's server (scripts/web_server.py), its answers logged.
const log = [];
const child = spawn("python3", [path.join(ROOT, "scripts/web_server.py"), served, "--port", "0"], { stdio: ["ignore", "pipe", "pipe"] });
child.stderr.on("data", (d) => log.push(...d.toString().split("\n").filter(Boolean)));
const base = await new Promise((resolve, reject) => {
  child.stdout.once("data", (d) => resolve(d.toString().trim()));
  child.once("exit", reject);
});
const args = ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync"];
const browser = (options = {}) => chromium.launchPersistentContext(fs.mkdtempSync(path.join(os.tmpdir(), "zoltera-bench-")),
  { executablePath: "/usr/bin/chromium", headless: true, args, ...options });

// A first visit, as a user makes it: until the page's every calculator is
// built and its offline copy made; every request the server answered.
async function firstVisit(url) {
  log.length = 0;
  const context = await browser();
  const page = context.pages()[0] || await context.newPage();
  await page.goto(url);
  await page.waitForSelector("html[data-complete=true]");
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await context.close();
  return log.map((l) => l.split(" ")).map(([, where, status, bytes]) => ({ where, status, bytes: Number(bytes) }));
}
const visit = await firstVisit(base);
const sent = visit.reduce((a, r) => a + r.bytes, 0);
console.log(`first visit from scripts/web_server.py (compressed, cache headers), the offline copy made: ` +
  `${(sent / 1024).toFixed(1)} KB sent (headers included) in ${visit.length} answers ` +
  `(${visit.filter((r) => r.status === "304").length} of them "not modified")`);
// The same from a server that sends every file as it is, with no cache
// headers: the offline copy fetches every file again.
{
  let bytes = 0, answers = 0;
  const plain = http.createServer((req, res) => {
    const pathname = decodeURIComponent(new URL(req.url, "http://x").pathname);
    const file = path.join(served, pathname === "/" ? "index.html" : pathname);
    answers++;
    if (!file.startsWith(served) || !fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
    const body = fs.readFileSync(file);
    const type = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm", ".svg": "image/svg+xml" }[path.extname(file)];
    res.writeHead(200, { "Content-Type": type || "application/octet-stream", "Content-Length": body.length });
    res.end(body);
    bytes += body.length + 100;  // the body and about its headers
  });
  await new Promise((r) => plain.listen(0, "127.0.0.1", r));
  const context = await browser();
  const page = context.pages()[0] || await context.newPage();
  await page.goto(`http://127.0.0.1:${plain.address().port}/`);
  await page.waitForSelector("html[data-complete=true]");
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await context.close();
  plain.close();
  console.log(`the same from a server without compression or cache headers: ${(bytes / 1024).toFixed(1)} KB in ${answers} answers`);
}

// What each load measures, in the page itself so that no round trip of the
// driver counts: the moment the page says it is ready (the blank page: the
// module instantiated) and, on the page, the worked housing example typed
// and calculated at once then; "frame" is when the next frame's animation
// callbacks run, "shown" when the main thread has done that frame's work
// (style, layout, paint): a task posted from the callbacks runs after it.
const MEASURE = `(() => {
  const done = (ready, result) => requestAnimationFrame(() => {
    const frame = performance.now();
    const after = new MessageChannel();
    after.port1.onmessage = () => shown(ready, result, frame);
    after.port2.postMessage(0);
  });
  const shown = (ready, result, frame) => {
    const at = (name) => performance.getEntriesByType("resource").find((e) => new RegExp(name).test(e.name));
    const span = (e) => e ? [Math.round(e.startTime), Math.round(e.responseEnd)] : null;
    const paint = performance.getEntriesByName("first-contentful-paint")[0];
    window.__bench = { ready, result, frame, shown: performance.now(),
      module: performance.getEntriesByName("zoltera-module")[0]?.startTime,
      domContentLoaded: performance.getEntriesByType("navigation")[0]?.domContentLoadedEventEnd,
      firstPaint: paint ? paint.startTime : null,
      js: span(at("zoltera\\.[0-9a-f]+\\.js")), wasm: span(at("\\.wasm")), page: span(at("page\\.")), css: span(at("\\.css")) };
  };
  new MutationObserver((changes, observer) => {
    if (document.documentElement.dataset.ready !== "true") return;
    observer.disconnect();
    const ready = performance.now();
    const n = document.getElementById("viviendas-txtnv");
    if (!n) { done(ready, ready); return; }
    n.value = "20";
    n.dispatchEvent(new Event("input"));
    document.getElementById("viviendas-Command1").click();
    if (document.getElementById("viviendas-txtva").value !== "750") throw new Error("no result");
    done(ready, performance.now());
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ["data-ready"] });
})();`;

// Each load in a fresh browser profile: nothing cached, no service worker.
async function load(url) {
  const context = await browser({ serviceWorkers: "block" });
  await context.addInitScript(MEASURE);
  const page = context.pages()[0] || await context.newPage();
  await page.goto(url, { waitUntil: "commit" });
  await page.waitForFunction(() => window.__bench !== undefined);
  const figures = await page.evaluate(() => window.__bench);
  // The first contentful paint is reported a little after the frame.
  figures.firstPaint = await page.evaluate(() => new Promise((resolve) => new PerformanceObserver((list) => {
    const paint = list.getEntriesByName("first-contentful-paint")[0];
    if (paint) resolve(paint.startTime);
  }).observe({ type: "paint", buffered: true })));
  await context.close();
  return figures;
}
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const loadBefore = os.loadavg()[0];
const started = new Date();
// Warm-up pairs, not counted; then the rounds, the blank page first in the
// even ones and the page first in the odd ones.
for (let i = 0; i < WARMUP; i++) { await load(`${base}blank.html`); await load(`${base}#viviendas`); }
const rounds = [];
for (let i = 0; i < RUNS; i++) {
  const blankFirst = i % 2 === 0;
  const round = { blankFirst };
  for (const which of blankFirst ? ["blank", "page"] : ["page", "blank"]) {
    round[which] = await load(which === "blank" ? `${base}blank.html` : `${base}#viviendas`);
  }
  rounds.push(round);
}
const loadAfter = os.loadavg()[0];
const show = (name, runs) => {
  // A figure some loads lack (no paint yet, a file not fetched) is left out.
  const m = (f) => {
    const xs = runs.map(f).filter((v) => typeof v === "number" && v > 0);
    return xs.length ? median(xs) : NaN;
  };
  const span = (k) => runs.some((r) => r[k]) ? `${k} ${m((r) => r[k]?.[0]).toFixed(0)}–${m((r) => r[k]?.[1]).toFixed(0)}` : "";
  console.log(`${name}: medians over ${runs.length} loads, ms from navigation: ready ${m((r) => r.ready).toFixed(0)}, ` +
    `result ${m((r) => r.result).toFixed(0)}, next frame ${m((r) => r.frame).toFixed(0)}, shown ${m((r) => r.shown).toFixed(0)}` +
    (runs.some((r) => r.module) ? `, module instantiated ${m((r) => r.module).toFixed(0)}; ` : "; ") +
    `DOMContentLoaded ${m((r) => r.domContentLoaded).toFixed(0)}, first paint ${m((r) => r.firstPaint).toFixed(0)}; ` +
    `fetched: ${["css", "js", "page", "wasm"].map(span).filter(Boolean).join(", ")}`);
};
console.log(`${started.toISOString().slice(0, 16).replace("T", " ")} UTC, load average ${loadBefore.toFixed(1)} → ${loadAfter.toFixed(1)}, ` +
  `${RUNS} rounds after ${WARMUP} warm-up pairs`);
show("blank page (module ready)", rounds.map((r) => r.blank));
show("page (worked housing example)", rounds.map((r) => r.page));
// A round's two loads follow each other, so a round's ratio compares the
// two under the same conditions: their median is the figure held against
// the budget, with its quartiles; the ratio of the two medians beside it.
const ratios = (list, f) => {
  const xs = list.filter((r) => f(r.page) > 0 && f(r.blank) > 0).map((r) => f(r.page) / f(r.blank)).sort((a, b) => a - b);
  const q = (p) => xs[Math.floor(p * (xs.length - 1))].toFixed(2);
  const med = (g) => median(list.map((r) => f(g(r))).filter((v) => v > 0));
  return `${q(0.5)} (quartiles ${q(0.25)}–${q(0.75)}; ratio of the medians ${(med((r) => r.page) / med((r) => r.blank)).toFixed(2)})`;
};
for (const [name, list] of [["blank page first", rounds.filter((r) => r.blankFirst)], ["page first", rounds.filter((r) => !r.blankFirst)],
  ["both orders", rounds]].filter(([, list]) => list.length > 0)) {
  console.log(`${name}, ${list.length} rounds: first result shown / blank page ready shown ${ratios(list, (r) => r.shown)}; ` +
    `first paint / blank page's first paint ${ratios(list, (r) => r.firstPaint)}`);
}

if (process.env.SCREENSHOTS) {
  const context = await browser({ serviceWorkers: "block" });
  const shot = context.pages()[0] || await context.newPage();
  const examples = {
    viviendas: { txtnv: "20" }, hoteles: { txtnhd: "40", txtnhi: "10", cboes: 1 }, polideportivos: { txtnd: "12", txtmdh: "60" },
  };
  for (const [key, inputs] of Object.entries(examples)) {
    for (const width of [360, 1280]) {
      await shot.setViewportSize({ width, height: 800 });
      await shot.goto(`${base}?w=${width}#${key}`);
      await shot.waitForSelector("html[data-ready=true]");
      for (const [name, v] of Object.entries(inputs)) {
        if (typeof v === "number") await shot.selectOption(`#${key}-${name}`, { index: v });
        else await shot.fill(`#${key}-${name}`, v);
      }
      await shot.click(`#${key}-Command1`);
      await shot.screenshot({ path: path.join(process.env.SCREENSHOTS, `web_${key}_${width}.png`), fullPage: true });
    }
  }
  // The housing example's checks of the current rules, opened.
  await shot.goto(`${base}?checks#viviendas`);
  await shot.waitForSelector("html[data-ready=true]");
  await shot.fill("#viviendas-txtnv", "20");
  await shot.click("#viviendas-Command1");
  await shot.click("#viviendas-comprobaciones summary");
  await shot.locator("#viviendas-comprobaciones").screenshot({ path: path.join(process.env.SCREENSHOTS, "web_viviendas_comprobaciones.png") });
  await context.close();
}
child.kill();
