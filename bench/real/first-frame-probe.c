/* Loaded into the real game by the performance record (LD_PRELOAD): writes the wall-clock time,
   in nanoseconds, at which frame number NEVIRA_PROBE_PRESENT (counting from 1) was presented to
   the file NEVIRA_PROBE_FILE names, and hands every call on to SDL unchanged. The window shows
   a blank white frame as it opens, so the title's first frame is the second. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef void (*Present)(void*);

void SDL_RenderPresent(void* renderer) {
  static Present next = NULL;
  static int presented = 0;
  const char* wanted = getenv("NEVIRA_PROBE_PRESENT");
  if (++presented == (wanted ? atoi(wanted) : 1)) {
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const char* path = getenv("NEVIRA_PROBE_FILE");
    FILE* out = path ? fopen(path, "w") : NULL;
    if (out) {
      fprintf(out, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
      fclose(out);
    }
  }
  if (!next) next = (Present)dlsym(RTLD_NEXT, "SDL_RenderPresent");
  next(renderer);
}
