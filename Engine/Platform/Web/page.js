// The page's side of the browser build, loaded before the module's loader: the loading bar, error messages,
// the persistent folder (IndexedDB), the audio unlock, touch gestures kept away from the browser, and the
// read-only state hook (window.appState()). The page provides #canvas, #overlay, #progress, #status,
// #message and #notice.
'use strict';
(function () {
  const PERSISTENT_ROOT = '/persistent';  // BrowserStorage::ROOT
  const byId = (id) => document.getElementById(id);
  const canvas = byId('canvas');
  let state = null;
  let failed = false;

  function showError(text) {
    failed = true;
    console.error(text);
    byId('overlay').classList.add('failed');
    byId('status').textContent = text;
  }

  function showNotice(text) {
    const notice = byId('notice');
    notice.textContent = text;
    notice.hidden = false;
  }

  function setProgress(fraction, text) {
    if (failed) return;
    byId('progress').style.width = Math.round(Math.max(0, Math.min(1, fraction)) * 100) + '%';
    if (text) byId('status').textContent = text;
  }

  // Downloads: the module and the packaged data, each with its own share of the bar. They start before
  // anything else, and the module compiles while it downloads.
  const loaded = {wasm: 0, data: 0};
  const total = {wasm: 0, data: 0};
  function updateDownloads() {
    const all = total.wasm + total.data;
    const done = loaded.wasm + loaded.data;
    const megabytes = (bytes) => (bytes / 1048576).toFixed(1);
    setProgress(all > 0 ? done / all : 0, all > 0 ? `Loading ${megabytes(done)} of ${megabytes(all)} MB` : 'Loading');
  }

  async function readWithProgress(response, part) {
    total[part] = Number(response.headers.get('Content-Length')) || 0;
    if (!response.body || !total[part]) return new Uint8Array(await response.arrayBuffer());
    const reader = response.body.getReader();
    const chunks = [];
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      chunks.push(value);
      loaded[part] += value.length;
      updateDownloads();
    }
    const bytes = new Uint8Array(loaded[part]);
    let offset = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, offset);
      offset += chunk.length;
    }
    return bytes;
  }

  async function fetchModule(url) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(`${url}: HTTP ${response.status}`);
    if (!WebAssembly.compileStreaming) return WebAssembly.compile(await readWithProgress(response, 'wasm'));
    const counted = readWithProgress(response.clone(), 'wasm');
    const streamed = new Response(response.body, {headers: {'Content-Type': 'application/wasm'}});
    const [module] = await Promise.all([WebAssembly.compileStreaming(streamed), counted]);
    performance.mark('module-compiled');
    return module;
  }
  const moduleReady = fetchModule('deadlanes.wasm');
  moduleReady.catch(() => {});  // reported when the loader asks for it

  // The data package, handed to the loader when it asks; without it (a page with no package, a failed
  // download) the loader fetches and reports on its own.
  let dataPackage = null;
  const dataReady = fetch('deadlanes.data')
      .then((response) => (response.ok ? readWithProgress(response, 'data') : null))
      .then((bytes) => { dataPackage = bytes && bytes.buffer; }, () => {})
      .then(() => performance.mark('data-downloaded'));

  // Whether the browser has WebGL 2. Its first WebGL context makes the browser start its drawing side,
  // which can take a second or more (a software rasteriser): a worker makes the first one where it can, so
  // that the downloads and the module's compilation go on meanwhile; the program starts once the answer
  // is yes.
  function checkWebGl2() {
    if (typeof WebGL2RenderingContext === 'undefined') return Promise.resolve(false);
    const ask = () => !!document.createElement('canvas').getContext('webgl2');
    if (typeof Worker === 'undefined' || typeof OffscreenCanvas === 'undefined') return Promise.resolve(ask());
    return new Promise((answer) => {
      const code = "postMessage(!!new OffscreenCanvas(1, 1).getContext('webgl2'))";
      const url = URL.createObjectURL(new Blob([code], {type: 'text/javascript'}));
      const worker = new Worker(url);
      // The worker's answer only readies the drawing side: the page itself may still have no WebGL (a
      // browser can allow it in one and not the other), so the page is asked then, which is quick.
      const done = () => {
        worker.terminate();
        URL.revokeObjectURL(url);
        answer(ask());
      };
      worker.onmessage = done;
      worker.onerror = done;
    });
  }
  const webGl2Ready = checkWebGl2().then((yes) => {
    performance.mark('webgl-checked');
    if (!yes)
      showError('This browser cannot show the game: it has no WebGL 2. ' +
                'Try an up-to-date Chrome, Firefox or Safari, with hardware acceleration turned on.');
    return yes;
  });

  // The drawing side answers some state queries only after finishing every command sent before them, so a
  // program that saves and restores state each frame (the interface's back end does) would wait for each
  // frame to be drawn. The values it sets are kept here and read back from here.
  function shadowQueriedState(prototype) {
    const gl = WebGL2RenderingContext;
    const kept = new WeakMap();
    const stateOf = (context) => {
      let values = kept.get(context);
      if (!values) kept.set(context, values = new Map());
      return values;
    };
    const wrap = (name, record) => {
      const original = prototype[name];
      prototype[name] = function (...args) {
        original.apply(this, args);
        record(stateOf(this), ...args);
      };
    };
    wrap('scissor', (values, x, y, width, height) => values.set(gl.SCISSOR_BOX, [x, y, width, height]));
    const blend = (values, srcRgb, dstRgb, srcAlpha, dstAlpha) => {
      values.set(gl.BLEND_SRC_RGB, srcRgb).set(gl.BLEND_DST_RGB, dstRgb);
      values.set(gl.BLEND_SRC_ALPHA, srcAlpha).set(gl.BLEND_DST_ALPHA, dstAlpha);
    };
    wrap('blendFunc', (values, src, dst) => blend(values, src, dst, src, dst));
    wrap('blendFuncSeparate', blend);
    wrap('blendEquation', (values, mode) => values.set(gl.BLEND_EQUATION_RGB, mode).set(gl.BLEND_EQUATION_ALPHA, mode));
    wrap('blendEquationSeparate', (values, rgb, alpha) =>
      values.set(gl.BLEND_EQUATION_RGB, rgb).set(gl.BLEND_EQUATION_ALPHA, alpha));
    const getParameter = prototype.getParameter;
    prototype.getParameter = function (name) {
      const values = stateOf(this);
      if (!values.has(name)) return getParameter.call(this, name);
      const value = values.get(name);
      return Array.isArray(value) ? new Int32Array(value) : value;
    };
    // A restored context starts from the defaults again.
    document.addEventListener('webglcontextrestored', (event) => kept.delete(event.target.getContext('webgl2')),
                              true);
  }
  if (typeof WebGL2RenderingContext !== 'undefined') shadowQueriedState(WebGL2RenderingContext.prototype);

  // Flushes of the persistent folder: one at a time; asked for while one runs, another follows it. The
  // program takes the outcome of the last one at its next frame (takeStorageOutcome: 1 kept, -1 failed,
  // 0 nothing new).
  let flushing = false;
  let flushAgain = false;
  let storageOutcome = 0;
  let storageNoticeShown = false;
  // A flush whose transaction fails may never answer (IDBFS drops that error): after a while it counts as
  // failed, and a later answer of it is ignored.
  const FLUSH_ANSWER_MS = 15000;
  let flushNumber = 0;
  function flushStorage() {
    if (flushing) {
      flushAgain = true;
      return;
    }
    flushing = true;
    const number = ++flushNumber;
    let watchdog = 0;
    const answered = (error) => {
      if (number !== flushNumber || !flushing) return;
      clearTimeout(watchdog);
      flushing = false;
      if (error) {
        reportStorageFailure(String((error && error.message) || error));
      } else {
        storageOutcome = 1;
        if (storageNoticeShown) byId('notice').hidden = true;
        storageNoticeShown = false;
      }
      if (flushAgain) {
        flushAgain = false;
        flushStorage();
      }
    };
    watchdog = setTimeout(() => answered(new Error('the browser\'s storage did not answer')), FLUSH_ANSWER_MS);
    FS.syncfs(false, answered);
  }
  function reportStorageFailure(reason) {
    storageOutcome = -1;
    console.error('Saving failed: ' + reason);
    showNotice('Progress could not be saved: the browser refused to store it. The game tries again at the next save.');
    storageNoticeShown = true;
  }
  function takeStorageOutcome() {
    const outcome = storageOutcome;
    storageOutcome = 0;
    return outcome;
  }

  function unlockAudio() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === 'suspended') context.resume();
  }
  for (const type of ['pointerup', 'touchend', 'keydown', 'click'])
    document.addEventListener(type, unlockAudio, {capture: true, passive: true});

  // Touches over the canvas belong to the game: no scrolling, pinch zoom, pull-to-refresh, long-press menu
  // or text selection.
  const block = (event) => event.preventDefault();
  for (const type of ['touchmove', 'gesturestart', 'gesturechange', 'dblclick'])
    document.addEventListener(type, block, {passive: false});
  for (const type of ['contextmenu', 'selectstart'])
    document.addEventListener(type, block);

  window.appState = () => (state === null ? null : JSON.parse(state));

  window.Module = {
    canvas,
    maxPixelRatio: 2,
    preRun: [() => {
      addRunDependency('webgl2');
      webGl2Ready.then((yes) => yes && removeRunDependency('webgl2'));
      FS.mkdir(PERSISTENT_ROOT);
      FS.mount(IDBFS, {}, PERSISTENT_ROOT);
      addRunDependency('persistent-folder');
      FS.syncfs(true, (error) => {
        if (error) {
          console.error('Loading the saved data failed: ' + error);
          showNotice('Saved data could not be loaded: this session starts from a fresh profile.');
        }
        performance.mark('storage-loaded');
        removeRunDependency('persistent-folder');
      });
    }],
    instantiateWasm(imports, receive) {
      moduleReady
          .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
          .catch((error) => showError('The game could not be loaded: ' + error.message));
      return {};
    },
    getPreloadedPackage(name, size) {
      const bytes = dataPackage;
      dataPackage = null;
      return bytes && bytes.byteLength === size ? bytes : null;
    },
    setStatus(text) {
      // The data package reports "Downloading data... (loaded/total)".
      const match = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (match) {
        loaded.data = Number(match[1]);
        total.data = Number(match[2]);
        updateDownloads();
      }
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: (reason) => showError('The game stopped after an error: ' + reason),
    flushStorage,
    reportStorageFailure,
    takeStorageOutcome,
    showError,
    publishState: (text) => { state = text; },
    onFirstFrame() {
      window.firstFrameAt = performance.now();
      performance.mark('first-frame');
      setProgress(1, '');
      byId('overlay').hidden = true;
      console.log('first frame drawn');
    },
    onProgramEnd: () => showError('The game has ended. Reload the page to play again.'),
  };
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden' && window.FS) flushStorage();
  });
  // The loader runs once the data is in (or given up on): it takes the package as it starts.
  dataReady.then(() => {
    const loader = document.createElement('script');
    loader.src = 'deadlanes.js';
    loader.async = true;
    loader.onerror = () => showError('The game could not be loaded: deadlanes.js did not download.');
    document.body.appendChild(loader);
  });
})();
