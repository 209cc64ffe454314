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

  if (!document.createElement('canvas').getContext('webgl2')) {
    showError('This browser cannot show the game: it has no WebGL 2. ' +
              'Try an up-to-date Chrome, Firefox or Safari, with hardware acceleration turned on.');
    return;
  }

  // Downloads: the module and the packaged data, each with its own share of the bar.
  const loaded = {wasm: 0, data: 0};
  const total = {wasm: 0, data: 0};
  function updateDownloads() {
    const all = total.wasm + total.data;
    const done = loaded.wasm + loaded.data;
    const megabytes = (bytes) => (bytes / 1048576).toFixed(1);
    setProgress(all > 0 ? done / all : 0, all > 0 ? `Loading ${megabytes(done)} of ${megabytes(all)} MB` : 'Loading');
  }

  async function fetchWithProgress(url, part) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(`${url}: HTTP ${response.status}`);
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

  // Flushes of the persistent folder: one at a time; asked for while one runs, another follows it.
  let flushing = false;
  let flushAgain = false;
  function flushStorage() {
    if (flushing) {
      flushAgain = true;
      return;
    }
    flushing = true;
    FS.syncfs(false, (error) => {
      flushing = false;
      if (error) reportStorageFailure(String(error && error.message || error));
      if (flushAgain) {
        flushAgain = false;
        flushStorage();
      }
    });
  }
  function reportStorageFailure(reason) {
    console.error('Saving failed: ' + reason);
    showNotice('Saving failed: progress made now may be lost when the page closes.');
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
      FS.mkdir(PERSISTENT_ROOT);
      FS.mount(IDBFS, {}, PERSISTENT_ROOT);
      addRunDependency('persistent-folder');
      FS.syncfs(true, (error) => {
        if (error) {
          console.error('Loading the saved data failed: ' + error);
          showNotice('Saved data could not be loaded: this session starts from a fresh profile.');
        }
        removeRunDependency('persistent-folder');
      });
    }],
    instantiateWasm(imports, receive) {
      fetchWithProgress('deadlanes.wasm', 'wasm')
          .then((bytes) => WebAssembly.instantiate(bytes, imports))
          .then((result) => receive(result.instance, result.module))
          .catch((error) => showError('The game could not be loaded: ' + error.message));
      return {};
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
    showError,
    publishState: (text) => { state = text; },
    onFirstFrame() {
      window.firstFrameAt = performance.now();
      setProgress(1, '');
      byId('overlay').hidden = true;
      console.log('first frame drawn');
    },
    onProgramEnd: () => showError('The game has ended. Reload the page to play again.'),
  };
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden' && window.FS) flushStorage();
  });
  const loader = document.createElement('script');
  loader.src = 'deadlanes.js';
  loader.async = true;
  loader.onerror = () => showError('The game could not be loaded: deadlanes.js did not download.');
  document.body.appendChild(loader);
})();
