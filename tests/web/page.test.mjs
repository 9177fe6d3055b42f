// The browser edition in Debian's headless chromium: the worked examples of
// the three buildings typed and clicked as a user would, a refused step's
// warning, the unit change, REINICIAR, calculation files, the checks, the
// page's figures against the native core's for a few thousand random
// cases; the page when its module cannot load, a new version, the first
// visit's bytes, the keyboard, a screen reader's view and the phone. Every
// state the tests reach is checked with axe-core: no serious or critical
// violation.
//
// SITE: the built page's folder; PLAIN: the same files under their plain
// names (scripts/web_build.sh); PAGE_FIGURES: the native tool.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawn } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { chromium } from "playwright-core";

const SITE = process.env.SITE;
const PLAIN = process.env.PLAIN || path.join(path.dirname(SITE), "plain");
const PAGE_FIGURES = process.env.PAGE_FIGURES;
const CASES = Number(process.env.WEB_RANDOM_CASES || 3000);
const TYPES = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm", ".svg": "image/svg+xml" };
const ROOT = new URL("../../", import.meta.url).pathname;
const AXE = fs.readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
const ARGS = ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync"];

// The folder served, and a request held until released (a slow download).
const served = { root: SITE, hold: null };
let server, address, context, page;
// The browser's own dialogs: the page must never open one.
let browserDialogs = [];

async function browser(options = {}) {
  return chromium.launchPersistentContext(fs.mkdtempSync(path.join(os.tmpdir(), "zoltera-web-")), {
    executablePath: "/usr/bin/chromium", headless: true, args: ARGS, ...options,
  });
}

function watch(p) {
  p.on("pageerror", (e) => { throw e; });
  p.on("dialog", async (d) => {
    browserDialogs.push(d.message());
    await d.accept();
  });
  return p;
}

before(async () => {
  server = http.createServer(async (req, res) => {
    const pathname = decodeURIComponent(new URL(req.url, "http://x").pathname);
    const root = served.root;
    const file = path.join(root, pathname.replace(/\/$/, "/index.html"));
    if (!file.startsWith(root) || !fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
    if (served.hold?.test(pathname)) await served.hold.released;
    res.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream" });
    res.end(fs.readFileSync(file));
  });
  await new Promise((r) => server.listen(0, "127.0.0.1", r));
  address = `http://127.0.0.1:${server.address().port}/`;
  context = await browser();
  page = watch(context.pages()[0] || await context.newPage());
});

after(async () => {
  await context?.close();
  server?.close();
});

// No serious or critical violation of axe-core's rules in the state shown.
async function accessible(what, p = page) {
  if (!await p.evaluate(() => Boolean(window.axe))) await p.evaluate(AXE);
  const result = await p.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
  const bad = result.violations.filter((v) => v.impact === "serious" || v.impact === "critical")
    .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
  assert.deepEqual(bad, [], `axe-core: ${what}`);
}

// The warnings the page shows, in order, each answered as a user answers
// it (Aceptar); none of the browser's own dialogs.
async function answerWarnings(p = page) {
  const messages = [];
  while (await p.isVisible("#aviso")) {
    messages.push(await p.textContent("#aviso-texto"));
    await p.click("#aviso-aceptar");
  }
  assert.deepEqual(browserDialogs, [], "no dialog of the browser's");
  return messages;
}

// A new load each time: a change of the hash alone would keep the page.
let loads = 0;
async function open(key) {
  await page.goto(`${address}?carga=${++loads}#${key}`);
  // Every calculator built, not only the one shown first.
  await page.waitForSelector("html[data-complete=true]");
  browserDialogs = [];
}

const value = (key, name) => page.inputValue(`#${key}-${name}`);

test("worked examples of the three buildings, typed and clicked", async () => {
  const cases = [
    { key: "viviendas", typed: { txtnv: "20" }, picks: {}, volume: "750", power: "47", bar: "3" },
    { key: "hoteles", typed: { txtnhd: "40", txtnhi: "10" }, picks: { cboes: "4" }, volume: "2000", power: "132", bar: "6" },
    { key: "polideportivos", typed: { txtnd: "12", txtmdh: "60" }, picks: {}, volume: "750", power: "153", bar: "3" },
  ];
  for (const c of cases) {
    await open(c.key);
    for (const [name, text] of Object.entries(c.typed)) {
      await page.click(`#${c.key}-${name}`);
      await page.keyboard.type(text);
    }
    for (const [name, label] of Object.entries(c.picks)) await page.selectOption(`#${c.key}-${name}`, { label });
    await accessible(`${c.key}, typed`);
    await page.click(`#${c.key}-Command1`);
    assert.deepEqual([await value(c.key, "txtva"), await value(c.key, "txtp"), await value(c.key, "hscvas")],
      [c.volume, c.power, c.bar], c.key);
    assert.deepEqual(await answerWarnings(), [], c.key);
    await accessible(`${c.key}, calculated`);
    // The tank table marks the same tank, with the same figures.
    const chosen = await page.$eval(`#${c.key}-tabla tr.chosen`, (tr) => [...tr.cells].map((td) => td.textContent));
    assert.deepEqual(chosen.slice(0, 3), [c.bar, c.volume, c.power], c.key);
  }
});

test("a refused step warns in the dialog ATENCIÓN while the bar is where the user put it, then the bar steps back", async () => {
  await open("viviendas");
  await page.click("#viviendas-txtnv");
  await page.keyboard.type("20");
  await page.click("#viviendas-Command1");
  // Six presses from 750 litres reach 4000 litres, above the maximum.
  await page.focus("#viviendas-hscvas");
  for (let i = 0; i < 6; i++) await page.keyboard.press("ArrowRight");
  // The dialog is open, the page under it as the desktop's is under its
  // box: the bar and the volume on 4000 litres, the power of 3000 litres.
  assert.equal(await page.isVisible("#aviso"), true);
  assert.deepEqual(await page.evaluate(() => {
    const dialog = document.getElementById("aviso");
    return [dialog.getAttribute("role"), document.getElementById(dialog.getAttribute("aria-labelledby")).textContent,
      document.getElementById(dialog.getAttribute("aria-describedby")).textContent, document.activeElement.id];
  }), ["alertdialog", "ATENCIÓN", "Volumen de acumulación máximo recomendado para la instalación.", "aviso-aceptar"]);
  assert.deepEqual([await value("viviendas", "hscvas"), await value("viviendas", "txtva"), await value("viviendas", "txtp")],
    ["9", "4000", "64"]);
  await accessible("the warning open");
  // Only the dialog can be used while it is open.
  assert.equal(await page.$eval("#aviso", (dialog) => dialog.matches(":modal")), true);
  assert.deepEqual(await answerWarnings(), ["Volumen de acumulación máximo recomendado para la instalación."]);
  assert.deepEqual([await value("viviendas", "hscvas"), await value("viviendas", "txtva"), await value("viviendas", "txtp")],
    ["8", "3000", "64"]);
  // The focus back where it was, the results kept.
  assert.equal(await page.evaluate(() => document.activeElement.id), "viviendas-hscvas");
  // Escape answers too: from the last tank the bar steps down one place.
  await page.keyboard.press("End");
  assert.deepEqual([await page.isVisible("#aviso"), await value("viviendas", "hscvas")], [true, "20"]);
  await page.keyboard.press("Escape");
  assert.deepEqual([await page.isVisible("#aviso"), await value("viviendas", "hscvas"), await value("viviendas", "txtva")],
    [false, "19", "14000"]);
  assert.equal(await page.evaluate(() => document.activeElement.id), "viviendas-hscvas");
});

test("the unit list converts the power, and REINICIAR empties the results", async () => {
  await open("viviendas");
  await page.click("#viviendas-txtnv");
  await page.keyboard.type("20");
  await page.click("#viviendas-Command1");
  await page.selectOption("#viviendas-cboun", "kcal/h");
  assert.equal(await value("viviendas", "txtp"), "40503");
  assert.equal(await page.$eval("#viviendas-tabla tr.chosen td:nth-child(3)", (td) => td.textContent), "40503");
  await page.selectOption("#viviendas-cboun", "kW");
  assert.equal(await value("viviendas", "txtp"), "47");
  await page.click("#viviendas-Command4");
  assert.deepEqual([await value("viviendas", "txtnv"), await value("viviendas", "txtva"), await value("viviendas", "txtp")], ["", "", ""]);
  assert.equal(await page.$eval("#viviendas-hscvas", (b) => b.disabled), true);
  assert.equal(await page.$$eval("#viviendas-tabla tbody tr", (rows) => rows.length), 0);
  assert.equal(await page.evaluate(() => document.activeElement.id), "viviendas-txtnv");
  await accessible("after REINICIAR");
});

// The desktop's file of the housing worked example (docs/examples).
const EXAMPLE = fs.readFileSync(new URL("../../docs/examples/viviendas-20.zoltera", import.meta.url), "utf8");

// Opens a file through the page's file chooser, as a user picks it.
async function openFile(name, text) {
  await page.setInputFiles("#abrir", { name, mimeType: "application/x-zoltera", buffer: Buffer.from(text, "utf8") });
  // The page empties the chooser once the file is dealt with.
  await page.waitForFunction(() => document.getElementById("abrir").value === "");
}

// What a calculator shows: its count boxes, lists, result boxes and bar.
function shownState(key) {
  return page.evaluate((k) => {
    const section = document.getElementById(`${k}-calculadora`);
    const state = {};
    for (const c of section.querySelectorAll("input[type=text], select, input[type=range]")) {
      state[c.id.slice(k.length + 1)] = c.tagName === "SELECT" ? c.options[c.selectedIndex].text : c.value;
    }
    state.tab = document.querySelector("[role=tab][aria-selected=true]").id;
    return state;
  }, key);
}

test("a calculation saved and opened again shows the same figures, in its building and unit", async () => {
  const cases = [
    { key: "viviendas", typed: { txtnv: "20" }, picks: { cboun: "kcal/h" }, edificio: "viviendas",
      shown: { txtnv: "20", txtva: "750", txtp: "40503", hscvas: "3", cboun: "kcal/h" } },
    { key: "hoteles", typed: { txtnhd: "40", txtnhi: "10" }, picks: { cboes: "4" }, edificio: "hoteles",
      shown: { txtnhd: "40", txtnhi: "10", cboes: "4", txtva: "2000", txtp: "132", hscvas: "6", cboun: "kW" } },
    { key: "polideportivos", typed: { txtnd: "12", txtmdh: "60" }, picks: {}, edificio: "polideportivo",
      shown: { txtnd: "12", txtmdh: "60", txtva: "750", txtp: "153", hscvas: "3", cboun: "kW" } },
  ];
  for (const c of cases) {
    await open(c.key);
    for (const [name, text] of Object.entries(c.typed)) {
      await page.click(`#${c.key}-${name}`);
      await page.keyboard.type(text);
    }
    await page.click(`#${c.key}-Command1`);
    for (const [name, label] of Object.entries(c.picks)) await page.selectOption(`#${c.key}-${name}`, { label });
    if (c.key === "hoteles") await page.click(`#${c.key}-Command1`);
    const [download] = await Promise.all([page.waitForEvent("download"), page.click("#guardar")]);
    assert.match(download.suggestedFilename(), new RegExp(`^${c.edificio}-\\d{4}-\\d{2}-\\d{2}\\.zoltera$`), c.key);
    const text = fs.readFileSync(await download.path(), "utf8");
    const saved = JSON.parse(text);
    assert.equal(saved.formato, "zoltera-calculo", c.key);
    assert.equal(saved.edificio, c.edificio, c.key);
    assert.deepEqual([String(saved.resultado.volumen), String(saved.resultado.potencia), saved.resultado.unidad],
      [c.shown.txtva, c.shown.txtp, c.shown.cboun], c.key);
    // A fresh page on another building: opening brings the calculation's own.
    await open(c.key === "viviendas" ? "hoteles" : "viviendas");
    await openFile(download.suggestedFilename(), text);
    assert.deepEqual(await answerWarnings(), [], c.key);
    const state = await shownState(c.key);
    for (const [name, expected] of Object.entries(c.shown)) assert.equal(state[name], expected, `${c.key} ${name}`);
    assert.equal(state.tab, `tab-${c.key}`, c.key);
  }
});

test("the desktop's file of the housing example opens with its figures", async () => {
  await open("polideportivos");
  await openFile("viviendas-20.zoltera", EXAMPLE);
  assert.deepEqual(await answerWarnings(), []);
  const state = await shownState("viviendas");
  assert.deepEqual([state.tab, state.txtnv, state.Combo5, state.Combo6, state.Combo4, state.cbohab, state.txtva, state.txtp,
    state.hscvas, state.cboun], ["tab-viviendas", "20", "1", "1", "150", "Por defecto", "750", "47", "3", "kW"]);
});

test("a file whose saved figures differ opens with a warning that shows both", async () => {
  await open("viviendas");
  await openFile("editado.zoltera", EXAMPLE.replace(`"potencia": 47`, `"potencia": 50`));
  await accessible("a file's warning open");
  assert.deepEqual(await answerWarnings(), ["Los resultados del cálculo «editado.zoltera» no coinciden con los que da ahora el programa.\n" +
    "Guardados: 750 l, 50 kW.\nCalculados ahora: 750 l, 47 kW."]);
  assert.deepEqual([await value("viviendas", "txtva"), await value("viviendas", "txtp")], ["750", "47"]);
});

test("a bad file gives the core's warning and leaves the page as it was", async () => {
  const sports = EXAMPLE.replace(`"edificio": "viviendas"`, `"edificio": "polideportivo"`).replace(/"datos": \{[^}]*\}/,
    `"datos": { "duchas": "12", "litros_por_minuto": 12, "horas_punta": 4, "personas_por_hora": "6000", "afluencia": "Distribuida en 1 hora" }`);
  const hotel = EXAMPLE.replace(`"edificio": "viviendas"`, `"edificio": "hoteles"`).replace(/"datos": \{[^}]*\}/,
    `"datos": { "dobles_con_bañera": "", "individuales_con_bañera": "", "dobles_con_ducha": "", "individuales_con_ducha": "", "litros_por_bañera": 150, "estrellas": "4" }`);
  const cases = [
    ["vacio.zoltera", "", "el archivo está vacío."],
    ["nota.zoltera", "Cálculo de 20 viviendas", "el archivo no es JSON válido (error en el byte 1)."],
    ["hoja.zoltera", EXAMPLE.replace(`"zoltera-calculo"`, `"hoja-de-calculo"`),
      "no es un cálculo de ZOLTERA: el campo «formato» es «hoja-de-calculo» y debe ser «zoltera-calculo»."],
    ["frio.zoltera", EXAMPLE.replace(`"red": 10`, `"red": 4`),
      "el campo «temperaturas.red» (4 ºC) no es ninguna de las temperaturas de la pantalla: de 5 a 15 ºC."],
    ["barra.zoltera", EXAMPLE.replace(`"posicion": 3`, `"posicion": 21`),
      "el campo «resultado.posicion» (21) debe estar entre 0 y 20, las posiciones de la barra."],
    ["hotel-vacio.zoltera", hotel,
      "sus datos no dan ningún resultado. Introduzca un valor númerico válido para el número de habitaciones."],
  ];
  await open("viviendas");
  await page.click("#viviendas-txtnv");
  await page.keyboard.type("30");
  await page.click("#viviendas-Command1");
  const before = await shownState("viviendas");
  const hotelBefore = await shownState("hoteles");
  assert.equal(before.txtva, "1000");
  for (const [name, text, why] of cases) {
    await openFile(name, text);
    assert.deepEqual(await answerWarnings(), [`No se puede abrir el cálculo «${name}»: ${why}`], name);
    assert.deepEqual(await shownState("viviendas"), before, name);
    assert.deepEqual(await shownState("hoteles"), hotelBefore, name);
  }
  // Far more persons an hour than 12 showers serve: the model's own notice.
  await openFile("lleno.zoltera", sports);
  const warned = await answerWarnings();
  assert.equal(warned.length, 1);
  assert.match(warned[0], /^No se puede abrir el cálculo «lleno\.zoltera»: sus datos no dan ningún resultado\. .*excede del máximo permitido/s);
  assert.deepEqual(await shownState("viviendas"), before);
});

// The figures of the "Comprobaciones" as the page shows them, in order.
const checkValues = (key) => page.$$eval(`#${key}-checks-cifras tbody tr td:nth-child(2)`, (tds) => tds.map((td) => td.textContent));

test("the current rules' checks of the three worked examples, and their inputs", async () => {
  // Worked by hand from the results shown (tank and power): 20 dwellings of
  // three bedrooms, 80 persons × 28 l × 0,90; 40 double and 10 single rooms
  // of a four-star hotel, 90 persons × 55 l; 60 persons an hour over 4 hours
  // of peak, 240 users × 21 l; heat at 1,163 Wh per litre and kelvin.
  const cases = [
    { key: "viviendas", typed: { txtnv: "20" }, picks: {},
      values: ["80 personas", "28 l/día·persona", "0,9", "2016 l/día", "2016 l/día", "117,2 kWh/día", "0,37", "0,93 h", "0,19 h"],
      holds: ["false", "true"], input: "3", inputDefault: "Por defecto, 3 dormitorios (tabla a-Anejo F: 4 personas)",
      change: "2", changed: "1512 l/día" },
    { key: "hoteles", typed: { txtnhd: "40", txtnhi: "10" }, picks: { cboes: "4" },
      values: ["90 personas", "55 l/día·persona", "1", "4950 l/día", "4950 l/día", "287,8 kWh/día", "0,4", "0,88 h", "0,18 h"],
      holds: ["true", "true"], input: "Hotel **** (55 l/día·persona)",
      inputDefault: "Por defecto, la de las estrellas del hotel: Hotel **** (55 l/día·persona)",
      change: { label: "Hotel ***** (69 l/día·persona)" }, changed: "6210 l/día" },
    { key: "polideportivos", typed: { txtnd: "12", txtmdh: "60" }, picks: {},
      values: ["240 personas/día", "21 l/día·persona", "1", "5040 l/día", "5040 l/día", "293,1 kWh/día", "0,15", "0,29 h", "0,06 h"],
      holds: ["true", "true"], input: "240", inputDefault: "Por defecto, personas por hora × horas de punta: 240 personas/día",
      change: "100", changed: "2100 l/día" },
  ];
  for (const c of cases) {
    await open(c.key);
    await page.click(`#${c.key}-comprobaciones summary`);
    assert.equal(await page.textContent(`#${c.key}-checks-resumen`), "Sin cálculo.", c.key);
    await accessible(`${c.key}, checks without a calculation`);
    assert.equal(await page.isHidden(`#${c.key}-checks-cifras`), true, c.key);
    for (const [name, text] of Object.entries(c.typed)) {
      await page.click(`#${c.key}-${name}`);
      await page.keyboard.type(text);
    }
    for (const [name, label] of Object.entries(c.picks)) await page.selectOption(`#${c.key}-${name}`, { label });
    await page.click(`#${c.key}-Command1`);
    assert.deepEqual(await checkValues(c.key), c.values, c.key);
    assert.deepEqual(await page.$$eval(`#${c.key}-checks-legionela tbody tr`, (trs) => trs.map((tr) => tr.dataset.holds)),
      c.holds, c.key);
    await accessible(`${c.key}, checks of a calculation`);
    const input = `#${c.key}-checks-entrada`;
    const inputShown = () => page.$eval(input, (e) => (e.tagName === "SELECT" ? e.options[e.selectedIndex].text : e.value));
    assert.equal(await inputShown(), c.input, c.key);
    assert.equal(await page.textContent(`#${c.key}-checks-defecto-texto`), c.inputDefault, c.key);
    if (typeof c.change === "string") await page.fill(input, c.change); else await page.selectOption(input, c.change);
    await page.dispatchEvent(input, "change");
    assert.equal((await checkValues(c.key))[3], c.changed, c.key);
    await page.click(`#${c.key}-checks-defecto`);
    assert.deepEqual(await checkValues(c.key), c.values, c.key);
    assert.equal(await inputShown(), c.input, c.key);
    // REINICIAR leaves nothing to check.
    await page.click(`#${c.key}-Command4`);
    assert.equal(await page.textContent(`#${c.key}-checks-resumen`), "Sin cálculo.", c.key);
  }
});

test("the checks remark where the housing method's coefficient grows with the block", async () => {
  await open("viviendas");
  await page.click("#viviendas-txtnv");
  await page.keyboard.type("150");
  await page.click("#viviendas-Command1");
  await page.click("#viviendas-comprobaciones summary");
  const remark = await page.textContent("#viviendas-checks-metodo");
  assert.ok(remark.startsWith("Método clásico: Con 300 bañeras y duchas, el coeficiente de simultaneidad de punta"), remark);
  assert.equal(await page.isVisible("#viviendas-checks-metodo"), true);
  await accessible("the checks' remark");
});

// A small seeded generator, so that a failing case can be replayed.
function generator(seed) {
  let s = seed >>> 0;
  return (n) => { s = (s * 1664525 + 1013904223) >>> 0; return Math.floor((s / 2 ** 32) * n); };
}

function randomCases(count) {
  const next = generator(20240611);
  const counts = { viviendas: ["txtnv"], hoteles: ["txtnhd", "txtnhi", "txtnhcdd", "txtnhcdi"], polideportivos: ["txtnd", "txtmdh"] };
  const lists = {
    viviendas: { Combo5: 4, Combo6: 4, Combo4: 3, cbohab: 6, Combo1: 11, Combo2: 9, Combo3: 4 },
    hoteles: { Combo4: 3, cboes: 4, Combo1: 11, Combo2: 9, Combo3: 4 },
    polideportivos: { Combo4: 3, Combo5: 4, Combo1: 11, Combo2: 9, Combo3: 4 },
  };
  const countText = () => {
    const r = next(20);
    if (r === 0) return "";
    if (r === 1) return "abc";
    if (r === 2) return `${next(50)},${next(10)}`;
    if (r === 3) return String(next(100000));
    if (r === 4) return "-3";
    return String(next(r < 12 ? 60 : 400));
  };
  const cases = [];
  for (let i = 0; i < count; i++) {
    const key = ["viviendas", "hoteles", "polideportivos"][next(3)];
    const actions = [];
    for (const name of counts[key]) actions.push(`type:${name}=${countText()}`);
    for (const [name, n] of Object.entries(lists[key])) if (next(3) === 0) actions.push(`pick:${name}=${next(n)}`);
    actions.push("calc");
    for (let k = next(4); k > 0; k--) actions.push(`bar:${next(21)}`);
    if (next(3) === 0) actions.push(`pick:cboun=${next(2)}`);
    if (next(4) === 0) actions.push(`bar:${next(21)}`);
    if (next(10) === 0) actions.push("reset", `type:${counts[key][0]}=${countText()}`, "calc");
    cases.push([key, ...actions].join("\t"));
  }
  return cases;
}

// One action of a case on the page's controls, as the native tool names it.
function runAction([key, action]) {
  const c = (name) => document.getElementById(`${key}-${name}`);
  const [verb, rest = ""] = action.split(/:(.*)/s);
  const [name, text = ""] = rest.split(/=(.*)/s);
  if (verb === "calc") c("Command1").click();
  else if (verb === "reset") c("Command4").click();
  else if (verb === "type") { c(name).value = text; c(name).dispatchEvent(new Event("input", { bubbles: true })); }
  else if (verb === "pick") {
    c(name).selectedIndex = Number(text);
    if (name === "cboun") c(name).dispatchEvent(new Event("change", { bubbles: true }));
  } else if (verb === "bar") {
    const bar = c("hscvas");
    if (!bar.disabled) { bar.value = name; bar.dispatchEvent(new Event("input", { bubbles: true })); }
  }
}

// What a calculator shows, in the native tool's words.
function describe(key) {
  const c = (name) => document.getElementById(`${key}-${name}`);
  const notice = c("mensaje");
  const rows = [...c("tabla").tBodies[0].rows].map((tr) => {
    const [position, litres, power] = [...tr.cells].map((td) => td.textContent);
    return `${position}:${litres}:${power}:${tr.dataset.verdict}${tr.classList.contains("chosen") ? ":*" : ""},`;
  });
  return [c("txtva").value, c("txtp").value, c("hscvas").value, c("hscvas").disabled ? "off" : "on", c("cboun").value,
    notice.hidden ? "" : [...notice.children].map((line) => `${line.textContent}~`).join(""), rows.join("")].join("|");
}

// The first cases one action to a driver round trip, each warning answered
// through the driver as a user clicks Aceptar; the rest many to a round
// trip, each warning answered in the page by a click on Aceptar after the
// action that gave it. Either way every action goes through the page's
// controls, and the warnings through its dialog.
const DRIVEN_CASES = 40;
const CASES_PER_TRIP = 200;

test(`the page's figures equal the native core's for ${CASES} random cases`, async () => {
  const cases = randomCases(CASES);
  const native = execFileSync(PAGE_FIGURES, { input: cases.join("\n") + "\n", maxBuffer: 1 << 28 }).toString().split("\n");
  let compared = 0;
  // One loaded page, as the native tool keeps one calculator per building.
  await open("viviendas");
  const first = Math.min(DRIVEN_CASES, cases.length);
  for (let i = 0; i < first; i++) {
    const [key, ...actions] = cases[i].split("\t");
    const warned = [];
    for (const action of actions) {
      await page.evaluate(runAction, [key, action]);
      warned.push(...await answerWarnings());
    }
    const shown = await page.evaluate(describe, key);
    assert.equal(`${warned.join(" / ")}|${shown}`, native[i], `case ${i}: ${cases[i]}`);
    compared++;
  }
  await page.evaluate(`window.zolteraAction = ${runAction}; window.zolteraShown = ${describe};`);
  for (let from = first; from < cases.length; from += CASES_PER_TRIP) {
    const trip = cases.slice(from, from + CASES_PER_TRIP).map((c) => c.split("\t"));
    const shown = await page.evaluate((list) => list.map(([key, ...actions]) => {
      const dialog = document.getElementById("aviso");
      const warned = [];
      for (const action of actions) {
        window.zolteraAction([key, action]);
        while (dialog.open) {
          warned.push(document.getElementById("aviso-texto").textContent);
          document.getElementById("aviso-aceptar").click();
        }
      }
      return `${warned.join(" / ")}|${window.zolteraShown(key)}`;
    }), trip);
    assert.deepEqual(browserDialogs, [], "no dialog of the browser's");
    for (let k = 0; k < shown.length; k++) {
      assert.equal(shown[k], native[from + k], `case ${from + k}: ${cases[from + k]}`);
      compared++;
    }
  }
  assert.equal(compared, CASES);
  await accessible("after the random cases");
});

// --- Loading ----------------------------------------------------------------

// A page of its own, in a browser without the offline copy, whose requests
// `setup` may answer.
async function alonePage(setup) {
  const alone = await browser({ serviceWorkers: "block" });
  const p = watch(alone.pages()[0] || await alone.newPage());
  await setup(p);
  return { alone, p };
}

test("when the module cannot load the page says what failed and what to do, and tries again", async () => {
  const wasm = /\/zoltera(\.[0-9a-f]{12})?\.wasm$/;
  const module = fs.readFileSync(path.join(SITE, fs.readdirSync(SITE).find((f) => wasm.test(`/${f}`))));
  const cases = [
    ["not on the server", (p) => p.route(wasm, (r) => r.fulfill({ status: 404, body: "" })), /respondió con el error 404/],
    ["blocked", (p) => p.route(wasm, (r) => r.abort("blockedbyclient")), /No se pudo descargar el módulo de cálculo .*la conexión falló o algo la bloquea/],
    ["cut short", (p) => p.route(wasm, (r) => r.fulfill({ status: 200, contentType: "application/wasm", body: module.subarray(0, 4000) })),
      /llegó dañado/],
    ["not a module", (p) => p.route(wasm, (r) => r.fulfill({ status: 200, contentType: "text/html", body: "<!doctype html><p>Not found" })),
      /llegó dañado/],
    ["its loader missing", (p) => p.route(/\/zoltera(\.[0-9a-f]{12})?\.js$/, (r) => r.fulfill({ status: 404, body: "" })), /\(zoltera\.js\)/],
    ["the page's script missing", (p) => p.route(/\/page(\.[0-9a-f]{12})?\.js$/, (r) => r.fulfill({ status: 404, body: "" })), /\(page\.js\)/],
    ["no WebAssembly", (p) => p.addInitScript(() => { delete globalThis.WebAssembly; }), /no admite WebAssembly o lo tiene desactivado/],
  ];
  for (const [what, setup, message] of cases) {
    const { alone, p } = await alonePage(setup);
    try {
      await p.goto(address);
      await p.waitForSelector("#cargando[data-failed]");
      assert.deepEqual(await p.$eval("#cargando", (e) => [e.getAttribute("role"), e.querySelector("h2").textContent,
        e.querySelector("button").textContent]), ["alert", "No se puede hacer el cálculo", "Reintentar"], what);
      assert.match(await p.textContent("#cargando p"), message, what);
      await accessible(`failed: ${what}`, p);
      // Mended, "Reintentar" loads the page.
      await p.unrouteAll();
      if (what !== "no WebAssembly") {
        await p.click("#cargando button");
        await p.waitForSelector("html[data-ready=true]");
        assert.equal(await p.isVisible("#viviendas-txtnv"), true, what);
      }
    } finally {
      await alone.close();
    }
  }
  // A download that never ends: after a while the page says so, and offers
  // to try again.
  const { alone, p } = await alonePage(async (p) => {
    await p.clock.install();
    await p.route(wasm, () => {});
  });
  try {
    await p.goto(address, { waitUntil: "domcontentloaded" });
    assert.equal(await p.textContent("#cargando"), "Cargando el cálculo…");
    await p.clock.fastForward(21000);
    await p.waitForSelector("#cargando button");
    assert.match(await p.textContent("#cargando p"), /sigue cargándose.*vuelva a intentarlo/);
    await accessible("a slow download", p);
  } finally {
    await alone.close();
  }
});

// --- Versions ---------------------------------------------------------------

// The page's version and the files it loaded.
const loaded = (p) => p.evaluate(() => ({
  version: document.querySelector("meta[name=zoltera-version]").content,
  files: performance.getEntriesByType("resource").map((e) => new URL(e.name).pathname)
    .filter((f) => /\.(js|wasm|css)$/.test(f) && !f.endsWith("sw.js")).sort(),
}));
const filesOf = (site) => fs.readdirSync(site).filter((f) => /\.(js|wasm|css)$/.test(f) && f !== "sw.js").map((f) => `/${f}`).sort();
const versionOf = (site) => /<meta name="zoltera-version" content="([0-9a-f]{12})">/.exec(fs.readFileSync(path.join(site, "index.html"), "utf8"))[1];

test("a new version is fetched whole, offered with «Hay una versión nueva», and never mixed with the old", async () => {
  // The next version: the same files but for a change in page.js, named by
  // the build's own step.
  const work = fs.mkdtempSync(path.join(os.tmpdir(), "zoltera-version-"));
  fs.cpSync(PLAIN, path.join(work, "plain"), { recursive: true });
  fs.appendFileSync(path.join(work, "plain", "page.js"), "\n// La versión siguiente.\n");
  execFileSync("node", [path.join(ROOT, "scripts/web_site.mjs"), path.join(work, "plain"), path.join(work, "site")], { stdio: "pipe" });
  const next = path.join(work, "site");
  const [v1, v2] = [versionOf(SITE), versionOf(next)];
  assert.notEqual(v1, v2);
  const visitor = await browser();
  try {
    const p = watch(visitor.pages()[0] || await visitor.newPage());
    await p.goto(address);
    await p.waitForSelector("html[data-ready=true]");
    // The offline copy made and in charge.
    await p.waitForFunction(() => navigator.serviceWorker.controller !== null);
    assert.deepEqual(await p.evaluate(() => caches.keys()), [`zoltera-${v1}`]);
    // The server now has the next version, whose module downloads slowly.
    let release;
    served.root = next;
    served.hold = { test: (f) => f.endsWith(".wasm"), released: new Promise((r) => { release = r; }) };
    await p.reload();
    await p.waitForSelector("html[data-ready=true]");
    // This load is the old version whole, and works; nothing offered yet.
    assert.deepEqual(await loaded(p), { version: v1, files: filesOf(SITE) });
    await p.fill("#viviendas-txtnv", "20");
    await p.click("#viviendas-Command1");
    assert.equal(await p.inputValue("#viviendas-txtva"), "750");
    assert.equal(await p.textContent("#version-nueva"), "");
    // Once the next version has arrived whole, it is offered.
    release();
    await p.waitForSelector("#version-nueva button");
    assert.equal(await p.textContent("#version-nueva"), "Hay una versión nueva: recargar");
    await accessible("a new version offered", p);
    // A reload without accepting it keeps the old version, and offers again.
    await p.reload();
    await p.waitForSelector("#version-nueva button");
    assert.equal((await loaded(p)).version, v1);
    // Accepted: the page comes back as the next version, whole.
    await Promise.all([p.waitForEvent("load"), p.click("#version-nueva button")]);
    await p.waitForSelector("html[data-ready=true]");
    assert.deepEqual(await loaded(p), { version: v2, files: filesOf(next) });
    assert.equal(await p.textContent("#version-nueva"), "");
    assert.deepEqual(await p.evaluate(() => caches.keys()), [`zoltera-${v2}`]);
    await p.fill("#viviendas-txtnv", "20");
    await p.click("#viviendas-Command1");
    assert.equal(await p.inputValue("#viviendas-txtva"), "750");
  } finally {
    served.root = SITE;
    served.hold = null;
    await visitor.close();
  }
});

// --- The first visit --------------------------------------------------------

test("a first visit from the project's server sends each file once, compressed, and the second none", async () => {
  const child = spawn("python3", [path.join(ROOT, "scripts/web_server.py"), SITE, "--port", "0"], { stdio: ["ignore", "pipe", "pipe"] });
  const log = [];
  child.stderr.on("data", (d) => log.push(...d.toString().split("\n").filter(Boolean)));
  const at = await new Promise((resolve, reject) => {
    child.stdout.once("data", (d) => resolve(d.toString().trim()));
    child.once("exit", reject);
  });
  const visitor = await browser();
  try {
    const p = watch(visitor.pages()[0] || await visitor.newPage());
    await p.goto(at);
    await p.waitForSelector("html[data-complete=true]");
    await p.waitForFunction(() => navigator.serviceWorker.controller !== null);
    const requests = log.map((l) => l.split(" ")).map(([method, where, status, bytes]) => ({ where, status, bytes: Number(bytes) }));
    const named = requests.filter((r) => /\.[0-9a-f]{12}\.\w+$/.test(r.where));
    // Every file named by its content asked once: the offline copy takes
    // them from the browser's cache.
    const asked = named.map((r) => r.where).sort();
    assert.deepEqual(asked, [...new Set(asked)], "each file once");
    assert.equal(named.length, fs.readdirSync(SITE).length - 3 + fs.readdirSync(path.join(SITE, "assets")).length);
    // The page asked again by the offline copy: not sent again.
    assert.deepEqual(requests.filter((r) => r.where === "/").map((r) => r.status), ["200", "304"]);
    // Compressed: the module sent in fewer bytes than it has.
    const wasm = named.find((r) => r.where.endsWith(".wasm"));
    assert.ok(wasm.bytes < 0.6 * fs.statSync(path.join(SITE, wasm.where)).size, `${wasm.bytes} B`);
    // A second visit: only the page's worker checked for a new version.
    log.length = 0;
    const again = await visitor.newPage();
    await again.goto(at);
    await again.waitForSelector("html[data-ready=true]");
    await again.close();
    assert.deepEqual(log.map((l) => l.split(" ").slice(1, 3).join(" ")).filter((l) => !l.startsWith("/sw.js ")), []);
  } finally {
    await visitor.close();
    child.kill();
  }
});

// --- A screen reader's view and the keyboard ----------------------------------

// The contrast of an element's text on its background, as WCAG counts it.
const contrast = (selector) => page.$eval(selector, (e) => {
  const rgb = (c) => c.match(/\d+(\.\d+)?/g).slice(0, 3).map(Number);
  const luminance = (c) => {
    const [r, g, b] = rgb(c).map((v) => { const s = v / 255; return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4; });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const style = getComputedStyle(e);
  const [a, b] = [luminance(style.color), luminance(style.backgroundColor)].sort((x, y) => y - x);
  return (a + 0.05) / (b + 0.05);
});

test("a screen reader finds the page's heading, its landmarks and tabs, and hears each result", async () => {
  await open("viviendas");
  assert.equal(await page.getByRole("heading", { level: 1 }).count(), 1);
  assert.equal(await page.getByRole("heading", { level: 1, exact: true,
    name: "ZOLTERA Dimensionado de la producción de agua caliente sanitaria" }).count(), 1);
  // The buildings' tabs inside a navigation landmark that keeps its role.
  assert.deepEqual(await page.evaluate(() => {
    const nav = document.querySelector("nav");
    const tablist = nav.querySelector("[role=tablist]");
    const tabs = [...tablist.querySelectorAll("[role=tab]")];
    return [nav.getAttribute("role"), nav.getAttribute("aria-label"), tabs.map((t) => t.getAttribute("aria-selected")),
      tabs.map((t) => document.getElementById(t.getAttribute("aria-controls"))?.getAttribute("role") ?? "none")];
  }), [null, "Edificios", ["true", "false", "false"], ["tabpanel", "tabpanel", "tabpanel"]]);
  // Every control of the page inside a landmark; the file buttons in one of their own.
  assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll("button, input, select, label.button")]
    .filter((e) => !e.closest("main, nav, header, footer, section[aria-label], dialog")).map((e) => e.id || e.textContent)), []);
  assert.equal(await page.$eval("#guardar", (b) => b.closest("section").getAttribute("aria-label")), "Archivo de cálculo");
  // Tabs by the keyboard: the arrows, Home and End.
  await page.focus("#tab-viviendas");
  await page.keyboard.press("ArrowRight");
  assert.equal(await page.evaluate(() => document.activeElement.id), "tab-hoteles");
  await page.keyboard.press("End");
  assert.equal(await page.evaluate(() => document.activeElement.id), "tab-polideportivos");
  await page.keyboard.press("Home");
  assert.equal(await page.evaluate(() => document.activeElement.id), "tab-viviendas");
  assert.equal(await page.isVisible("#viviendas-calculadora"), true);
  // The result said: a status region whose text changes with it.
  assert.equal(await page.getAttribute("#viviendas-anuncio", "role"), "status");
  assert.equal(await page.textContent("#viviendas-anuncio"), "");
  await page.click("#viviendas-txtnv");
  await page.keyboard.type("20");
  await page.click("#viviendas-Command1");
  assert.equal(await page.textContent("#viviendas-anuncio"), "Volumen de acumulación 750 l; potencia de caldera 47 kW.");
  await page.focus("#viviendas-hscvas");
  await page.keyboard.press("ArrowRight");
  const said = async (unit) => `Volumen de acumulación ${await value("viviendas", "txtva")} l; potencia de caldera ` +
    `${await value("viviendas", "txtp")} ${unit}.`;
  assert.equal(await value("viviendas", "txtva"), "1000");
  assert.equal(await page.textContent("#viviendas-anuncio"), await said("kW"));
  await page.selectOption("#viviendas-cboun", "kcal/h");
  assert.equal(await page.textContent("#viviendas-anuncio"), await said("kcal/h"));
  // The same result again is said again.
  await page.click("#viviendas-Command1");
  const before = await page.textContent("#viviendas-anuncio");
  await page.click("#viviendas-Command1");
  assert.notEqual(await page.textContent("#viviendas-anuncio"), before);
  assert.equal((await page.textContent("#viviendas-anuncio")).trim(), await said(await page.inputValue("#viviendas-cboun")));
  // No live region on the boxes whose value changes (nothing would be said).
  assert.equal(await page.$$eval("input[aria-live]", (l) => l.length), 0);
  // The red figures readable: at least 4,5:1 on their white.
  for (const box of ["#viviendas-txtva", "#viviendas-txtp"]) assert.ok(await contrast(box) >= 4.5, box);
  await accessible("a result said");
  // The sports centre's notice, red on white too.
  await page.click("#tab-polideportivos");
  await page.fill("#polideportivos-txtnd", "12");
  await page.fill("#polideportivos-txtmdh", "6000");
  await page.click("#polideportivos-Command1");
  assert.equal(await page.isVisible("#polideportivos-mensaje"), true);
  assert.ok(await contrast("#polideportivos-mensaje") >= 4.5);
  await accessible("the sports centre's notice");
});

test("Enter and the arrows move between the hotel's room boxes and the sports centre's counts as on the desktop", async () => {
  const focused = () => page.evaluate(() => document.activeElement.id);
  await open("hoteles");
  await page.click("#hoteles-txtnhd");
  // Enter four times round the ring, and back.
  const visited = [];
  for (let i = 0; i < 4; i++) {
    await page.keyboard.press("Enter");
    visited.push(await focused());
  }
  assert.deepEqual(visited, ["hoteles-txtnhi", "hoteles-txtnhcdd", "hoteles-txtnhcdi", "hoteles-txtnhd"]);
  const moves = [["ArrowUp", "hoteles-txtnhcdi"], ["ArrowLeft", "hoteles-txtnhcdd"], ["ArrowRight", "hoteles-txtnhcdi"],
    ["ArrowDown", "hoteles-txtnhd"], ["Shift+Enter", "hoteles-txtnhi"], ["Control+ArrowLeft", "hoteles-txtnhd"]];
  for (const [key, to] of moves) {
    await page.keyboard.press(key);
    assert.equal(await focused(), to, key);
  }
  // Other keys type into the box; the text stays as typed.
  await page.keyboard.type("40");
  await page.keyboard.press("Enter");
  await page.keyboard.type("10");
  assert.deepEqual([await value("hoteles", "txtnhd"), await value("hoteles", "txtnhi")], ["40", "10"]);
  await page.click("#hoteles-Command1");
  assert.equal(await value("hoteles", "txtva"), "2500");
  // Moving into a room box by the ring empties the results, as a move of
  // the user's into a box does.
  await page.focus("#hoteles-txtnhi");
  await page.keyboard.press("Enter");
  assert.deepEqual([await focused(), await value("hoteles", "txtva"), await value("hoteles", "txtp")], ["hoteles-txtnhcdd", "", ""]);
  await accessible("the hotel's ring");
  // The sports centre: the two counts are each other's neighbours.
  await page.click("#tab-polideportivos");
  await page.click("#polideportivos-txtnd");
  const sports = [];
  for (const key of ["Enter", "Enter", "ArrowUp", "ArrowDown", "ArrowLeft"]) {
    await page.keyboard.press(key);
    sports.push(await focused());
  }
  assert.deepEqual(sports, ["polideportivos-txtmdh", "polideportivos-txtnd", "polideportivos-txtmdh", "polideportivos-txtnd",
    "polideportivos-txtmdh"]);
  // Enter in the housing count does nothing: the focus and the result stay.
  await page.click("#tab-viviendas");
  await page.fill("#viviendas-txtnv", "20");
  await page.click("#viviendas-Command1");
  await page.focus("#viviendas-txtnv");
  await page.keyboard.press("Enter");
  assert.deepEqual([await focused(), await value("viviendas", "txtva"), await value("viviendas", "txtnv")],
    ["viviendas-txtnv", "750", "20"]);
  assert.deepEqual(await answerWarnings(), []);
});

test("a count box's warning is in the dialog ATENCIÓN while the box still shows what was typed", async () => {
  await open("viviendas");
  await page.click("#viviendas-txtnv");
  await page.keyboard.type("2a");
  // The desktop warns while the box still holds the text, then empties it.
  assert.equal(await page.isVisible("#aviso"), true);
  assert.equal(await value("viviendas", "txtnv"), "2a");
  await accessible("a count's warning");
  assert.deepEqual(await answerWarnings(), ["Introduzca un valor númerico válido para el número de viviendas."]);
  assert.equal(await value("viviendas", "txtnv"), "");
  assert.equal(await page.evaluate(() => document.activeElement.id), "viviendas-txtnv");
  // The box takes typing again at once.
  await page.keyboard.type("20");
  await page.click("#viviendas-Command1");
  assert.equal(await value("viviendas", "txtva"), "750");
});

test("the checks take only a whole number in the input's range, and say why they refuse the rest", async () => {
  await open("viviendas");
  await page.fill("#viviendas-txtnv", "20");
  await page.click("#viviendas-Command1");
  await page.click("#viviendas-comprobaciones summary");
  // The checks are built on the "toggle" event, which follows the click.
  await page.waitForSelector("#viviendas-checks-cifras tbody tr");
  const input = "#viviendas-checks-entrada";
  const demand = async () => (await checkValues("viviendas"))[3];
  assert.equal(await demand(), "2016 l/día");
  const refused = ["1e9", "2.5", "2,5", "-5", "99999999999", "0", "8", "dos", " "];
  for (const text of refused) {
    await page.fill(input, text);
    await page.press(input, "Enter");
    const why = text.trim() === "" ? "Dormitorios por vivienda: escriba un número entero de 1 a 7."
      : `Dormitorios por vivienda: «${text.trim()}» no es un número entero de 1 a 7.`;
    assert.equal(await page.textContent("#viviendas-checks-rechazo"), why, text);
    assert.equal(await page.getAttribute("#viviendas-checks-rechazo", "role"), "alert");
    // The checks keep the bedrooms they had, which the box shows again.
    assert.deepEqual([await page.inputValue(input), await demand()], ["3", "2016 l/día"], text);
  }
  await accessible("a refused bedrooms count");
  // 20 dwellings of 2, 7 and 1 bedrooms: 3, 7 and 1,5 persons each (table
  // a-Anejo F), × 28 l × 0,9.
  for (const [text, expected] of [["2", "1512 l/día"], [" 7 ", "3528 l/día"], ["1", "756 l/día"]]) {
    await page.fill(input, text);
    await page.press(input, "Enter");
    assert.equal(await page.textContent("#viviendas-checks-rechazo"), "", text);
    assert.deepEqual([await page.inputValue(input), await demand()], [text.trim(), expected], text);
  }
  // The sports centre's users a day, by the same rule and its own range.
  await page.click("#tab-polideportivos");
  await page.fill("#polideportivos-txtnd", "12");
  await page.fill("#polideportivos-txtmdh", "60");
  await page.click("#polideportivos-Command1");
  await page.click("#polideportivos-comprobaciones summary");
  await page.fill("#polideportivos-checks-entrada", "-5");
  await page.press("#polideportivos-checks-entrada", "Enter");
  assert.equal(await page.textContent("#polideportivos-checks-rechazo"), "Usuarios por día: «-5» no es un número entero de 0 a 100000.");
  assert.equal(await page.inputValue("#polideportivos-checks-entrada"), "240");
});

// --- The phone ------------------------------------------------------------------

test("on a phone the tank table folds round the chosen tank, the curve reads, and nothing empty is shown", async () => {
  await page.setViewportSize({ width: 360, height: 800 });
  try {
    await open("viviendas");
    // Before any calculation: no empty table, no empty curve.
    assert.equal(await page.isHidden("#viviendas-depositos"), true);
    await accessible("a phone, before a calculation");
    await page.fill("#viviendas-txtnv", "20");
    await page.click("#viviendas-Command1");
    const shownRows = () => page.$$eval("#viviendas-tabla tbody tr", (rows) => rows.filter((r) => r.offsetParent !== null)
      .map((r) => r.cells[0].textContent));
    assert.deepEqual(await shownRows(), ["1", "2", "3", "4", "5"]);
    assert.equal(await page.textContent("#viviendas-todos"), "Ver los 21 depósitos");
    assert.equal(await page.getAttribute("#viviendas-todos", "aria-expanded"), "false");
    await accessible("a phone, the table folded");
    await page.click("#viviendas-todos");
    assert.equal((await shownRows()).length, 21);
    assert.equal(await page.getAttribute("#viviendas-todos", "aria-expanded"), "true");
    assert.equal(await page.textContent("#viviendas-todos"), "Ver solo el elegido y sus vecinos");
    await page.click("#viviendas-todos");
    // The bar moves the fold with the chosen tank; the first tank has neighbours on one side.
    await page.focus("#viviendas-hscvas");
    await page.keyboard.press("ArrowLeft");
    assert.deepEqual(await shownRows(), ["0", "1", "2", "3", "4"]);
    // The curve's words at least 11 px high on the screen, none outside it.
    const curve = await page.$eval("#viviendas-curva", (svg) => {
      const scale = svg.getScreenCTM().a;
      const box = svg.getBoundingClientRect();
      return [...svg.querySelectorAll("text")].map((t) => {
        const r = t.getBoundingClientRect();
        return { size: scale * parseFloat(getComputedStyle(t).fontSize), inside: r.left >= box.left - 0.5 && r.right <= box.right + 0.5 };
      });
    });
    assert.ok(curve.length > 0);
    for (const t of curve) assert.ok(t.size >= 11 && t.inside, JSON.stringify(t));
    // Nothing wider than the screen.
    assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), 360);
    await accessible("a phone, a result");
    // REINICIAR: nothing to show again.
    await page.click("#viviendas-Command4");
    assert.equal(await page.isHidden("#viviendas-depositos"), true);
  } finally {
    await page.setViewportSize({ width: 1280, height: 720 });
  }
});

test("long choices and the sports centre's notice are shown whole at every width, without the desktop's line breaks", async () => {
  for (const width of [360, 768, 1280]) {
    await page.setViewportSize({ width, height: 800 });
    try {
      await open("polideportivos");
      // "Distribuida en 1 hora" whole in its list.
      const room = await page.$eval("#polideportivos-Combo6", (select) => {
        const probe = document.createElement("span");
        const style = getComputedStyle(select);
        probe.style.font = style.font;
        probe.style.position = "absolute";
        probe.textContent = select.options[select.selectedIndex].text;
        document.body.append(probe);
        const text = probe.getBoundingClientRect().width;
        probe.remove();
        return select.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) - 20 - text;
      });
      assert.ok(room >= 0, `${width} px: ${room}`);
      await page.fill("#polideportivos-txtnd", "12");
      await page.fill("#polideportivos-txtmdh", "6000");
      await page.click("#polideportivos-Command1");
      const notice = await page.$eval("#polideportivos-mensaje", (n) => ({
        text: n.textContent, lines: Math.round(n.getBoundingClientRect().height / parseFloat(getComputedStyle(n).lineHeight || "0") || 0),
        height: n.clientHeight, lineHeight: parseFloat(getComputedStyle(n).fontSize) * 1.15,
        overflow: n.scrollWidth > n.clientWidth, whiteSpace: getComputedStyle(n).whiteSpace }));
      assert.equal(notice.overflow, false, `${width} px`);
      assert.equal(notice.whiteSpace, "normal", `${width} px`);
      assert.ok(!notice.text.includes("\n"), `${width} px`);
      // At 1280 px the six lines of the desktop's label take fewer here.
      if (width === 1280) assert.ok(notice.height < 6 * notice.lineHeight, JSON.stringify(notice));
      await accessible(`${width} px, the notice`);
    } finally {
      await page.setViewportSize({ width: 1280, height: 720 });
    }
  }
});
