// Downloads the game, starts it in the canvas, and speaks for it whenever it cannot show itself.
'use strict';

const TEXTS = {
  en: {
    loading: 'Loading…',
    unsupported: 'Graveshaft needs WebGL and WebAssembly. This browser lacks one of them, or has it turned off.',
    downloadFailed: 'The game could not be downloaded. Check your connection.',
    graphicsLost: 'The browser took the graphics away from the game.',
    failed: 'The game has stopped because of a problem.',
    tryAgain: 'Try again',
  },
  es: {
    loading: 'Cargando…',
    unsupported: 'Graveshaft necesita WebGL y WebAssembly. A este navegador le falta uno o lo tiene desactivado.',
    downloadFailed: 'No se pudo descargar el juego. Revisa tu conexión.',
    graphicsLost: 'El navegador le quitó los gráficos al juego.',
    failed: 'El juego se detuvo por un problema.',
    tryAgain: 'Reintentar',
  },
  pt: {
    loading: 'Carregando…',
    unsupported: 'Graveshaft precisa de WebGL e WebAssembly. Um deles falta neste navegador ou está desativado.',
    downloadFailed: 'Não foi possível baixar o jogo. Verifique sua conexão.',
    graphicsLost: 'O navegador tirou os gráficos do jogo.',
    failed: 'O jogo parou por causa de um problema.',
    tryAgain: 'Tentar de novo',
  },
};
const GAME_KEYS = ['ArrowLeft', 'ArrowUp', 'ArrowRight', 'Escape'];
const SCRIPT = 'graveshaft.js';
const PROGRAM = 'graveshaft.wasm';

const language = [navigator.language.slice(0, 2), 'en'].find(code => code in TEXTS);
const texts = TEXTS[language];
const [canvas, cover, message, progress, detail, again] =
  ['canvas', 'cover', 'message', 'progress', 'detail', 'again'].map(id => document.getElementById(id));

/** Covers the game for good. Only the first reason is shown, since later ones follow from it. */
function showEnd(text, reason = '') {
  if (again.hidden) {
    message.textContent = text;
    detail.textContent = reason;
    again.textContent = texts.tryAgain;
    progress.hidden = true;
    again.hidden = cover.hidden = false;
  }
}

function browserIsAble() {
  const context = document.createElement('canvas').getContext('webgl');
  context?.getExtension('WEBGL_lose_context')?.loseContext();
  return Boolean(context && window.WebAssembly);
}

async function request(address, options) {
  const response = await fetch(address, options);
  if (!response.ok) {
    throw new Error(`${address.split('?')[0]}: HTTP ${response.status}`);
  }
  return response;
}

const addressOf = file => `${file.path}?v=${file.version}`;

async function downloadFile(file) {
  const reader = (await request(addressOf(file))).body.getReader();
  const bytes = new Uint8Array(file.size);
  let received = 0;
  for (let part = await reader.read(); !part.done; part = await reader.read()) {
    if (received + part.value.length <= file.size) {
      bytes.set(part.value, received);
    }
    received += part.value.length;
    progress.value += part.value.length;
  }
  if (received !== file.size) {
    throw new Error(`${file.path}: ${received} / ${file.size} B`);
  }
  return [file.path, bytes];
}

function loadScript(file) {
  return new Promise((onload, reject) => {
    const onerror = () => reject(new Error(file.path));
    document.head.append(Object.assign(document.createElement('script'), {src: addressOf(file), onload, onerror}));
  });
}

/** Loads the game's script, and returns the bytes of all its other files by path. */
async function download() {
  const listed = await (await request('files.json', {cache: 'no-cache'})).json();
  const files = listed.filter(file => file.path !== SCRIPT);
  progress.max = files.reduce((sum, file) => sum + file.size, 0);
  const script = loadScript(listed.find(file => file.path === SCRIPT));
  const [, ...entries] = await Promise.all([script, ...files.map(downloadFile)]);
  return new Map(entries);
}

function shareInputWithBrowser() {
  // SDL swallows every key that reaches it, even those that reload or zoom. This listener comes before its own.
  addEventListener('keydown', event => {
    if (!GAME_KEYS.includes(event.key) || event.altKey || event.ctrlKey || event.metaKey) {
      event.stopImmediatePropagation();
    }
  });
  for (const type of ['keypress', 'keyup']) {
    addEventListener(type, event => GAME_KEYS.includes(event.key) || event.stopImmediatePropagation());
  }
  // It swallows presses too, so inside a frame the game would never get the focus.
  canvas.addEventListener('pointerdown', () => window.focus());
  canvas.addEventListener('contextmenu', event => event.preventDefault());
}

async function play(files) {
  const game = await createGame({
    canvas,
    wasmBinary: files.get(PROGRAM),
    onGameEnded: reason => showEnd(texts.failed, reason),
    onAbort: reason => showEnd(texts.failed, String(reason)),
  });
  files.delete(PROGRAM);
  for (const [path, bytes] of files) {
    game.FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
    game.FS.writeFile(path, bytes, {canOwn: true});
  }
  shareInputWithBrowser();
  canvas.addEventListener('webglcontextlost', () => showEnd(texts.graphicsLost));
  // A trap in the program surfaces as an uncaught error, and ends its frames.
  addEventListener('error', event => {
    if (event.error instanceof WebAssembly.RuntimeError) {
      showEnd(texts.failed, event.message);
    }
  });
  cover.hidden = true;
  game.callMain();
}

function main() {
  document.documentElement.lang = language;
  message.textContent = texts.loading;
  again.addEventListener('click', () => location.reload());
  if (!browserIsAble()) {
    showEnd(texts.unsupported);
    return;
  }
  download().then(
    files => play(files).catch(error => showEnd(texts.failed, String(error))),
    error => showEnd(texts.downloadFailed, error.message));
}

main();
