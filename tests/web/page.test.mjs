// The site in build/web, in a real browser. Screenshots are left in build/web-test.
import assert from 'node:assert/strict';
import {describe, it} from 'node:test';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';

import {GamePage} from './GamePage.mjs';
import {Site} from './Site.mjs';

const BUILD = fileURLToPath(new URL('../../build', import.meta.url));
const MAX_DOWNLOAD_BYTES = 10_000_000;
const SAVE_KEY = 'graveshaft/storage.json';

const DESKTOP = {name: 'desktop', width: 1280, height: 720, deviceScaleFactor: 1, mobile: false, language: 'en-US'};
const PHONE = {name: 'phone', width: 390, height: 844, deviceScaleFactor: 1.25, mobile: true, language: 'pt-BR'};

// Points of the stage.
const PLAY_BUTTON = [320, 1015];
const STORE_BADGE = [130, 50];
const TUTORIAL_BUTTON = [320, 915];
const LANES = [
  {key: 'ArrowLeft', button: [130, 1030]},
  {key: 'ArrowUp', button: [320, 1030]},
  {key: 'ArrowRight', button: [510, 1030]},
];

const MENU_ENTRANCE_SECONDS = 6;
const FIGHT_SECONDS = 21;

/** Notes in `heard` whether anything but silence has gone to speakers that are on. */
const EAVESDROPPER = `
  const createProcessor = AudioContext.prototype.createScriptProcessor;
  AudioContext.prototype.createScriptProcessor = function (...settings) {
    const processor = createProcessor.apply(this, settings);
    setTimeout(() => processor.addEventListener('audioprocess', ({outputBuffer}) => {
      window.heard ||= outputBuffer.getChannelData(0).some(sample => sample !== 0);
    }));
    return processor;
  };`;

/** Makes the page's clock run fast, since a run takes minutes to lose. */
const FAST_CLOCK = `
  const trueNow = performance.now.bind(performance);
  performance.now = () => trueNow() * 5;`;

async function withPage(device, use) {
  const site = await Site.serve(`${BUILD}/web`);
  const page = await GamePage.open(device);
  try {
    await use(page, site, name => page.screenshot(`${BUILD}/web-test/${device.name}-${name}.png`));
  } finally {
    await page.close();
    site.close();
  }
}

async function assertStageFits(page, {width, height}) {
  const box = await page.canvasBox();
  const scale = Math.min(width / 640, height / 1136);
  const expected = [640 * scale, 1136 * scale, (width - 640 * scale) / 2, (height - 1136 * scale) / 2];
  [box.width, box.height, box.x, box.y].forEach((value, index) =>
    assert.ok(Math.abs(value - expected[index]) < 1, `the canvas is at ${JSON.stringify(box)}`));
  const pixels = await page.evaluate(`document.querySelector('canvas').height / devicePixelRatio`);
  assert.ok(Math.abs(pixels - box.height) < 2, `${pixels} pixels are stretched over ${box.height}`);
}

async function dismissTutorial(page) {
  if (page.state?.startsWith('TUTORIAL')) {
    await page.tap(TUTORIAL_BUTTON);
  }
  await page.pass(0.2);
}

async function fight(page) {
  for (let second = 0; second < FIGHT_SECONDS; ++second) {
    await page.untilState('GAMEPLAY', () => dismissTutorial(page));
    const lane = LANES[second % LANES.length];
    await (page.device.mobile ? page.tap(lane.button, 1) : page.press(lane.key, 1));
  }
}

async function savedGame(page) {
  const stored = await page.until('a save', () => page.evaluate(`localStorage['${SAVE_KEY}']`));
  return JSON.parse(JSON.parse(stored).savegame);
}

/** Waits until the page gives up, and returns what it says. */
function apology(page) {
  return page.until('the page to give up',
    () => page.evaluate(`document.querySelector('button:not([hidden])') && document.body.innerText`));
}

async function playAndComeBack(page, site, screenshot) {
  await page.beforeEachLoad(EAVESDROPPER);
  await page.beforeEachLoad(FAST_CLOCK);
  await page.load(site);
  await page.untilState('MAIN_MENU');
  await page.pass(MENU_ENTRANCE_SECONDS);
  await assertStageFits(page, page.device);
  await screenshot('1-menu');

  await page.tap(PLAY_BUTTON);
  await fight(page);
  await screenshot('2-fight');
  assert.ok(await page.evaluate('window.heard'), 'there is sound');

  await page.untilState('LEVEL_END', () => dismissTutorial(page));
  await page.pass(MENU_ENTRANCE_SECONDS);
  await screenshot('3-level-end');
  const coins = (await savedGame(page)).billing.standardCurrencyCredits;
  assert.ok(coins > 0, 'the attacks earned coins');

  await page.tap(PLAY_BUTTON);
  await page.untilState('GAMEPLAY');
  await page.pass(1);
  await page.press('Escape');
  await page.untilState('INGAME_MENU');

  await page.load(site);
  await page.untilState('MAIN_MENU');
  await page.pass(MENU_ENTRANCE_SECONDS);
  await screenshot('4-reloaded');
  assert.deepEqual(page.errors, []);

  // With the stored save gone, what the page writes as it is left can only come from the game's memory.
  await page.evaluate(`localStorage.removeItem('${SAVE_KEY}')`);
  await page.send('Page.navigate', {url: `${site.url}icon.svg`});
  const kept = await savedGame(page);
  assert.equal(kept.billing.standardCurrencyCredits, coins);
  assert.equal(kept.stats._ACC_runs, 2, 'the restart began a second run');
}

describe('the browser build', {concurrency: 2}, () => {
  it('plays with mouse and keys, and keeps the coins', () => withPage(DESKTOP, playAndComeBack));

  it('plays by touch on a phone, and keeps the coins', () => withPage(PHONE, playAndComeBack));

  it('is a small download, follows the window, and opens its link in a new one', () =>
    withPage(DESKTOP, async (page, site) => {
      await page.load(site);
      await page.untilState('MAIN_MENU');
      const bytes = [...site.served.values()].reduce((sum, file) => sum + gzipSync(file).length, 0);
      console.log(`The download is ${(bytes / 1e6).toFixed(1)} MB compressed.`);
      assert.ok(bytes <= MAX_DOWNLOAD_BYTES);

      const narrow = {width: 300, height: 700};
      await page.resize(narrow);
      await page.pass(MENU_ENTRANCE_SECONDS);
      await assertStageFits(page, narrow);
      await page.tap(STORE_BADGE);
      await page.until('the link', () => page.opened.length > 0);
      assert.match(page.opened[0], /^https:/);
      assert.deepEqual(page.errors, []);
    }));

  it('says what is wrong when it cannot start', () =>
    withPage({...PHONE, language: 'en-GB'}, async (page, site, screenshot) => {
      const expectApology = async (pattern, tamper = (path, bytes) => bytes) => {
        site.tamper = tamper;
        await page.load(site);
        assert.match(await apology(page), pattern);
      };
      await expectApology(/could not be downloaded.*library_audio.zip: HTTP 404/s,
        (path, bytes) => path.includes('library_audio') ? null : bytes);
      await screenshot('download-failed');
      await expectApology(/could not be downloaded.*graveshaft.wasm/s,
        (path, bytes) => path.endsWith('.wasm') ? bytes.subarray(0, 1000) : bytes);

      await page.evaluate(`localStorage['${SAVE_KEY}'] = 'nonsense'`);
      await expectApology(/has stopped.*saved game is damaged/s);
      assert.equal(await page.evaluate(`localStorage['${SAVE_KEY}']`), 'nonsense');

      await page.beforeEachLoad('HTMLCanvasElement.prototype.getContext = () => null');
      await expectApology(/needs WebGL/);
    }));

  it('runs where storage is forbidden', () =>
    withPage(PHONE, async (page, site) => {
      await page.beforeEachLoad(
        `Object.defineProperty(window, 'localStorage', {get() { throw new DOMException('', 'SecurityError'); }})`);
      await page.load(site);
      await page.untilState('MAIN_MENU');
    }));
});
