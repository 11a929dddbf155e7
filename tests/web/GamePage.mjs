import {mkdirSync, writeFileSync} from 'node:fs';
import {dirname} from 'node:path';
import {setTimeout as sleep} from 'node:timers/promises';

const STAGE = {width: 640, height: 1136};
const KEY_CODES = {Escape: 27, ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39};
const PATIENCE_MILLISECONDS = 90_000;
const POLL_MILLISECONDS = 50;

/** The game's page in a tab with storage of its own, played as a person would and followed by its trace lines. */
export class GamePage {
  errors = [];
  traces = [];
  /** The addresses that it opened in new windows. */
  opened = [];

  /** `device` is {width, height, deviceScaleFactor, mobile, language}; a mobile one is played by touch. */
  static async open(chromium, device) {
    const {browserContextId} = await chromium.send('Target.createBrowserContext');
    const {targetId} = await chromium.send('Target.createTarget', {url: 'about:blank', browserContextId});
    const {sessionId} = await chromium.send('Target.attachToTarget', {targetId, flatten: true});
    const page = Object.assign(new GamePage(), {chromium, device, browserContextId, sessionId});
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
    return this.chromium.send('Target.disposeBrowserContext', {browserContextId: this.browserContextId});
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

  /** Whether such a line has been traced since the last one that was found. */
  traced(ending) {
    const index = this.traces.findIndex(line => line.endsWith(ending));
    this.traces.splice(0, index + 1);
    return index >= 0;
  }

  untilState(name, meanwhile) {
    return this.until(name, () => this.traced(`onStateEnterFinished GAME_STATE_${name}`), meanwhile);
  }

  canvasBox() {
    return this.evaluate(`document.querySelector('canvas').getBoundingClientRect().toJSON()`);
  }

  async toWindow([x, y]) {
    const box = await this.canvasBox();
    return {x: box.x + x * box.width / STAGE.width, y: box.y + y * box.height / STAGE.height};
  }

  /** Takes a point of the stage. */
  async tap(place) {
    const point = await this.toWindow(place);
    if (this.device.mobile) {
      await this.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [point]});
      await this.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
      return;
    }
    await this.send('Input.dispatchMouseEvent', {type: 'mouseMoved', ...point});
    for (const type of ['mousePressed', 'mouseReleased']) {
      await this.send('Input.dispatchMouseEvent', {type, ...point, button: 'left', clickCount: 1});
    }
  }

  async press(key) {
    for (const type of ['rawKeyDown', 'keyUp']) {
      await this.send('Input.dispatchKeyEvent', {type, key, code: key, windowsVirtualKeyCode: KEY_CODES[key]});
    }
  }

  async screenshot(file) {
    mkdirSync(dirname(file), {recursive: true});
    writeFileSync(file, (await this.send('Page.captureScreenshot')).data, 'base64');
  }
}
