/* recwave.c: an LD_PRELOAD library that starts and stops DOSBox's wave capture without a keyboard.
 *
 * DOSBox 0.74 starts its capture only through the mapper's recwave event
 * (Ctrl+F6). This library wraps SDL_PollEvent: each time the file named by
 * RELSO_REC_MARK appears (a DOS program in the emulator creates it), it deletes
 * the file and hands DOSBox a Ctrl+F6 press, which starts or stops the
 * capture. When the file named by RELSO_FAST_MARK appears, it deletes it and
 * holds Alt+F12 down for the rest of the run: fast forward, which changes the
 * wall time only. The files are made from inside the emulation, so the keys
 * arrive only once the emulation loop polls. When RELSO_REC_BYTES is a
 * number, a capture whose file (the newest .wav in RELSO_REC_DIR) has grown
 * to that many bytes is stopped and DOSBox is asked to quit, as its window's
 * close button does: a game never ends by itself. The file grows with the
 * emulated time, in steps of 16384 sample frames, whatever the wall time.
 * Build: gcc -shared -fPIC -o recwave.so recwave.c -ldl
 */
#define _GNU_SOURCE
#include <SDL/SDL.h>
#include <dirent.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

static SDL_Event queue[16];
static int queued, next;
static int recording, quitting;
static double checked; /* when the capture's size was last looked at, in seconds */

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

static double now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

static void press_recwave(void) {
  push_key(SDL_KEYDOWN, SDLK_LCTRL, KMOD_LCTRL);
  push_key(SDL_KEYDOWN, SDLK_F6, KMOD_LCTRL);
  push_key(SDL_KEYUP, SDLK_F6, KMOD_LCTRL);
  push_key(SDL_KEYUP, SDLK_LCTRL, KMOD_NONE);
  recording = !recording;
}

/* The size of the newest .wav file in the folder, 0 when there is none. */
static long long newest_capture(const char *folder) {
  DIR *dir = opendir(folder);
  if (dir == NULL) return 0;
  long long size = 0;
  struct timespec newest = {0, 0};
  struct dirent *entry;
  while ((entry = readdir(dir)) != NULL) {
    size_t length = strlen(entry->d_name);
    if (length < 4 || strcmp(entry->d_name + length - 4, ".wav") != 0) continue;
    char path[4096];
    struct stat info;
    if (snprintf(path, sizeof path, "%s/%s", folder, entry->d_name) >= (int)sizeof path) continue;
    if (stat(path, &info) != 0) continue;
    if (info.st_mtim.tv_sec > newest.tv_sec ||
        (info.st_mtim.tv_sec == newest.tv_sec && info.st_mtim.tv_nsec >= newest.tv_nsec)) {
      newest = info.st_mtim;
      size = (long long)info.st_size;
    }
  }
  closedir(dir);
  return size;
}

/* True when the capture has reached RELSO_REC_BYTES; looked at once a millisecond at most. */
static int capture_full(void) {
  const char *limit = getenv("RELSO_REC_BYTES"), *folder = getenv("RELSO_REC_DIR");
  if (!recording || limit == NULL || *limit == '\0' || folder == NULL) return 0;
  double t = now();
  if (t - checked < 0.001) return 0;
  checked = t;
  return newest_capture(folder) >= atoll(limit);
}

static void check_marks(void) {
  queued = next = 0;
  if (quitting) return;
  if (taken("RELSO_REC_MARK")) press_recwave();
  if (capture_full()) {
    press_recwave();
    queue[queued].type = SDL_QUIT;
    queue[queued].quit.type = SDL_QUIT;
    queued++;
    quitting = 1;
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
