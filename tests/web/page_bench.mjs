// The page's size and start-up, measured in Debian's headless chromium
// (a benchmark, not a test): every file of the page compressed, and the
// time from navigation to the worked housing example shown, against a
// blank page that only loads the same WebAssembly module. Also writes
// the screenshots of the three calculators at 360 and 1280 px when
// SCREENSHOTS names a folder.
//
// SITE: the built page's folder.
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { chromium } from "playwright-core";

const SITE = process.env.SITE;
const RUNS = Number(process.env.RUNS || 15);
const TYPES = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm", ".svg": "image/svg+xml" };
const BLANK = `<!doctype html><meta charset="utf-8"><script src="zoltera.js"></script>
<script>createZoltera().then(() => { performance.mark("zoltera-ready"); document.documentElement.dataset.ready = "true"; });</script>`;

function files(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? files(path.join(dir, e.name)) : [path.join(dir, e.name)]);
}
let total = 0;
for (const f of files(SITE)) {
  const gz = zlib.gzipSync(fs.readFileSync(f), { level: 9 }).length;
  total += gz;
  console.log(`${path.relative(SITE, f).padEnd(34)} ${String(fs.statSync(f).size).padStart(7)} B  ${String(gz).padStart(6)} B gzip`);
}
console.log(`all files, compressed: ${(total / 1024).toFixed(1)} KB (budget 250 KB)`);

const server = http.createServer((req, res) => {
  const url = new URL(req.url, "http://x");
  if (url.pathname === "/blank.html") { res.writeHead(200, { "Content-Type": "text/html" }); res.end(BLANK); return; }
  const file = path.join(SITE, url.pathname === "/" ? "index.html" : url.pathname);
  if (!file.startsWith(SITE) || !fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
  res.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream" });
  res.end(fs.readFileSync(file));
});
await new Promise((r) => server.listen(0, "127.0.0.1", r));
const base = `http://127.0.0.1:${server.address().port}/`;
const args = ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync"];

// What each load measures, in the page itself so that no round trip of the
// driver counts: the moment the page says it is ready (the blank page: the
// module instantiated) and, on the page, the worked housing example typed
// and calculated at once then; "shown" is the next frame after that.
const MEASURE = `(() => {
  const done = (ready, result) => requestAnimationFrame(() => {
    const at = (name) => performance.getEntriesByType("resource").find((e) => e.name.endsWith(name));
    const span = (e) => e ? [Math.round(e.startTime), Math.round(e.responseEnd)] : null;
    const paint = performance.getEntriesByName("first-contentful-paint")[0];
    window.__bench = { ready, result, shown: performance.now(),
      module: performance.getEntriesByName("zoltera-module")[0]?.startTime,
      domContentLoaded: performance.getEntriesByType("navigation")[0]?.domContentLoadedEventEnd,
      firstPaint: paint ? paint.startTime : null,
      js: span(at("zoltera.js")), wasm: span(at("zoltera.wasm")), page: span(at("page.js")), css: span(at("zoltera.css")) };
  });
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
  const context = await chromium.launchPersistentContext(fs.mkdtempSync(path.join(os.tmpdir(), "zoltera-bench-")),
    { executablePath: "/usr/bin/chromium", headless: true, args });
  await context.addInitScript(MEASURE);
  const page = context.pages()[0] || await context.newPage();
  await page.goto(url, { waitUntil: "commit" });
  await page.waitForFunction(() => window.__bench !== undefined);
  const figures = await page.evaluate(() => window.__bench);
  await context.close();
  return figures;
}
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const blank = [], page = [];
for (let i = 0; i < RUNS; i++) {
  blank.push(await load(`${base}blank.html`));
  page.push(await load(`${base}#viviendas`));
}
const show = (name, runs) => {
  // A figure some loads lack (no paint yet, a file not fetched) is left out.
  const m = (f) => {
    const xs = runs.map(f).filter((v) => typeof v === "number" && v > 0);
    return xs.length ? median(xs) : NaN;
  };
  const span = (k) => runs.some((r) => r[k]) ? `${k} ${m((r) => r[k]?.[0]).toFixed(0)}–${m((r) => r[k]?.[1]).toFixed(0)}` : "";
  console.log(`${name}: medians over ${RUNS} loads, ms from navigation: ready ${m((r) => r.ready).toFixed(0)}, ` +
    `result ${m((r) => r.result).toFixed(0)}, shown ${m((r) => r.shown).toFixed(0)}` +
    (runs.some((r) => r.module) ? `, module instantiated ${m((r) => r.module).toFixed(0)}; ` : "; ") +
    `DOMContentLoaded ${m((r) => r.domContentLoaded).toFixed(0)}, first paint ${m((r) => r.firstPaint).toFixed(0)}; ` +
    `fetched: ${["css", "js", "page", "wasm"].map(span).filter(Boolean).join(", ")}`);
  return m((r) => r.shown);
};
const blankShown = show("blank page (module ready)", blank);
const pageShown = show("page (worked housing example)", page);
// The loads of a round follow each other, so a round's ratio compares the
// two under the same conditions: their median is the figure held against
// the budget; the ratio of the two medians is shown beside it.
const ratios = page.map((p, i) => p.shown / blank[i].shown);
const q = (f) => [...ratios].sort((a, b) => a - b)[Math.floor(f * (ratios.length - 1))].toFixed(2);
console.log(`ratio, first result shown / blank page ready shown: median of the rounds' ratios ${q(0.5)} ` +
  `(quartiles ${q(0.25)}–${q(0.75)}; budget 1.5), ratio of the medians ${(pageShown / blankShown).toFixed(2)}`);

if (process.env.SCREENSHOTS) {
  const context = await chromium.launchPersistentContext(fs.mkdtempSync(path.join(os.tmpdir(), "zoltera-shot-")),
    { executablePath: "/usr/bin/chromium", headless: true, args });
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
server.close();
