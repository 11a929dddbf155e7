// The bodies of the functions in Page.h, as an Emscripten library.
mergeInto(LibraryManager.library, {
  $returnText__deps: ['malloc'],
  $returnText: function (text) {
    return text === null ? 0 : allocateUTF8(text);
  },

  pageLanguages__deps: ['$returnText'],
  pageLanguages: function () {
    return returnText(navigator.languages.join(','));
  },

  pageWantsTraces: function () {
    return new URLSearchParams(location.search).has('traces');
  },

  pageIsOnline: function () {
    return navigator.onLine;
  },

  pageReadStore__deps: ['$returnText'],
  pageReadStore: function (key) {
    try {
      return returnText(localStorage.getItem(UTF8ToString(key)));
    } catch (error) {
      return 0;
    }
  },

  pageWriteStore__deps: ['$returnText'],
  pageWriteStore: function (key, text) {
    try {
      localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
      return 0;
    } catch (error) {
      return returnText(String(error));
    }
  },

  // Making a format costs far more than using one.
  $numberFormats: {},
  pageFormatNumber__deps: ['$returnText', '$numberFormats'],
  pageFormatNumber: function (value, fractionDigits, locale) {
    const tag = UTF8ToString(locale).replace(/_/g, '-');
    const key = tag + '/' + fractionDigits;
    if (!numberFormats[key]) {
      const options = {
        minimumFractionDigits: fractionDigits,
        maximumFractionDigits: fractionDigits,
        numberingSystem: 'latn',
      };
      try {
        numberFormats[key] = new Intl.NumberFormat(tag || navigator.languages, options);
      } catch (malformedTag) {
        numberFormats[key] = new Intl.NumberFormat('en-US', options);
      }
    }
    return returnText(numberFormats[key].format(value).replace(/\s/g, ' '));
  },

  pageFillWithEntropy: function (bytes, count) {
    crypto.getRandomValues(HEAPU8.subarray(bytes, bytes + count));
  },

  pageOpen: function (url) {
    window.open(UTF8ToString(url), '_blank', 'noopener');
  },

  pageCall: function (name, argumentList) {
    const path = UTF8ToString(name).split('.');
    const method = path.pop();
    try {
      const owner = path.reduce((object, part) => object[part], window);
      owner[method](...JSON.parse(UTF8ToString(argumentList)));
      return true;
    } catch (error) {
      return false;
    }
  },

  // SDL's sound calls these two without declaring that it needs them.
  pageStartSoundOnTouch__deps: ['$autoResumeAudioContext', '$dynCall'],
  pageStartSoundOnTouch: function () {
    const sdl = Module['SDL2'];
    if (!sdl || !sdl.audio || !sdl.audio.scriptProcessorNode) {
      return;
    }
    const context = sdl.audioContext;
    const output = sdl.audio.scriptProcessorNode;
    // SDL tries this once, as a finger lands; browsers allow it only as the finger lifts.
    for (const type of ['pointerup', 'touchend', 'keydown']) {
      window.addEventListener(type, () => context.state === 'running' || context.resume(), true);
    }
    // Left waiting, all the sounds started so far would go off together at that moment.
    const outputBuffer = context.createBuffer(2, output.bufferSize, context.sampleRate);
    const drain = setInterval(() => {
      if (context.state === 'suspended') {
        output.onaudioprocess({outputBuffer});
      } else {
        clearInterval(drain);
      }
    }, outputBuffer.duration * 1000);
  },

  pageGameEnded: function (reason) {
    Module['onGameEnded'](UTF8ToString(reason));
  },
});
