// The browser edition in Debian's headless chromium: the worked examples of
// the three buildings typed and clicked as a user would, a refused step's
// dialog, the unit change, REINICIAR, and the page's figures against the
// native core's for a few thousand random cases.
//
// SITE: the built page's folder; PAGE_FIGURES: the native tool.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { chromium } from "playwright-core";

const SITE = process.env.SITE;
const PAGE_FIGURES = process.env.PAGE_FIGURES;
const CASES = Number(process.env.WEB_RANDOM_CASES || 3000);
const TYPES = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm", ".svg": "image/svg+xml" };

let server, address, context, page;
let dialogs = [];
let holdDialogMs = 0;

before(async () => {
  server = http.createServer((req, res) => {
    const file = path.join(SITE, decodeURIComponent(new URL(req.url, "http://x").pathname).replace(/\/$/, "/index.html"));
    if (!file.startsWith(SITE) || !fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream" });
    res.end(fs.readFileSync(file));
  });
  await new Promise((r) => server.listen(0, "127.0.0.1", r));
  address = `http://127.0.0.1:${server.address().port}/`;
  context = await chromium.launchPersistentContext(fs.mkdtempSync(path.join(os.tmpdir(), "zoltera-web-")), {
    executablePath: "/usr/bin/chromium", headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  });
  page = context.pages()[0] || await context.newPage();
  page.on("pageerror", (e) => { throw e; });
  page.on("dialog", async (d) => {
    dialogs.push(d.message());
    if (holdDialogMs) await new Promise((r) => setTimeout(r, holdDialogMs));
    await d.accept();
  });
});

after(async () => {
  await context?.close();
  server?.close();
});

// A new load each time: a change of the hash alone would keep the page.
let loads = 0;
async function open(key) {
  await page.goto(`${address}?carga=${++loads}#${key}`);
  // Every calculator built, not only the one shown first.
  await page.waitForSelector("html[data-complete=true]");
  dialogs = [];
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
    await page.click(`#${c.key}-Command1`);
    assert.deepEqual([await value(c.key, "txtva"), await value(c.key, "txtp"), await value(c.key, "hscvas")],
      [c.volume, c.power, c.bar], c.key);
    assert.deepEqual(dialogs, [], c.key);
    // The tank table marks the same tank, with the same figures.
    const chosen = await page.$eval(`#${c.key}-tabla tr.chosen`, (tr) => [...tr.cells].map((td) => td.textContent));
    assert.deepEqual(chosen.slice(0, 3), [c.bar, c.volume, c.power], c.key);
  }
});

test("a refused step warns while the dialog is open, then the bar steps back", async () => {
  await open("viviendas");
  await page.click("#viviendas-txtnv");
  await page.keyboard.type("20");
  await page.click("#viviendas-Command1");
  holdDialogMs = 300;
  try {
    // Six presses from 750 litres reach 4000 litres, above the maximum.
    await page.focus("#viviendas-hscvas");
    for (let i = 0; i < 6; i++) await page.keyboard.press("ArrowRight");
  } finally { holdDialogMs = 0; }
  assert.deepEqual(dialogs, ["Volumen de acumulación máximo recomendado para la instalación."]);
  assert.deepEqual([await value("viviendas", "hscvas"), await value("viviendas", "txtva"), await value("viviendas", "txtp")],
    ["8", "3000", "64"]);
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
    assert.deepEqual(dialogs, [], c.key);
    const state = await shownState(c.key);
    for (const [name, expected] of Object.entries(c.shown)) assert.equal(state[name], expected, `${c.key} ${name}`);
    assert.equal(state.tab, `tab-${c.key}`, c.key);
  }
});

test("the desktop's file of the housing example opens with its figures", async () => {
  await open("polideportivos");
  await openFile("viviendas-20.zoltera", EXAMPLE);
  assert.deepEqual(dialogs, []);
  const state = await shownState("viviendas");
  assert.deepEqual([state.tab, state.txtnv, state.Combo5, state.Combo6, state.Combo4, state.cbohab, state.txtva, state.txtp,
    state.hscvas, state.cboun], ["tab-viviendas", "20", "1", "1", "150", "Por defecto", "750", "47", "3", "kW"]);
});

test("a file whose saved figures differ opens with a warning that shows both", async () => {
  await open("viviendas");
  await openFile("editado.zoltera", EXAMPLE.replace(`"potencia": 47`, `"potencia": 50`));
  assert.deepEqual(dialogs, ["Los resultados del cálculo «editado.zoltera» no coinciden con los que da ahora el programa.\n" +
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
    dialogs = [];
    await openFile(name, text);
    assert.deepEqual(dialogs, [`No se puede abrir el cálculo «${name}»: ${why}`], name);
    assert.deepEqual(await shownState("viviendas"), before, name);
    assert.deepEqual(await shownState("hoteles"), hotelBefore, name);
  }
  // Far more persons an hour than 12 showers serve: the model's own notice.
  dialogs = [];
  await openFile("lleno.zoltera", sports);
  assert.equal(dialogs.length, 1);
  assert.match(dialogs[0], /^No se puede abrir el cálculo «lleno\.zoltera»: sus datos no dan ningún resultado\. .*excede del máximo permitido/s);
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

// Runs one case's actions on the page's controls and describes what the
// page shows, in the native tool's words.
function runCase(fields) {
  const [key, ...actions] = fields;
  const c = (name) => document.getElementById(`${key}-${name}`);
  for (const action of actions) {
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
  const notice = c("mensaje");
  const rows = [...c("tabla").tBodies[0].rows].map((tr) => {
    const [position, litres, power] = [...tr.cells].map((td) => td.textContent);
    return `${position}:${litres}:${power}:${tr.dataset.verdict}${tr.classList.contains("chosen") ? ":*" : ""},`;
  });
  return [c("txtva").value, c("txtp").value, c("hscvas").value, c("hscvas").disabled ? "off" : "on", c("cboun").value,
    notice.hidden ? "" : notice.textContent.split("\n").map((l) => `${l}~`).join(""), rows.join("")].join("|");
}

// The first cases each in their own round trip, their warnings the
// browser's real dialogs; the rest many to a round trip, the page's
// warnings kept in order by a stand-in for window.alert that the page
// calls just as it calls the browser's (which the driver would answer at
// once anyway). Either way every action goes through the page's controls.
const REAL_DIALOG_CASES = 150;
const CASES_PER_TRIP = 200;

test(`the page's figures equal the native core's for ${CASES} random cases`, async () => {
  const cases = randomCases(CASES);
  const native = execFileSync(PAGE_FIGURES, { input: cases.join("\n") + "\n", maxBuffer: 1 << 28 }).toString().split("\n");
  let compared = 0;
  // One loaded page, as the native tool keeps one calculator per building.
  await open("viviendas");
  const first = Math.min(REAL_DIALOG_CASES, cases.length);
  for (let i = 0; i < first; i++) {
    const fields = cases[i].split("\t");
    dialogs = [];
    const shown = await page.evaluate(runCase, fields);
    assert.equal(`${dialogs.join(" / ")}|${shown}`, native[i], `case ${i}: ${cases[i]}`);
    compared++;
  }
  await page.evaluate(`window.zolteraCase = ${runCase}`);
  for (let from = first; from < cases.length; from += CASES_PER_TRIP) {
    const trip = cases.slice(from, from + CASES_PER_TRIP).map((c) => c.split("\t"));
    dialogs = [];
    const shown = await page.evaluate((list) => {
      const browserAlert = window.alert;
      let warnings = [];
      window.alert = (message) => { warnings.push(String(message)); };
      try {
        return list.map((fields) => {
          warnings = [];
          const figures = window.zolteraCase(fields);
          return `${warnings.join(" / ")}|${figures}`;
        });
      } finally {
        window.alert = browserAlert;
      }
    }, trip);
    assert.deepEqual(dialogs, [], "no dialog of the browser's while its stand-in answers");
    for (let k = 0; k < shown.length; k++) {
      assert.equal(shown[k], native[from + k], `case ${from + k}: ${cases[from + k]}`);
      compared++;
    }
  }
  assert.equal(compared, CASES);
});
