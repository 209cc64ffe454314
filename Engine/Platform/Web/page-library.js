// Linked into the browser build (--js-library): replaces emscripten's device pixel ratio, which SDL uses to size
// the canvas's drawing buffer, by the screen's ratio capped at Module.maxPixelRatio (page.js), so that a
// 3x phone screen is drawn at 2x: sharp, at less than half the pixels.
// Its dependencies also bring in two runtime helpers that SDL's browser audio calls but does not ask for.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio__deps: ['$autoResumeAudioContext', '$dynCall'],
  emscripten_get_device_pixel_ratio: function() {
    var ratio = (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1.0;
    return Math.min(ratio, Module['maxPixelRatio'] || 2);
  },
});
