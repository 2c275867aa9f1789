/* recwave.c: an LD_PRELOAD library that starts and stops DOSBox's wave capture without a keyboard.
 *
 * DOSBox 0.74 starts its capture only through the mapper's recwave event
 * (Ctrl+F6). This library wraps SDL_PollEvent: each time the file named by
 * RELSO_REC_MARK appears (a DOS program in the emulator creates it), it deletes
 * the file and hands DOSBox a Ctrl+F6 press, which starts or stops the
 * capture. When the file named by RELSO_FAST_MARK appears, it deletes it and
 * holds Alt+F12 down for the rest of the run: fast forward, which changes the
 * wall time only. The files are made from inside the emulation, so the keys
 * arrive only once the emulation loop polls.
 * Build: gcc -shared -fPIC -o recwave.so recwave.c -ldl
 */
#define _GNU_SOURCE
#include <SDL/SDL.h>
#include <dlfcn.h>
#include <stdlib.h>
#include <unistd.h>

static SDL_Event queue[8];
static int queued, next;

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

/* True once when the file named by the variable has appeared: it is deleted. */
static int taken(const char *variable) {
  const char *mark = getenv(variable);
  if (mark == NULL || access(mark, F_OK) != 0) return 0;
  unlink(mark);
  return 1;
}

static void check_marks(void) {
  queued = next = 0;
  if (taken("RELSO_REC_MARK")) {
    push_key(SDL_KEYDOWN, SDLK_LCTRL, KMOD_LCTRL);
    push_key(SDL_KEYDOWN, SDLK_F6, KMOD_LCTRL);
    push_key(SDL_KEYUP, SDLK_F6, KMOD_LCTRL);
    push_key(SDL_KEYUP, SDLK_LCTRL, KMOD_NONE);
  }
  if (taken("RELSO_FAST_MARK")) {
    /* Never released: fast forward lasts while the keys are down. */
    push_key(SDL_KEYDOWN, SDLK_LALT, KMOD_LALT);
    push_key(SDL_KEYDOWN, SDLK_F12, KMOD_LALT);
  }
}

int SDL_PollEvent(SDL_Event *event) {
  static int (*real)(SDL_Event *);
  if (real == NULL) real = (int (*)(SDL_Event *))dlsym(RTLD_NEXT, "SDL_PollEvent");
  int got = real(event);
  if (got) return got;
  if (next == queued) check_marks();
  if (next == queued) return 0;
  if (event != NULL) *event = queue[next];
  next++;
  return 1;
}
