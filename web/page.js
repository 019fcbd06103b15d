// The page around the game: reads the options from the address, fetches the
// remote values, starts the game (spinfall.js), shows the loading card until
// the first frame, passes the game's analytics events to the console and the
// in-page log, and offers the automation hook as window.spinfall:
//   spinfall.ready            resolves with {firstFrameMs} once a frame is on the canvas
//   spinfall.command(line)    one automation console command -> a promise of its JSON answer
//   spinfall.stats(reset)     the frame figures since the last reset
//   spinfall.analytics        the events delivered so far (the last 500)
(function () {
  "use strict";
  const params = new URLSearchParams(location.search);
  const loading = document.getElementById("loading");
  const loadingFill = document.getElementById("loading-fill");
  const loadingText = document.getElementById("loading-text");
  const analyticsPanel = document.getElementById("analytics-panel");
  const analyticsLog = document.getElementById("analytics-log");
  if (params.has("analytics")) analyticsPanel.hidden = false;

  const kKeptEvents = 500;
  const kRemoteConfigPath = "/spinfall/remote-config.json";
  let resolveReady;
  let rejectReady;
  const ready = new Promise((resolve, reject) => {
    resolveReady = resolve;
    rejectReady = reject;
  });
  ready.catch(() => {});  // a page that cannot start says so on its card

  const api = {
    ready,
    analytics: [],
    async command(line) {
      await ready;
      const answer = Module.ccall("spinfall_command", "string", ["string"], [String(line)]);
      try {
        return JSON.parse(answer);
      } catch (e) {
        return { ok: false, error: "the game's answer does not read as JSON: " + answer };
      }
    },
    stats(reset) {
      return JSON.parse(Module.ccall("spinfall_stats", "string", ["number"], [reset ? 1 : 0]));
    },
  };
  window.spinfall = api;

  function fail(message) {
    loading.hidden = false;
    loading.classList.add("failed");
    loadingText.textContent = message;
    rejectReady(new Error(message));
  }

  // The remote values, when the address asks for them: remote-config=URL (this site's own files
  // only: a link must not tune the game from someone else's server), or a bare remote-config for
  // remote-config.json beside the page.
  async function fetchRemoteConfig() {
    if (!params.has("remote-config")) return null;
    const given = params.get("remote-config");
    let url;
    try {
      url = new URL(given || "remote-config.json", location.href);
    } catch (e) {
      console.warn("page: remote-config " + JSON.stringify(given) + " is not an address; playing without remote values");
      return null;
    }
    if (url.origin !== location.origin) {
      console.warn("page: remote-config is taken only from this page's own site, not " + url.origin + "; playing without remote values");
      return null;
    }
    try {
      const response = await fetch(url, { cache: "no-store" });
      if (!response.ok) {
        console.warn("page: remote-config " + url + " answered " + response.status + "; playing without remote values");
        return null;
      }
      return await response.text();
    } catch (e) {
      console.warn("page: remote-config " + url + " could not be fetched (" + e + "); playing without remote values");
      return null;
    }
  }

  function deliverAnalytics(line) {
    let event;
    try {
      event = JSON.parse(line);
    } catch (e) {
      console.log(line);
      return;
    }
    api.analytics.push(event);
    if (api.analytics.length > kKeptEvents) api.analytics.shift();
    console.log("analytics: " + line);
    analyticsLog.textContent += line + "\n";
    if (analyticsLog.textContent.length > 200000) analyticsLog.textContent = analyticsLog.textContent.slice(-100000);
  }

  function logLine(line) {
    if (line.includes("[error]") || line.includes("[critical]")) console.error(line);
    else if (line.includes("[warning]")) console.warn(line);
    else console.info(line);
  }

  const args = [];
  for (const key of ["seed", "ads", "log"]) if (params.has(key)) args.push(key + "=" + params.get(key));

  const Module = {
    canvas: document.getElementById("canvas"),
    arguments: args,
    preRun: [],
    print: deliverAnalytics,  // the game's standard output carries its analytics events
    printErr: logLine,
    setStatus(text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || "");
      if (m) loadingFill.style.width = (100 * Number(m[1]) / Math.max(1, Number(m[2]))) + "%";
    },
    onSpinfallFrame() {
      if (Module.firstFrameMs !== undefined) return;
      Module.firstFrameMs = performance.now();
      loading.hidden = true;
      resolveReady({ firstFrameMs: Module.firstFrameMs });
    },
    onSpinfallFailure: fail,
    onAbort(what) {
      fail("Spinfall stopped: " + what);
    },
  };
  window.Module = Module;

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = src;
      script.async = true;
      script.onload = resolve;
      script.onerror = () => reject(new Error("cannot load " + src));
      document.body.appendChild(script);
    });
  }

  async function start() {
    if (typeof WebAssembly !== "object") return fail("This browser cannot run Spinfall (no WebAssembly).");
    const remote = await fetchRemoteConfig();
    if (remote !== null) {
      args.push("remote-config=" + kRemoteConfigPath);
      Module.preRun.push(() => {
        Module.FS.mkdirTree("/spinfall");
        Module.FS.writeFile(kRemoteConfigPath, remote);
      });
    }
    if (window.spinfallBeforeGame) await window.spinfallBeforeGame(Module);
    await loadScript("spinfall.js");
  }
  start().catch((e) => fail("Spinfall could not start: " + e.message));
})();
