// Names the browser edition's files by their content: a folder of the page's
// files under their plain names (zoltera.wasm, assets/photo_hotel.svg) is
// written into another, each file but the page (index.html) and its service
// worker (sw.js) named NAME.HASH.EXT, HASH the first 12 hex digits of the
// SHA-256 of its content. The page and the loader are written with the new
// names; the page also with the table of them (window.zolteraFiles, for the
// pictures page.js names) and its version, which the service worker is
// written with, along with the list of the version's files.
//
//   node scripts/web_site.mjs PLAIN_FOLDER SITE_FOLDER
import crypto from "node:crypto";
import fs from "node:fs";
import path from "node:path";

const [plain, site] = process.argv.slice(2);
if (!plain || !site) throw new Error("usage: web_site.mjs PLAIN_FOLDER SITE_FOLDER");

const sha256 = (bytes) => crypto.createHash("sha256").update(bytes).digest("hex");
const files = (dir) => fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
  e.isDirectory() ? files(path.join(dir, e.name)) : [path.join(dir, e.name)]);
const ENTRIES = ["index.html", "sw.js"];

const names = files(plain).map((f) => path.relative(plain, f).split(path.sep).join("/"));
const hashed = names.filter((n) => !ENTRIES.includes(n));
// The module first: its loader names it, so the loader's own name follows
// from the module's.
hashed.sort((a, b) => (a === "zoltera.wasm" ? -1 : b === "zoltera.wasm" ? 1 : a.localeCompare(b)));
const renamed = {};
const quoted = (text, from, to) => text.split(`"${from}"`).join(`"${to}"`);
fs.rmSync(site, { recursive: true, force: true });
for (const name of hashed) {
  let bytes = fs.readFileSync(path.join(plain, name));
  if (name === "zoltera.js") {
    const text = bytes.toString("utf8");
    if (!text.includes(`"zoltera.wasm"`)) throw new Error("zoltera.js does not name zoltera.wasm");
    bytes = Buffer.from(quoted(text, "zoltera.wasm", renamed["zoltera.wasm"]), "utf8");
  }
  const ext = path.posix.extname(name);
  renamed[name] = `${name.slice(0, -ext.length)}.${sha256(bytes).slice(0, 12)}${ext}`;
  fs.mkdirSync(path.dirname(path.join(site, renamed[name])), { recursive: true });
  fs.writeFileSync(path.join(site, renamed[name]), bytes);
}

// The page: every file it names by its quoted plain name, and the table.
let page = fs.readFileSync(path.join(plain, "index.html"), "utf8");
for (const [from, to] of Object.entries(renamed)) page = quoted(page, from, to);
const TABLE = "window.zolteraFiles = {};";
if (!page.includes(TABLE)) throw new Error(`index.html has no "${TABLE}"`);
page = page.replace(TABLE, `window.zolteraFiles = ${JSON.stringify(renamed)};`);
// The version: the page as written and the worker's own code.
let worker = fs.readFileSync(path.join(plain, "sw.js"), "utf8");
const version = sha256(page + worker).slice(0, 12);
const META = `<meta name="zoltera-version" content="dev">`;
if (!page.includes(META)) throw new Error(`index.html has no ${META}`);
page = page.replace(META, `<meta name="zoltera-version" content="${version}">`);
fs.writeFileSync(path.join(site, "index.html"), page);

for (const [line, value] of [[`const VERSION = "dev";`, `const VERSION = "${version}";`],
  ["const FILES = [];", `const FILES = ${JSON.stringify(Object.values(renamed))};`]]) {
  if (!worker.includes(line)) throw new Error(`sw.js has no "${line}"`);
  worker = worker.replace(line, value);
}
fs.writeFileSync(path.join(site, "sw.js"), worker);
console.error(`web: version ${version}, ${hashed.length} files named by their content`);
