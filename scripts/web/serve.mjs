#!/usr/bin/env node
// Serves a folder over HTTP with the types browsers insist on (application/wasm for the module).
//   serve.mjs [--host ADDRESS] [--port PORT] [FOLDER]   (defaults: 127.0.0.1, 8080, build/web)
// --port 0 takes a free port. The address is printed as "serving FOLDER at http://HOST:PORT/".
import {createServer} from 'node:http';
import {createReadStream, statSync} from 'node:fs';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {fileURLToPath} from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.json': 'application/json',
  '.png': 'image/png', '.css': 'text/css', '.ico': 'image/x-icon',
};

const usage = 'usage: serve.mjs [--host ADDRESS] [--port PORT] [FOLDER]';

export function parseArguments(args) {
  const options = {host: '127.0.0.1', port: 8080, folder: 'build/web'};
  for (let i = 0; i < args.length; ++i) {
    const arg = args[i];
    if (arg === '--help' || arg === '-h') return {help: true};
    if ((arg === '--host' || arg === '--port') && i + 1 < args.length) {
      const value = args[++i];
      if (arg === '--host') options.host = value;
      else if (/^\d+$/.test(value) && Number(value) < 65536) options.port = Number(value);
      else return {error: `bad port: ${value}`};
    } else if (!arg.startsWith('-')) {
      options.folder = arg;
    } else {
      return {error: `unknown or incomplete option: ${arg}`};
    }
  }
  return options;
}

export function startServer(folder, host, port) {
  const root = resolve(folder);
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    let size = -1;
    try {
      if (file === root || file.startsWith(root + sep)) size = statSync(file).isFile() ? statSync(file).size : -1;
    } catch {
      size = -1;
    }
    if (size < 0 || (request.method !== 'GET' && request.method !== 'HEAD')) {
      response.writeHead(size < 0 ? 404 : 405, {'Content-Type': 'text/plain'});
      response.end(size < 0 ? 'not found\n' : 'method not allowed\n');
      return;
    }
    response.writeHead(200, {
      'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
      'Content-Length': size,
      'Cache-Control': 'no-cache',
    });
    if (request.method === 'HEAD') response.end();
    else createReadStream(file).pipe(response);
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => done(server));
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const options = parseArguments(process.argv.slice(2));
  if (options.help) {
    console.log(usage);
    process.exit(0);
  }
  if (options.error) {
    console.error(`serve.mjs: ${options.error}\n${usage}`);
    process.exit(2);
  }
  try {
    statSync(join(options.folder, 'index.html'));
  } catch {
    console.error(`serve.mjs: ${options.folder}/index.html is missing: run make web first`);
    process.exit(1);
  }
  const server = await startServer(options.folder, options.host, options.port);
  const {address, port} = server.address();
  const shown = address.includes(':') ? `[${address}]` : address;
  console.log(`serving ${options.folder} at http://${shown}:${port}/`);
}
