// recast-loader.js: loads the page's Recast module (npm's @recast-navigation,
// Recast/Detour in WebAssembly) before the game's main runs. Linked into the
// game's script with --pre-js (engine/nav/CMakeLists.txt adds it to whatever
// links the navigation): it holds the start with a run dependency until the
// module is ready and leaves it in Module.spinfallRecast for the navigation
// backend (engine/nav/web/recast_bridge.js).
//
// In a browser the packages are ES modules that import each other by name,
// so the page copies four files from web/node_modules beside it and maps the
// names with an import map, placed before the game's script:
//   node_modules/@recast-navigation/core/dist/index.mjs           -> recast/core.mjs
//   node_modules/@recast-navigation/generators/dist/index.mjs     -> recast/generators.mjs
//   node_modules/@recast-navigation/wasm/dist/recast-navigation.wasm.js   -> recast/
//   node_modules/@recast-navigation/wasm/dist/recast-navigation.wasm.wasm -> recast/
//   <script type="importmap">{"imports": {
//     "@recast-navigation/core": "./recast/core.mjs",
//     "@recast-navigation/generators": "./recast/generators.mjs",
//     "@recast-navigation/wasm": "./recast/recast-navigation.wasm.js"}}</script>
// (the wasm script fetches its .wasm from beside itself). In CMake,
// spinfall_copy_recast_module (engine/nav/CMakeLists.txt) copies them.
//
// Under node the packages are read from the node_modules folder named by
// Module.recastNodeModules, else $SPINFALL_NODE_MODULES, else the one beside
// the script. If the module cannot be loaded the game still starts: the log
// says why, and every navigation mesh build then fails with that reason.
(function() {
  var inNode = typeof process === 'object' && typeof process.versions === 'object' &&
               typeof process.versions.node === 'string' && typeof window === 'undefined';

  function loadInNode() {
    var path = require('path');
    var url = require('url');
    var fs = require('fs');
    var base = Module['recastNodeModules'] || process.env['SPINFALL_NODE_MODULES'] ||
               path.join(__dirname, 'node_modules');
    var file = function(name) { return path.join(base, '@recast-navigation', name); };
    var href = function(name) { return url.pathToFileURL(file(name)).href; };
    return Promise.all([import(href('core/dist/index.mjs')), import(href('generators/dist/index.mjs'))])
        .then(function(modules) {
          // The wasm build's script fetches its .wasm beside itself, which node cannot do for a
          // file: it is handed the bytes instead.
          var start = function() {
            return import(href('wasm/dist/recast-navigation.wasm.js')).then(function(wasm) {
              return wasm.default({wasmBinary: fs.readFileSync(file('wasm/dist/recast-navigation.wasm.wasm'))});
            });
          };
          return modules[0].init(start).then(function() { return modules; });
        });
  }

  function loadInPage() {
    return Promise.all([import('@recast-navigation/core'), import('@recast-navigation/generators')])
        .then(function(modules) {
          return modules[0].init().then(function() { return modules; });
        });
  }

  Module['preRun'] = [].concat(Module['preRun'] || []);
  Module['preRun'].push(function() {
    addRunDependency('spinfall-recast');
    var loading;
    try {
      loading = inNode ? loadInNode() : loadInPage();
    } catch (e) {
      loading = Promise.reject(e);
    }
    loading
        .then(function(modules) {
          Module['spinfallRecast'] = {core: modules[0], generators: modules[1]};
        })
        .catch(function(e) {
          err('nav: the Recast module could not be loaded, so bots have no navigation: ' + e);
        })
        .then(function() { removeRunDependency('spinfall-recast'); });
  });
})();
