/* recwave.c: an LD_PRELOAD library that starts and stops DOSBox's wave capture without a keyboard.
 *
 * DOSBox 0.74 starts its capture only through the mapper's recwave event
 * (Ctrl+F6). This library wraps SDL_PollEvent: each time the file named by
 * RELSO_REC_MARK appears (a DOS program in the emulator creates it), it deletes
 * the file and hands DOSBox a Ctrl+F6 press, which starts or stops the
 * capture. The file is made from inside the emulation, so the keys arrive only
 * once the emulation loop polls. With RELSO_REC_FAST set, the first mark also
 * holds Alt+F12 down (fast forward), which changes the wall time only.
 * Build: gcc -shared -fPIC -o recwave.so recwave.c -ldl
 */
#define _GNU_SOURCE
#include <SDL/SDL.h>
#include <dlfcn.h>
#include <stdlib.h>
#include <unistd.h>

static SDL_Event queue[8];
static int queued, next;
static int fast_held;

static void push_key(Uint8 type, SDLKey sym, SDLMod mod) {
  SDL_Event *e = &queue[queued++];
  e->type = type;
  e->key.type = type;
  e->key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e->key.keysym.sym = sym;
  e->key.keysym.mod = mod;
  e->key.keysym.scancode = 0;
  e->key.keysym.unicode = 0;
}

static void check_mark(void) {
  const char *mark = getenv("RELSO_REC_MARK");
  if (mark == NULL || access(mark, F_OK) != 0) return;
  unlink(mark);
  queued = next = 0;
  push_key(SDL_KEYDOWN, SDLK_LCTRL, KMOD_LCTRL);
  push_key(SDL_KEYDOWN, SDLK_F6, KMOD_LCTRL);
  push_key(SDL_KEYUP, SDLK_F6, KMOD_LCTRL);
  push_key(SDL_KEYUP, SDLK_LCTRL, KMOD_NONE);
  if (getenv("RELSO_REC_FAST") != NULL && !fast_held) {
    /* Held for the rest of the run: fast forward lasts while the keys are down. */
    push_key(SDL_KEYDOWN, SDLK_LALT, KMOD_LALT);
    push_key(SDL_KEYDOWN, SDLK_F12, KMOD_LALT);
    fast_held = 1;
  }
}

int SDL_PollEvent(SDL_Event *event) {
  static int (*real)(SDL_Event *);
  if (real == NULL) real = (int (*)(SDL_Event *))dlsym(RTLD_NEXT, "SDL_PollEvent");
  int got = real(event);
  if (got) return got;
  if (next == queued) check_mark();
  if (next == queued) return 0;
  if (event != NULL) *event = queue[next];
  next++;
  return 1;
}
