// The page: builds the three calculators' forms from the core's layout and
// forwards every user action to the WebAssembly calculators, which write
// back through the `controls` object of each. Nothing here computes a
// figure; the tank table and the curve show what the core returns.
"use strict";

const STEPS = 20;  // the bar's last position
const SVG = "http://www.w3.org/2000/svg";

function element(tag, attributes = {}, ...children) {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(attributes)) {
    if (v === false || v === undefined) continue;
    if (k === "text") e.textContent = v; else e.setAttribute(k, v === true ? "" : v);
  }
  for (const c of children) e.append(c);
  return e;
}

// A move of the user's into an input empties the results; the focus coming
// back after a dialog, or set by the page's own code, does not.
let userMoving = false;
addEventListener("pointerdown", () => { userMoving = true; }, true);
addEventListener("keydown", () => { userMoving = true; }, true);
addEventListener("pointerup", () => { userMoving = false; }, true);
addEventListener("keyup", () => { userMoving = false; }, true);

class CalculatorPage {
  constructor(module, layout, screen) {
    this.module = module;
    this.key = screen.key;
    this.screen = screen;
    this.layout = layout;
    this.section = this.build(screen, layout);
    this.calculator = new module.Calculator(screen.key, this.controls());
    this.refresh();
  }

  id(name) { return `${this.key}-${name}`; }
  control(name) { return document.getElementById(this.id(name)); }

  // The page's side of PageControls (page_controls.h).
  controls() {
    return {
      warn: (message) => { userMoving = false; window.alert(message); },
      text: (name) => this.control(name).value,
      setText: (name, text) => { this.control(name).value = text; },
      chosenIndex: (name) => this.control(name).selectedIndex,
      chooseIndex: (name, index) => { this.control(name).selectedIndex = index; },
      bar: () => Number(this.control("hscvas").value),
      setBar: (position) => { this.control("hscvas").value = String(position); },
      enableBar: (enabled) => { this.control("hscvas").disabled = !enabled; },
      barEnabled: () => !this.control("hscvas").disabled,
      showNotice: (lines) => {
        const notice = this.control("mensaje");
        notice.textContent = lines.join("\n");
        notice.hidden = false;
      },
      hideNotice: () => { this.control("mensaje").hidden = true; },
      focus: (name) => { userMoving = false; this.control(name).focus(); },
    };
  }

  build(screen, layout) {
    const section = element("section", {
      class: "calculator", id: this.id("calculadora"), "aria-labelledby": this.id("titulo"), hidden: true,
    });
    const picture = element("div", { class: "picture wide" },
      element("img", { src: `assets/${screen.picture}.svg`, alt: "", width: 96, height: 150, loading: "lazy", decoding: "async" }),
      element("div", {}, element("h2", { id: this.id("titulo"), text: screen.heading }),
        ...screen.notes.map((n) => element("p", { text: n }))));
    section.append(picture);
    const groups = { datos: element("fieldset", {}, element("legend", { text: "Datos de entrada" })),
      temperaturas: element("fieldset", {}, element("legend", { text: "Temperaturas" })) };
    for (const input of screen.inputs) groups[input.group].append(this.inputRow(input));
    const inputs = element("div", { class: "inputs" }, groups.datos, groups.temperaturas);
    section.append(inputs);
    section.append(this.resultsGroup(layout));
    section.append(this.tankGroup());
    section.append(this.checksGroup());
    document.getElementById("calculadora").append(section);
    return section;
  }

  inputRow(input) {
    const id = this.id(input.name);
    const row = element("div", { class: "row" }, element("label", { for: id, text: input.label }));
    let control;
    if (input.items.length > 0) {
      control = element("select", { id, name: input.name, disabled: input.locked });
      input.items.forEach((item) => control.append(element("option", { text: item.trim(), value: item })));
      control.selectedIndex = Math.max(0, input.items.indexOf(input.initialText));
    } else {
      control = element("input", { id, name: input.name, type: "text", class: "count", inputmode: "decimal",
        autocomplete: "off", spellcheck: "false" });
      control.addEventListener("input", () => this.act(() => this.calculator.countChanged(input.name, control.value)));
    }
    control.addEventListener("focusin", () => {
      if (userMoving) this.act(() => this.calculator.inputFocused(input.name));
    });
    row.append(control);
    return row;
  }

  resultsGroup(layout) {
    const group = element("fieldset", { class: "results" }, element("legend", { text: "Resultado" }));
    const buttons = element("div", { class: "actions" },
      element("button", { type: "button", class: "primary", id: this.id("Command1") },
        element("img", { src: "assets/icon_calculate.svg", alt: "" }), "CALCULAR"),
      element("button", { type: "button", class: "secondary", id: this.id("Command4") },
        element("img", { src: "assets/icon_reset.svg", alt: "" }), "REINICIAR"));
    buttons.children[0].addEventListener("click", () => this.act(() => this.calculator.calculate()));
    buttons.children[1].addEventListener("click", () => this.act(() => this.calculator.restart()));
    group.append(buttons);
    group.append(element("div", { class: "row" },
      element("label", { for: this.id("txtva"), text: "Volumen acumulación [l]" }),
      element("input", { id: this.id("txtva"), type: "text", class: "result", readonly: true, "aria-live": "polite" })));
    const bar = element("input", { id: this.id("hscvas"), class: "bar", type: "range", min: 0, max: STEPS, step: 1,
      value: 0, disabled: true, "aria-label": "Depósito elegido" });
    bar.addEventListener("input", () => {
      const position = Number(bar.value);
      if (position !== this.position) this.act(() => this.calculator.barChanged(position));
    });
    group.append(bar, element("div", { class: "marks", id: this.id("marcas"), "aria-hidden": "true" }),
      element("p", { class: "legend", text: "Verde: volúmenes que el cálculo admite; naranja: el elegido." }));
    const unit = element("select", { id: this.id("cboun") });
    layout.units.forEach((u) => unit.append(element("option", { text: u, value: u })));
    unit.selectedIndex = layout.units.indexOf(layout.unitDefault);
    unit.addEventListener("change", () => this.act(() => this.calculator.unitChosen(unit.selectedIndex)));
    group.append(element("div", { class: "row" },
      element("label", { for: this.id("txtp"), text: "Potencia caldera" }),
      element("input", { id: this.id("txtp"), type: "text", class: "result", readonly: true, "aria-live": "polite" })));
    group.append(element("div", { class: "row" },
      element("label", { for: this.id("cboun"), text: "Unidad de potencia" }), unit));
    group.append(element("p", { class: "notice", id: this.id("mensaje"), role: "alert", hidden: true }));
    return group;
  }

  tankGroup() {
    const group = element("section", { class: "tank wide", "aria-labelledby": this.id("tabla-titulo") });
    group.append(element("h3", { id: this.id("tabla-titulo"), text: "Depósitos normalizados" }));
    const table = element("table", { id: this.id("tabla") },
      element("caption", { text: "Potencia de caldera con cada depósito" }),
      element("thead", {}, element("tr", {},
        element("th", { scope: "col", text: "Posición" }), element("th", { scope: "col", text: "Volumen [l]" }),
        element("th", { scope: "col", id: this.id("tabla-unidad"), text: "Potencia" }),
        element("th", { scope: "col", text: "Paso de la barra" }))),
      element("tbody"));
    const copy = element("button", { type: "button", id: this.id("copiar"), text: "Copiar tabla" });
    copy.addEventListener("click", () => this.copyTable());
    const curve = element("figure", { class: "curve" },
      element("figcaption", { text: "Potencia de caldera frente al volumen de acumulación" }));
    const svg = document.createElementNS(SVG, "svg");
    svg.setAttribute("viewBox", "0 0 640 300");
    svg.setAttribute("role", "img");
    svg.setAttribute("id", this.id("curva"));
    curve.append(svg);
    group.append(element("div", { class: "scroll" }, table), copy,
      element("p", { class: "status", role: "status", id: this.id("copiado") }), curve);
    return group;
  }

  // Runs a user's action through the calculator, then shows the tank table
  // of whatever result it left.
  act(action) {
    action();
    this.refresh();
  }

  refresh() {
    this.position = Number(this.control("hscvas").value);
    const rows = this.calculator.tankTable();
    const unit = this.control("cboun").value;
    this.control("tabla-unidad").textContent = `Potencia [${unit}]`;
    const body = this.control("tabla").tBodies[0];
    body.replaceChildren(...rows.map((r) => {
      const tr = element("tr", { class: r.chosen ? "chosen" : undefined, "data-verdict": r.verdict, "aria-current": r.chosen ? "true" : undefined },
        element("td", { text: String(r.position) }), element("td", { text: r.litres }),
        element("td", { text: r.power }), element("td", { text: r.chosen ? "elegido" : r.verdict }));
      return tr;
    }));
    const marks = this.control("marcas");
    marks.replaceChildren(...rows.map((r) => element("span",
      { class: r.chosen ? "chosen" : r.verdict === "aceptable" ? "aceptable" : "refused" })));
    const volume = this.control("txtva").value;
    this.control("hscvas").setAttribute("aria-valuetext", volume ? `${volume} litros` : "sin resultado");
    this.drawCurve(rows, unit);
    if (this.checksShown) this.showChecks();
  }

  // The curve of the table's figures, scaled to the drawing.
  drawCurve(rows, unit) {
    const svg = this.control("curva");
    svg.replaceChildren();
    const title = document.createElementNS(SVG, "title");
    svg.append(title);
    if (rows.length === 0) {
      title.textContent = "Sin resultado: calcule para ver la curva.";
      return;
    }
    title.textContent = `Potencia de caldera en ${unit} para cada volumen de depósito`;
    const left = 70, right = 620, top = 20, bottom = 250;
    const maxL = Math.max(...rows.map((r) => r.litresValue));
    const maxP = Math.max(...rows.map((r) => r.powerValue));
    const x = (l) => left + (right - left) * l / maxL;
    const y = (p) => bottom - (bottom - top) * p / maxP;
    const add = (tag, attrs, text) => {
      const e = document.createElementNS(SVG, tag);
      for (const [k, v] of Object.entries(attrs)) e.setAttribute(k, v);
      if (text !== undefined) e.textContent = text;
      svg.append(e);
      return e;
    };
    add("line", { class: "axis", x1: left, y1: bottom, x2: right, y2: bottom });
    add("line", { class: "axis", x1: left, y1: top, x2: left, y2: bottom });
    add("polyline", { class: "line", points: rows.map((r) => `${x(r.litresValue)},${y(r.powerValue)}`).join(" ") });
    const last = rows[rows.length - 1];
    const highest = rows.reduce((a, b) => (b.powerValue > a.powerValue ? b : a));
    add("text", { x: left, y: bottom + 18, "text-anchor": "middle" }, "0");
    add("text", { x: right, y: bottom + 18, "text-anchor": "end" }, `${last.litres} l`);
    add("text", { x: left - 6, y: top + 4, "text-anchor": "end" }, highest.power);
    add("text", { x: left - 6, y: bottom, "text-anchor": "end" }, "0");
    add("text", { x: (left + right) / 2, y: bottom + 40, "text-anchor": "middle" }, "Volumen de acumulación [l]");
    add("text", { x: 14, y: top - 6 }, unit);
    for (const r of rows.filter((r) => r.chosen)) {
      add("circle", { class: "dot", cx: x(r.litresValue), cy: y(r.powerValue), r: 6 });
      add("text", { x: x(r.litresValue) + 8, y: y(r.powerValue) - 8 }, `${r.litres} l · ${r.power} ${unit}`);
    }
  }

  // The "Comprobaciones": built when first opened, then shown again after
  // every action while open. Only the user's own inputs are kept here;
  // every text and figure is the core's.
  checksGroup() {
    const details = element("details", { class: "checks wide", id: this.id("comprobaciones") },
      element("summary", { text: "Comprobaciones con la normativa actual" }));
    this.checkInputs = { bedrooms: -1, category: -1, persons: -1 };
    details.addEventListener("toggle", () => {
      this.checksShown = details.open;
      if (details.open) {
        if (!this.checksBody) this.buildChecks(details);
        this.showChecks();
      }
    });
    return details;
  }

  buildChecks(details) {
    const input = this.key === "hoteles"
      ? element("select", { id: this.id("checks-entrada") })
      : element("input", { id: this.id("checks-entrada"), type: "number", step: 1, inputmode: "numeric" });
    if (this.key === "hoteles") this.module.hotelCategories().forEach((t) => input.append(element("option", { text: t })));
    const which = { viviendas: "bedrooms", hoteles: "category", polideportivos: "persons" }[this.key];
    input.addEventListener("change", () => {
      const n = this.key === "hoteles" ? input.selectedIndex : Number.parseInt(input.value, 10);
      if (Number.isInteger(n) && n >= 0) this.checkInputs[which] = n;
      this.showChecks();
    });
    const defaults = element("button", { type: "button", id: this.id("checks-defecto"), text: "Valores por defecto" });
    defaults.addEventListener("click", () => {
      this.checkInputs = { bedrooms: -1, category: -1, persons: -1 };
      this.showChecks();
    });
    this.checksBody = element("div", { class: "checks-body" },
      element("h3", { id: this.id("checks-titulo") }),
      element("p", { id: this.id("checks-resumen"), role: "status" }),
      element("div", { class: "row" }, element("label", { for: input.id, id: this.id("checks-etiqueta") }), input),
      element("p", { class: "legend", id: this.id("checks-defecto-texto") }),
      defaults,
      element("table", { id: this.id("checks-cifras") },
        element("caption", { text: "Demanda de referencia y depósito" }),
        element("thead", {}, element("tr", {}, element("th", { scope: "col", text: "Comprobación" }),
          element("th", { scope: "col", text: "Valor" }), element("th", { scope: "col", text: "Fuente" }))),
        element("tbody")),
      element("table", { id: this.id("checks-legionela") },
        element("caption", { text: "Legionela" }), element("tbody")),
      element("p", { id: this.id("checks-metodo"), hidden: true }),
      element("h4", { text: "Fuentes" }),
      element("ol", { id: this.id("checks-fuentes"), class: "sources" }));
    details.append(this.checksBody);
  }

  showChecks() {
    const i = this.checkInputs;
    const c = this.calculator.checks(i.bedrooms, i.category, i.persons);
    this.control("checks-titulo").textContent = c.title;
    this.control("checks-resumen").textContent = c.summary;
    this.control("checks-etiqueta").textContent = c.inputLabel;
    const input = this.control("checks-entrada");
    if (input.tagName === "SELECT") input.selectedIndex = c.inputValue;
    else { input.min = c.inputMin; input.max = c.inputMax; input.value = String(c.inputValue); }
    this.control("checks-defecto-texto").textContent = c.inputDefault;
    const source = (n) => element("td", { class: "source", text: `[${n}]`, title: c.sources[n - 1] });
    this.control("checks-cifras").hidden = !c.hasResult;
    this.control("checks-legionela").hidden = !c.hasResult;
    this.control("checks-cifras").tBodies[0].replaceChildren(...c.figures.map((f) => element("tr", {},
      element("th", { scope: "row", text: f.label }), element("td", { text: f.value }), source(f.source))));
    this.control("checks-legionela").tBodies[0].replaceChildren(...c.verdicts.map((v) => element("tr",
      { "data-holds": String(v.holds) },
      element("th", { scope: "row", text: v.label }), element("td", { text: v.text }), source(v.source))));
    const remark = this.control("checks-metodo");
    remark.textContent = c.remark;
    remark.hidden = c.remark === "";
    this.control("checks-fuentes").replaceChildren(...c.sources.map((s) => element("li", { text: s })));
  }

  // The table as tab-separated lines, which a spreadsheet pastes as cells.
  tableText() {
    const table = this.control("tabla");
    return [...table.rows].map((tr) => [...tr.cells].map((c) => c.textContent).join("\t")).join("\n") + "\n";
  }

  async copyTable() {
    const status = this.control("copiado");
    try {
      await navigator.clipboard.writeText(this.tableText());
      status.textContent = "Tabla copiada: péguela en una hoja de cálculo.";
    } catch (e) {
      status.textContent = "No se pudo copiar la tabla.";
    }
  }
}

// Opening and saving calculation files (.zoltera): the core reads and
// writes them; the page only hands over the bytes and offers the text
// for download.
function calculationFiles(module, pageOf, shownKey, show) {
  const status = document.getElementById("archivo-estado");
  const shown = () => pageOf(shownKey());
  // Today, AAAA-MM-DD, as the desktop dates a saved file.
  const today = () => {
    const d = new Date();
    return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`;
  };
  function save() {
    const file = shown().calculator.savedFile(today());
    if (file === null) {
      status.textContent = "No hay ningún cálculo que guardar: pulse CALCULAR.";
      return;
    }
    const link = element("a", { href: URL.createObjectURL(new Blob([file.text], { type: "application/x-zoltera" })),
      download: file.name, hidden: true });
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
    status.textContent = `Cálculo guardado como ${file.name}.`;
  }
  async function open(file) {
    // Only as much as the core would read: a larger file is refused there.
    const bytes = new Uint8Array(await file.slice(0, module.calculationFileLimit() + 1).arrayBuffer());
    const reading = module.readCalculation(file.name, bytes);
    if (reading.warning !== undefined) {
      userMoving = false;
      window.alert(reading.warning);
      status.textContent = "";
      return;
    }
    show(reading.key, false);
    const page = pageOf(reading.key);
    page.act(() => page.calculator.openFile(file.name, bytes));
    status.textContent = `Abierto ${file.name}.`;
  }
  const chooser = document.getElementById("abrir");
  chooser.addEventListener("change", async () => {
    // The key or click that opened the chooser moved into no input.
    userMoving = false;
    const file = chooser.files[0];
    if (file) await open(file);
    chooser.value = "";  // the same file may be opened again
  });
  document.getElementById("guardar").addEventListener("click", save);
  return { open, save };
}

async function start() {
  // Instantiated by the page's head (index.html).
  const module = await window.zolteraReady;
  performance.mark("zoltera-module");
  const layout = JSON.parse(module.layout());
  const nav = document.getElementById("edificios");
  nav.setAttribute("role", "tablist");
  document.getElementById("cargando").remove();
  // Each calculator is built when first shown; the others once the first
  // can be used and has been drawn.
  const pages = new Map();
  const pageOf = (key) => {
    if (!pages.has(key)) pages.set(key, new CalculatorPage(module, layout, layout.screens.find((s) => s.key === key)));
    return pages.get(key);
  };
  const keys = layout.screens.map((s) => s.key);
  const tabs = layout.screens.map((s) => {
    const tab = element("button", { type: "button", role: "tab", id: `tab-${s.key}`, "aria-controls": `${s.key}-calculadora`,
      text: s.heading.split(" ")[0] });
    tab.addEventListener("click", () => show(s.key, true));
    nav.append(tab);
    return tab;
  });
  let shownKey;
  function show(key, focus) {
    const shown = pageOf(key);
    shownKey = key;
    for (const p of pages.values()) p.section.hidden = p !== shown;
    shown.section.setAttribute("role", "tabpanel");
    keys.forEach((k, i) => {
      tabs[i].setAttribute("aria-selected", String(k === key));
      tabs[i].tabIndex = k === key ? 0 : -1;
    });
    if (history.replaceState) history.replaceState(null, "", `#${key}`);
    if (focus) shown.control(shown.screen.inputs[0].name).focus();
  }
  nav.addEventListener("keydown", (e) => {
    const at = tabs.indexOf(document.activeElement);
    if (at < 0 || (e.key !== "ArrowRight" && e.key !== "ArrowLeft")) return;
    const next = (at + (e.key === "ArrowRight" ? 1 : tabs.length - 1)) % tabs.length;
    tabs[next].focus();
    show(keys[next], false);
  });
  const wanted = location.hash.slice(1);
  show(keys.includes(wanted) ? wanted : keys[0], false);
  const files = calculationFiles(module, pageOf, () => shownKey, show);
  document.getElementById("archivo").hidden = false;
  window.zoltera = { pages, show, files };
  performance.mark("zoltera-ready");
  document.documentElement.dataset.ready = "true";
  requestAnimationFrame(() => setTimeout(() => {
    keys.forEach(pageOf);
    document.documentElement.dataset.complete = "true";
  }, 0));
}

start();

// The offline copy is made once the page has loaded, not competing with it.
if ("serviceWorker" in navigator && location.protocol.startsWith("http")) {
  addEventListener("load", () => navigator.serviceWorker.register("sw.js").catch(() => {}));
}
