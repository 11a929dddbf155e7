import {spawn} from 'node:child_process';
import {EventEmitter, once} from 'node:events';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

const ANSWER_MILLISECONDS = 120_000;
const FLAGS = [
  '--headless', '--remote-debugging-pipe', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--disable-quic', '--no-proxy-server', '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
  // Chromium refuses to run as root with its sandbox on.
  ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
];

/** A headless Chromium with an empty profile, driven through the DevTools protocol. It emits that protocol's events. */
export class Chromium extends EventEmitter {
  #profile = mkdtempSync(join(tmpdir(), 'graveshaft-chromium-'));
  #calls = new Map();
  #lastCall = 0;
  #process;

  constructor() {
    super();
    this.#process = spawn(process.env.CHROMIUM ?? 'chromium', [...FLAGS, `--user-data-dir=${this.#profile}`],
      {stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe']});
    let unread = '';
    this.#process.stdio[4].setEncoding('utf8').on('data', text => {
      const messages = (unread + text).split('\0');
      unread = messages.pop();
      messages.forEach(message => this.#receive(JSON.parse(message)));
    });
    this.#process.on('exit', () => this.#calls.forEach(call => call.reject(new Error('Chromium has gone'))));
  }

  send(method, params = {}, sessionId = undefined) {
    const id = ++this.#lastCall;
    this.#process.stdio[3].write(JSON.stringify({id, method, params, sessionId}) + '\0');
    return new Promise((resolve, reject) => {
      this.#calls.set(id, {method, resolve, reject});
      setTimeout(() => reject(new Error(`${method}: no answer`)), ANSWER_MILLISECONDS).unref();
    });
  }

  async close() {
    const gone = once(this.#process, 'exit');
    this.send('Browser.close').catch(() => {});
    await gone;
    rmSync(this.#profile, {recursive: true, force: true, maxRetries: 5});
  }

  #receive({id, method, params, sessionId, result, error}) {
    const call = this.#calls.get(id);
    this.#calls.delete(id);
    if (!call) {
      this.emit(method, params, sessionId);
    } else if (error) {
      call.reject(new Error(`${call.method}: ${error.message}`));
    } else {
      call.resolve(result);
    }
  }
}
