// Memory the leak checker should pass over because it is not ours, linked
// into the game itself in the sanitizer build and into every test program
// (which open the display or the sound device):
// - libdbus, which SDL uses for the screen saver and audio device lookup,
//   keeps a buffer after its connection closes;
// - Mesa's software GL driver, whose worker threads still hold their state
//   when a program ends with a window open.
// Everything else is reported.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:swrast_dri.so\n"; }
