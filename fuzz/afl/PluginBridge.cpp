// A GCC plugin that loads AFL++'s instrumentation plugin on behalf of a compiler whose Debian
// revision differs from the one the plugin was built with.
//
// GCC refuses a plugin unless the configure line recorded in it equals the compiler's own, word for
// word. Debian's afl++ 4.04c was built against gcc 12.2.0-14; a security update of gcc (for example
// 12.2.0-14+deb12u1) changes only the package version inside that line, and afl-g++-fast then stops
// with "GCC and plugin have incompatible versions, expected GCC 12.2.0, is 12.2.0". The compiler
// itself is the same 12.2.0. scripts/fuzz builds this bridge only when that happens and points
// AFL_PATH at a folder where it stands in for afl-gcc-pass.so: it finds the configure line the real
// plugin expects inside the plugin's own file and hands it that line, nothing else changed.
#include <dlfcn.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#ifndef AFL_REAL_PLUGIN
#define AFL_REAL_PLUGIN "/usr/lib/afl/afl-gcc-pass.so"
#endif

// GCC's plugin interface, as its plugin headers declare it: the version record it passes to every
// plugin, and the argument record it passes through untouched.
extern "C" {
struct plugin_gcc_version {
  const char* basever;
  const char* datestamp;
  const char* devphase;
  const char* revision;
  const char* configuration_arguments;
};
struct plugin_name_args;
__attribute__((visibility("default"))) int plugin_is_GPL_compatible;
__attribute__((visibility("default"))) int plugin_init(plugin_name_args* info, plugin_gcc_version* version);
}

namespace {

using PluginInit = int (*)(plugin_name_args*, plugin_gcc_version*);

// The configure line recorded in the plugin file: the one text in it that names the package version.
std::string RecordedConfigureLine(const char* path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::size_t marker = bytes.find("--with-pkgversion=");
  if (marker == std::string::npos) return {};
  const std::size_t begin = bytes.rfind('\0', marker) + 1;  // npos + 1 is 0: the file's start
  const std::size_t end = bytes.find('\0', marker);
  return bytes.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

}  // namespace

int plugin_init(plugin_name_args* info, plugin_gcc_version* version) {
  void* plugin = dlopen(AFL_REAL_PLUGIN, RTLD_NOW | RTLD_GLOBAL);
  if (plugin == nullptr) {
    std::fprintf(stderr, "afl plugin bridge: %s\n", dlerror());
    return 1;
  }
  auto realInit = reinterpret_cast<PluginInit>(dlsym(plugin, "plugin_init"));
  if (realInit == nullptr) {
    std::fprintf(stderr, "afl plugin bridge: no plugin_init in %s\n", AFL_REAL_PLUGIN);
    return 1;
  }
  // The plugin may keep the pointer for the whole compilation.
  static const std::string recorded = RecordedConfigureLine(AFL_REAL_PLUGIN);
  static plugin_gcc_version expected;
  expected = *version;
  if (!recorded.empty()) expected.configuration_arguments = recorded.c_str();
  return realInit(info, &expected);
}
