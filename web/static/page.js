// The page: builds the three calculators' forms from the core's layout and
// forwards every user action to the WebAssembly calculators, which write
// back through the `controls` object of each. Nothing here computes a
// figure; the tank table and the curve show what the core returns.
"use strict";

const STEPS = 20;  // the bar's last position
const FOLD_NEIGHBOURS = 2;  // tanks shown each side of the chosen one, folded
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

// A file of the page under the name the build gave it (index.html).
const file = (name) => (window.zolteraFiles || {})[name] || name;

// A move of the user's into an input empties the results; the focus coming
// back after a dialog, or set by the page's own code, does not.
let userMoving = false;
addEventListener("pointerdown", () => { userMoving = true; }, true);
addEventListener("keydown", () => { userMoving = true; }, true);
addEventListener("pointerup", () => { userMoving = false; }, true);
addEventListener("keyup", () => { userMoving = false; }, true);

// The warnings, in the page's dialog "ATENCIÓN" (index.html). The desktop's
// message box stops the program until it is answered; the dialog cannot
// stop a calculator, which goes on at once. So what a calculator writes
// after a warning is held (and read back from here while held) until the
// user has answered that warning: under each warning the page shows what
// the desktop shows under its box, and then what follows it.
const warnings = {
  queue: [],          // {message, writes}: a warning and the writes after it
  values: new Map(),  // a held control's value, as last written
  after: new Set(),   // run once every warning is answered
  holding() { return this.queue.length > 0; },
  warn(message) {
    userMoving = false;
    this.queue.push({ message, writes: [] });
    if (this.queue.length === 1) this.open();
  },
  // A calculator's write: done now, or once the warnings before it are answered.
  write(key, value, apply) {
    if (!this.holding()) { apply(); return; }
    this.values.set(key, value);
    this.queue[this.queue.length - 1].writes.push(apply);
  },
  read(key, current) { return this.values.has(key) ? this.values.get(key) : current(); },
  // Runs now, or once every warning is answered.
  then(task) { if (this.holding()) this.after.add(task); else task(); },
  open() {
    document.getElementById("aviso-texto").textContent = this.queue[0].message;
    document.getElementById("aviso").showModal();
  },
  answer() {
    const [answered] = this.queue.splice(0, 1);
    if (!answered) return;
    userMoving = false;
    this.answering = true;
    document.getElementById("aviso").close();
    this.answering = false;
    for (const apply of answered.writes) apply();
    if (this.holding()) { this.open(); return; }
    this.values.clear();
    const tasks = [...this.after];
    this.after.clear();
    for (const task of tasks) task();
  },
};

// The phone's layout (zoltera.css): the tank table folded, the curve drawn
// for a narrow screen.
const narrow = matchMedia("(max-width: 599px)");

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

  // The page's side of PageControls (page_controls.h); every write held
  // while a warning waits for its answer.
  controls() {
    const held = (name, what) => `${this.id(name)}:${what}`;
    const bar = () => this.control("hscvas");
    return {
      warn: (message) => warnings.warn(message),
      text: (name) => warnings.read(held(name, "text"), () => this.control(name).value),
      setText: (name, text) => warnings.write(held(name, "text"), text, () => { this.control(name).value = text; }),
      chosenIndex: (name) => warnings.read(held(name, "index"), () => this.control(name).selectedIndex),
      chooseIndex: (name, index) =>
        warnings.write(held(name, "index"), index, () => { this.control(name).selectedIndex = index; }),
      bar: () => warnings.read(held("hscvas", "text"), () => Number(bar().value)),
      setBar: (position) => warnings.write(held("hscvas", "text"), position, () => { bar().value = String(position); }),
      enableBar: (enabled) => warnings.write(held("hscvas", "enabled"), enabled, () => { bar().disabled = !enabled; }),
      barEnabled: () => warnings.read(held("hscvas", "enabled"), () => !bar().disabled),
      // The lines one after another, wrapped as the screen's width allows.
      showNotice: (lines) => warnings.write(held("mensaje", "lines"), lines, () => {
        const notice = this.control("mensaje");
        notice.replaceChildren(...lines.map((line) => element("span", { text: line })));
        notice.hidden = false;
      }),
      hideNotice: () => warnings.write(held("mensaje", "hidden"), true, () => { this.control("mensaje").hidden = true; }),
      focus: (name) => warnings.write(held(name, "focus"), true, () => { userMoving = false; this.control(name).focus(); }),
    };
  }

  build(screen, layout) {
    const section = element("section", {
      class: "calculator", id: this.id("calculadora"), role: "tabpanel", "aria-labelledby": this.id("titulo"), hidden: true,
    });
    const picture = element("div", { class: "picture wide" },
      element("img", { src: file(`assets/${screen.picture}.svg`), alt: "", width: 96, height: 150, loading: "lazy", decoding: "async" }),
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
    // A list whose entries are longer than its box is wide takes the row's width.
    const long = input.items.some((item) => item.trim().length > 12);
    const row = element("div", { class: long ? "row long" : "row" }, element("label", { for: id, text: input.label }));
    let control;
    if (input.items.length > 0) {
      control = element("select", { id, name: input.name, disabled: input.locked });
      input.items.forEach((item) => control.append(element("option", { text: item.trim(), value: item })));
      control.selectedIndex = Math.max(0, input.items.indexOf(input.initialText));
    } else {
      control = element("input", { id, name: input.name, type: "text", class: "count", inputmode: "decimal",
        autocomplete: "off", spellcheck: "false" });
      control.addEventListener("input", () => this.act(() => this.calculator.countChanged(input.name, control.value)));
      // The keyboard ring of the desktop's screen: Enter, Right and Down go
      // to the next box, Left and Up to the one before, whatever else is
      // held; the caret moves with the mouse, Home and End.
      const at = this.screen.ring.indexOf(input.name);
      if (at >= 0) {
        control.addEventListener("keydown", (e) => {
          const step = { Enter: 1, ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 }[e.key];
          if (!step) return;
          e.preventDefault();
          const ring = this.screen.ring;
          this.control(ring[(at + step + ring.length) % ring.length]).focus();
        });
      }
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
        element("img", { src: file("assets/icon_calculate.svg"), alt: "" }), "CALCULAR"),
      element("button", { type: "button", class: "secondary", id: this.id("Command4") },
        element("img", { src: file("assets/icon_reset.svg"), alt: "" }), "REINICIAR"));
    buttons.children[0].addEventListener("click", () => this.act(() => this.calculator.calculate()));
    buttons.children[1].addEventListener("click", () => this.act(() => this.calculator.restart()));
    group.append(buttons);
    group.append(element("div", { class: "row" },
      element("label", { for: this.id("txtva"), text: "Volumen acumulación [l]" }),
      element("input", { id: this.id("txtva"), type: "text", class: "result", readonly: true })));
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
      element("input", { id: this.id("txtp"), type: "text", class: "result", readonly: true })));
    group.append(element("div", { class: "row" },
      element("label", { for: this.id("cboun"), text: "Unidad de potencia" }), unit));
    group.append(element("p", { class: "notice", id: this.id("mensaje"), role: "alert", hidden: true }));
    // What a screen reader says of each result shown: the result boxes'
    // texts, in a region whose text changes with them.
    group.append(element("p", { class: "spoken", id: this.id("anuncio"), role: "status" }));
    return group;
  }

  tankGroup() {
    const group = element("section", { class: "tank wide", id: this.id("depositos"), "aria-labelledby": this.id("tabla-titulo"), hidden: true });
    group.append(element("h3", { id: this.id("tabla-titulo"), text: "Depósitos normalizados" }));
    const table = element("table", { id: this.id("tabla") },
      element("caption", { text: "Potencia de caldera con cada depósito" }),
      element("thead", {}, element("tr", {},
        element("th", { scope: "col", text: "Posición" }), element("th", { scope: "col", text: "Volumen [l]" }),
        element("th", { scope: "col", id: this.id("tabla-unidad"), text: "Potencia" }),
        element("th", { scope: "col", text: "Paso de la barra" }))),
      element("tbody"));
    // On a phone the table shows the chosen tank and its neighbours; this
    // shows the rest.
    const all = element("button", { type: "button", class: "fold", id: this.id("todos"), "aria-expanded": "false",
      "aria-controls": this.id("tabla") });
    all.addEventListener("click", () => {
      group.classList.toggle("all");
      this.showFold();
    });
    const copy = element("button", { type: "button", id: this.id("copiar"), text: "Copiar tabla" });
    copy.addEventListener("click", () => this.copyTable());
    const curve = element("figure", { class: "curve" },
      element("figcaption", { text: "Potencia de caldera frente al volumen de acumulación" }));
    const svg = document.createElementNS(SVG, "svg");
    svg.setAttribute("role", "img");
    svg.setAttribute("id", this.id("curva"));
    curve.append(svg);
    group.append(element("div", { class: "scroll" }, table), element("div", { class: "tank-buttons" }, all, copy),
      element("p", { class: "status", role: "status", id: this.id("copiado") }), curve);
    return group;
  }

  // The fold button's text: what pressing it shows.
  showFold() {
    const button = this.control("todos");
    const open = this.control("depositos").classList.contains("all");
    button.setAttribute("aria-expanded", String(open));
    button.textContent = open ? "Ver solo el elegido y sus vecinos"
      : `Ver los ${this.control("tabla").tBodies[0].rows.length} depósitos`;
  }

  // Runs a user's action through the calculator, then shows the tank table
  // of whatever result it left (once any warning it gave is answered).
  act(action) {
    action();
    warnings.then(this.refreshing || (this.refreshing = () => this.refresh()));
  }

  refresh() {
    this.position = Number(this.control("hscvas").value);
    const rows = this.calculator.tankTable();
    const unit = this.control("cboun").value;
    this.control("tabla-unidad").textContent = `Potencia [${unit}]`;
    const body = this.control("tabla").tBodies[0];
    const chosen = rows.find((r) => r.chosen);
    body.replaceChildren(...rows.map((r) => {
      const far = chosen && Math.abs(r.position - chosen.position) > FOLD_NEIGHBOURS;
      const tr = element("tr", { class: r.chosen ? "chosen" : far ? "far" : undefined, "data-verdict": r.verdict,
        "aria-current": r.chosen ? "true" : undefined },
        element("td", { text: String(r.position) }), element("td", { text: r.litres }),
        element("td", { text: r.power }), element("td", { text: r.chosen ? "elegido" : r.verdict }));
      return tr;
    }));
    this.control("depositos").hidden = rows.length === 0;
    this.showFold();
    const marks = this.control("marcas");
    marks.replaceChildren(...rows.map((r) => element("span",
      { class: r.chosen ? "chosen" : r.verdict === "aceptable" ? "aceptable" : "refused" })));
    const volume = this.control("txtva").value;
    const power = this.control("txtp").value;
    this.control("hscvas").setAttribute("aria-valuetext", volume ? `${volume} litros` : "sin resultado");
    this.announce(volume && power ? `Volumen de acumulación ${volume} l; potencia de caldera ${power} ${unit}.` : "");
    this.drawCurve(rows, unit);
    if (this.checksShown) this.showChecks();
  }

  // A result said again when it is shown again: the region's text changes.
  announce(text) {
    const region = this.control("anuncio");
    if (text && region.textContent.replace(/\u00a0$/, "") === text) {
      text = region.textContent.endsWith("\u00a0") ? text : `${text}\u00a0`;
    }
    region.textContent = text;
  }

  // The curve of the table's figures, scaled to the drawing; on a phone a
  // drawing of the phone's proportions, so that its words stay readable.
  drawCurve(rows, unit) {
    const svg = this.control("curva");
    svg.replaceChildren();
    const title = document.createElementNS(SVG, "title");
    svg.append(title);
    if (rows.length === 0) {
      title.textContent = "Sin resultado: calcule para ver la curva.";
      return;
    }
    const [width, height, left, right, top, bottom] = narrow.matches ? [360, 270, 58, 340, 30, 212] : [640, 300, 70, 620, 20, 250];
    svg.setAttribute("viewBox", `0 0 ${width} ${height}`);
    svg.classList.toggle("narrow", narrow.matches);
    title.textContent = `Potencia de caldera en ${unit} para cada volumen de depósito`;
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
    add("text", { x: 14, y: top - 8 }, unit);
    for (const r of rows.filter((r) => r.chosen)) {
      const at = x(r.litresValue);
      add("circle", { class: "dot", cx: at, cy: y(r.powerValue), r: 6 });
      // The label on the side of the point with room for it.
      const before = at > (left + right) / 2;
      add("text", { x: before ? at - 8 : at + 8, y: y(r.powerValue) - 10, "text-anchor": before ? "end" : "start" },
        `${r.litres} l · ${r.power} ${unit}`);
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
    const hotel = this.key === "hoteles";
    const refusal = element("p", { class: "refusal", id: this.id("checks-rechazo"), role: "alert" });
    const input = hotel
      ? element("select", { id: this.id("checks-entrada") })
      : element("input", { id: this.id("checks-entrada"), type: "text", inputmode: "numeric", autocomplete: "off",
        "aria-describedby": refusal.id });
    if (hotel) this.module.hotelCategories().forEach((t) => input.append(element("option", { text: t })));
    const which = { viviendas: "bedrooms", hoteles: "category", polideportivos: "persons" }[this.key];
    input.addEventListener("change", () => {
      // A count is taken only as the core reads it: a whole number in the
      // input's range; otherwise the checks keep theirs, and say why.
      const entry = hotel ? { value: input.selectedIndex } : this.module.readCheckInput(this.key, input.value);
      if (entry.refusal === undefined) this.checkInputs[which] = entry.value;
      refusal.textContent = entry.refusal ?? "";
      this.showChecks();
    });
    const defaults = element("button", { type: "button", id: this.id("checks-defecto"), text: "Valores por defecto" });
    defaults.addEventListener("click", () => {
      this.checkInputs = { bedrooms: -1, category: -1, persons: -1 };
      refusal.textContent = "";
      this.showChecks();
    });
    this.checksBody = element("div", { class: "checks-body" },
      element("h3", { id: this.id("checks-titulo") }),
      element("p", { id: this.id("checks-resumen"), role: "status" }),
      element("div", { class: "row" }, element("label", { for: input.id, id: this.id("checks-etiqueta") }), input),
      refusal,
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
    else input.value = String(c.inputValue);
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
      warnings.warn(reading.warning);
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
  // Instantiated by the page's head (index.html), which says so when it
  // cannot be.
  let module;
  try {
    module = await window.zolteraReady;
  } catch {
    return;
  }
  performance.mark("zoltera-module");
  const layout = JSON.parse(module.layout());
  const tablist = document.getElementById("edificios");
  // Each calculator is built when first shown; the others once the first
  // can be used and has been drawn.
  const pages = new Map();
  const pageOf = (key) => {
    if (!pages.has(key)) {
      pages.set(key, new CalculatorPage(module, layout, layout.screens.find((s) => s.key === key)));
      document.getElementById(`tab-${key}`).setAttribute("aria-controls", `${key}-calculadora`);
    }
    return pages.get(key);
  };
  const keys = layout.screens.map((s) => s.key);
  const tabs = layout.screens.map((s) => {
    const tab = element("button", { type: "button", role: "tab", id: `tab-${s.key}`, text: s.heading.split(" ")[0] });
    tab.addEventListener("click", () => show(s.key, true));
    tablist.append(tab);
    return tab;
  });
  let shownKey;
  function show(key, focus) {
    const shown = pageOf(key);
    shownKey = key;
    for (const p of pages.values()) p.section.hidden = p !== shown;
    keys.forEach((k, i) => {
      tabs[i].setAttribute("aria-selected", String(k === key));
      tabs[i].tabIndex = k === key ? 0 : -1;
    });
    if (history.replaceState) history.replaceState(null, "", `#${key}`);
    if (focus) shown.control(shown.screen.inputs[0].name).focus();
  }
  tablist.addEventListener("keydown", (e) => {
    const at = tabs.indexOf(document.activeElement);
    const to = { ArrowRight: at + 1, ArrowLeft: at + tabs.length - 1, Home: 0, End: tabs.length - 1 }[e.key];
    if (at < 0 || to === undefined) return;
    e.preventDefault();
    const next = to % tabs.length;
    tabs[next].focus();
    show(keys[next], false);
  });
  const wanted = location.hash.slice(1);
  show(keys.includes(wanted) ? wanted : keys[0], false);
  const files = calculationFiles(module, pageOf, () => shownKey, show);
  document.getElementById("archivo").hidden = false;
  document.getElementById("aviso-aceptar").addEventListener("click", () => warnings.answer());
  // Escape answers the warning, as it answers the desktop's; so does any
  // other way the browser closes the dialog.
  const dialog = document.getElementById("aviso");
  dialog.addEventListener("keydown", (e) => {
    if (e.key !== "Escape") return;
    e.preventDefault();
    warnings.answer();
  });
  dialog.addEventListener("cancel", (e) => {
    e.preventDefault();
    warnings.answer();
  });
  dialog.addEventListener("close", () => {
    if (!dialog.open && warnings.holding() && !warnings.answering) warnings.answer();
  });
  narrow.addEventListener("change", () => {
    for (const p of pages.values()) p.refresh();
  });
  document.getElementById("cargando").remove();
  window.zoltera = { pages, show, files };
  performance.mark("zoltera-ready");
  document.documentElement.dataset.ready = "true";
  // Once the main thread is idle: not before the first result's frame.
  const later = window.requestIdleCallback || ((task) => setTimeout(task, 50));
  requestAnimationFrame(() => later(() => {
    keys.forEach(pageOf);
    document.documentElement.dataset.complete = "true";
  }, { timeout: 1000 }));
}

start().catch(() => window.zolteraFailed("start"));

// The offline copy: made once the page has loaded, not competing with it,
// and kept one version at a time (sw.js). A new version, once fetched
// whole, is offered; it takes over only when the user asks.
function offerNewVersions() {
  if (!("serviceWorker" in navigator) || !location.protocol.startsWith("http")) return;
  const notice = document.getElementById("version-nueva");
  const controlled = Boolean(navigator.serviceWorker.controller);
  let asked = false;
  const offer = (worker) => {
    const reload = element("button", { type: "button", class: "button", text: "recargar" });
    reload.addEventListener("click", () => {
      asked = true;
      if (worker) worker.postMessage("activar"); else location.reload();
    });
    notice.replaceChildren("Hay una versión nueva: ", reload);
  };
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    // Asked here: the new version is shown; asked in another window: offered.
    if (asked) location.reload(); else if (controlled) offer(null);
  });
  const watch = (worker) => worker?.addEventListener("statechange", () => {
    if (worker.state === "installed" && navigator.serviceWorker.controller) offer(worker);
  });
  addEventListener("load", async () => {
    try {
      const registration = await navigator.serviceWorker.register("sw.js");
      if (registration.waiting && navigator.serviceWorker.controller) offer(registration.waiting);
      watch(registration.installing);
      registration.addEventListener("updatefound", () => watch(registration.installing));
      document.addEventListener("visibilitychange", () => {
        if (document.visibilityState === "visible") registration.update().catch(() => {});
      });
    } catch {
      // No offline copy: the page works as it is.
    }
  });
}

offerNewVersions();
