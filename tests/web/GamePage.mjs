import {mkdirSync, writeFileSync} from 'node:fs';
import {dirname} from 'node:path';
import {setTimeout as sleep} from 'node:timers/promises';

import {Chromium} from './Chromium.mjs';

const STAGE = {width: 640, height: 1136};
const KEY_CODES = {Escape: 27, ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39};
const PATIENCE_MILLISECONDS = 300_000;
const POLL_MILLISECONDS = 50;
const LONGEST_STEP_MILLISECONDS = 100;

/** The game's page in a browser of its own, played as a person would and followed by its trace lines. */
export class GamePage {
  errors = [];
  traces = [];
  /** The addresses that it opened in new windows. */
  opened = [];

  /** `device` is {width, height, deviceScaleFactor, mobile, language}; a mobile one is played by touch. */
  static async open(device) {
    const chromium = new Chromium();
    const {targetId} = await chromium.send('Target.createTarget', {url: 'about:blank'});
    const {sessionId} = await chromium.send('Target.attachToTarget', {targetId, flatten: true});
    const page = Object.assign(new GamePage(), {chromium, device, sessionId});
    page.#listen();
    for (const domain of ['Page', 'Runtime', 'Log']) {
      await page.send(`${domain}.enable`);
    }
    await page.resize(device);
    await page.send('Emulation.setTouchEmulationEnabled', {enabled: device.mobile});
    await page.send('Emulation.setUserAgentOverride', {userAgent: '', acceptLanguage: device.language});
    return page;
  }

  #listen() {
    const on = (event, handle) =>
      this.chromium.on(event, (params, sessionId) => sessionId === this.sessionId && handle(params));
    on('Runtime.consoleAPICalled', ({type, args}) =>
      (type === 'log' ? this.traces : this.errors).push(args.map(part => part.value).join(' ')));
    on('Runtime.exceptionThrown', ({exceptionDetails: {exception, text}}) =>
      this.errors.push(exception?.description ?? text));
    on('Log.entryAdded', ({entry}) => entry.level === 'error' && this.errors.push(`${entry.text} ${entry.url}`));
    on('Page.windowOpen', ({url}) => this.opened.push(url));
  }

  send(method, params) {
    return this.chromium.send(method, params, this.sessionId);
  }

  close() {
    return this.chromium.close();
  }

  beforeEachLoad(source) {
    return this.send('Page.addScriptToEvaluateOnNewDocument', {source});
  }

  async load(site) {
    await this.send('Page.navigate', {url: `${site.url}?traces`});
    this.traces = [];
  }

  resize({width, height}) {
    const {deviceScaleFactor, mobile} = this.device;
    return this.send('Emulation.setDeviceMetricsOverride', {width, height, deviceScaleFactor, mobile});
  }

  async evaluate(expression) {
    return (await this.send('Runtime.evaluate', {expression, returnByValue: true, awaitPromise: true})).result.value;
  }

  /** Waits for `condition` to give something, doing `meanwhile` between looks, and returns that. */
  async until(what, condition, meanwhile = () => sleep(POLL_MILLISECONDS)) {
    for (const deadline = Date.now() + PATIENCE_MILLISECONDS; Date.now() < deadline; await meanwhile()) {
      const result = await condition();
      if (result) {
        return result;
      }
    }
    throw new Error([`Waited in vain for ${what}.`, ...this.errors, ...this.traces.slice(-10)].join('\n'));
  }

  /** The game state on top, without its prefix; undefined while one is coming or going. */
  get state() {
    const change = this.traces.findLast(line => /^(StateManager::|GameState::raise)/.test(line));
    return change?.match(/(?:EnterFinished|raise) GAME_STATE_(\w+)/)?.[1];
  }

  untilState(name, meanwhile) {
    return this.until(name, () => this.state === name, meanwhile);
  }

  /** Waits by the game's clock, which falls behind on a busy machine. */
  pass(seconds) {
    return this.evaluate(`(async () => {
      for (let left = ${seconds * 1000}, last = performance.now(); left > 0;) {
        await new Promise(requestAnimationFrame);
        left -= Math.min(performance.now() - last, ${LONGEST_STEP_MILLISECONDS});
        last = performance.now();
      }
    })()`);
  }

  canvasBox() {
    return this.evaluate(`document.querySelector('canvas').getBoundingClientRect().toJSON()`);
  }

  async toWindow([x, y]) {
    const box = await this.canvasBox();
    return {x: box.x + x * box.width / STAGE.width, y: box.y + y * box.height / STAGE.height};
  }

  /** Presses a point of the stage for that long, with a finger or the mouse. */
  async tap(place, seconds = 0) {
    const point = await this.toWindow(place);
    const mouse = type => this.send('Input.dispatchMouseEvent', {type, ...point, button: 'left', clickCount: 1});
    const touch = (type, touchPoints) => this.send('Input.dispatchTouchEvent', {type, touchPoints});
    await (this.device.mobile ? touch('touchStart', [point]) : mouse('mouseMoved').then(() => mouse('mousePressed')));
    await this.pass(seconds);
    await (this.device.mobile ? touch('touchEnd', []) : mouse('mouseReleased'));
  }

  async press(key, seconds = 0) {
    const send = type =>
      this.send('Input.dispatchKeyEvent', {type, key, code: key, windowsVirtualKeyCode: KEY_CODES[key]});
    await send('rawKeyDown');
    await this.pass(seconds);
    await send('keyUp');
  }

  async screenshot(file) {
    mkdirSync(dirname(file), {recursive: true});
    writeFileSync(file, (await this.send('Page.captureScreenshot')).data, 'base64');
  }
}
