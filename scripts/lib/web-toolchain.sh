# Sourced by the scripts that build for the browser: installs Debian's Emscripten and sets up the
# environment its tools need on this machine.

# Installs emscripten (and ninja, which every browser build here uses) when missing.
install_web_toolchain() {
  local missing=() p
  for p in emscripten ninja-build; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
  fi
  # Debian's emcc loads acorn and friends from Debian's node modules, which node 20 does not search.
  export NODE_PATH=/usr/share/nodejs
}

# The configure options every browser CMake project here needs. emcmake would run configure-time test
# programs under node with a threads flag node 20 refuses, and CMake would then record garbage; node's
# own fetch breaks the loader that Emscripten 3.1.6 emits, so test programs run without it.
web_cmake_options() {
  printf '%s\n' -G Ninja "-DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node;--no-experimental-fetch"
}
