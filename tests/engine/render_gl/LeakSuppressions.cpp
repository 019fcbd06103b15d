// Memory the leak checker should pass over because it is not ours:
// - libdbus, which SDL uses for the screen saver, keeps a buffer after its
//   connection closes (SDL video starts and stops once when the tests ask
//   whether a display is there);
// - Mesa's software GL driver, whose worker threads still hold their state
//   when the program ends with the tests' window open.
// Everything else is reported.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:swrast_dri.so\n"; }
