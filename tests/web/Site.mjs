import {once} from 'node:events';
import {readFile} from 'node:fs/promises';
import {createServer} from 'node:http';
import {extname, join} from 'node:path';

const TYPES = {'.html': 'text/html', '.css': 'text/css', '.js': 'text/javascript', '.svg': 'image/svg+xml'};

/** A plain web server for one folder, on loopback. */
export class Site {
  /** The files that were sent, by path. */
  served = new Map();
  /** May change a file on its way out, or answer null to have it missing. */
  tamper = (path, bytes) => bytes;

  static async serve(folder) {
    const site = new Site();
    site.server = createServer(async (request, response) => {
      const path = new URL(request.url, site.url).pathname.replace(/\/$/, '/index.html');
      const bytes = site.tamper(path, await readFile(join(folder, path)).catch(() => null));
      if (bytes) {
        site.served.set(path, bytes);
      }
      response.writeHead(bytes ? 200 : 404, {'Content-Type': TYPES[extname(path)] ?? 'application/octet-stream'});
      response.end(bytes);
    });
    await once(site.server.listen(0, '127.0.0.1'), 'listening');
    site.url = `http://127.0.0.1:${site.server.address().port}/`;
    return site;
  }

  close() {
    this.server.closeAllConnections();
    this.server.close();
  }
}
