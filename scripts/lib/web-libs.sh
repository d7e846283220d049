# Sourced by scripts/web: SDL2, SDL2_mixer, FreeType, libjpeg-turbo, zlib and libpng as static
# WebAssembly libraries, built from Debian's own source packages into a cache that later runs reuse.
# Each library is rebuilt only when its own recipe changes.
#
# The sources come through a private deb-src list with its own package lists and cache, so the
# machine's apt configuration and its binary package lists are never touched.


# Writes a deb-src list mirroring the machine's Debian binary sources (deb822 and one-line forms).
write_private_source_list() {
  python3 - "$1" <<'PY'
import glob, re, sys
stanzas = []
for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
    for block in re.split(r"\n\s*\n", open(path).read()):
        fields = dict(re.findall(r"^([A-Za-z-]+):[ \t]*(.*)$", block, re.M))
        if "deb" in fields.get("Types", "").split() and "debian" in fields.get("URIs", ""):
            stanzas.append(fields)
for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
    try:
        lines = open(path).read().splitlines()
    except FileNotFoundError:
        continue
    for line in lines:
        m = re.match(r"^deb\s+(\[[^]]*\]\s+)?(\S+)\s+(\S+)\s+(.*)$", line.strip())
        if m and "debian" in m.group(2):
            stanzas.append({"URIs": m.group(2), "Suites": m.group(3), "Components": m.group(4)})
if not stanzas:
    sys.exit("web: no Debian package source is configured on this machine")
with open(sys.argv[1], "w") as out:
    for s in stanzas:
        out.write("Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n" % (s["URIs"], s["Suites"], s["Components"]))
        if "Signed-By" in s:
            out.write("Signed-By: %s\n" % s["Signed-By"])
        out.write("\n")
PY
}

# Downloads and unpacks the named source packages into $1/src (one folder each, by package name).
fetch_web_lib_sources() {
  local work=$1 apt_dir=$1/apt
  shift
  local packages=("$@")
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$work/downloads" "$work/src"
  write_private_source_list "$apt_dir/sources.sources"
  local apt_options=(-o "Dir::Etc::sourcelist=$apt_dir/sources.sources" -o Dir::Etc::sourceparts=-
                     -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
                     -o APT::Sandbox::User=root)
  apt-get "${apt_options[@]}" update >"$work/apt-update.log" 2>&1 || {
    cat "$work/apt-update.log" >&2
    return 1
  }
  # Each from the release itself: its point releases carry the security fixes, and the security
  # archive here serves no sources (404).
  local codename
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  (cd "$work/downloads" && apt-get "${apt_options[@]}" source --download-only "${packages[@]/%//$codename}") \
    >"$work/apt-source.log" 2>&1 || {
    cat "$work/apt-source.log" >&2
    return 1
  }
  local package dsc
  for package in "${packages[@]}"; do
    dsc=$(ls "$work/downloads/${package}_"*.dsc | sort -V | tail -n 1)
    rm -rf "$work/src/$package"
    dpkg-source --no-check -x "$dsc" "$work/src/$package" >>"$work/dpkg-source.log" 2>&1
  done
}

# Configures, builds and installs one CMake project into the prefix.
build_web_lib() {
  local name=$1 source=$2 prefix=$3 work=$4
  shift 4
  local options
  mapfile -t options < <(web_cmake_options)
  echo "web: building $name for the browser" >&2
  nice -n 10 emcmake cmake -S "$source" -B "$work/build/$name" "${options[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" \
    >"$work/build/$name.log" 2>&1 &&
    nice -n 10 cmake --build "$work/build/$name" -j2 >>"$work/build/$name.log" 2>&1 &&
    cmake --install "$work/build/$name" >>"$work/build/$name.log" 2>&1 || {
    tail -n 40 "$work/build/$name.log" >&2
    return 1
  }
}

# Each library: its Debian source package, its build system (cmake, or configure where Debian's
# source lacks files its CMake build names) and its options ("@PREFIX@" stands for the prefix).
# Order matters: the mixer needs SDL, FreeType and libpng need zlib (FreeType's own copy of zlib
# would clash with it at link time).
web_lib_recipes=(
  "sdl2|libsdl2|cmake|-DSDL_STATIC=ON -DSDL_SHARED=OFF -DSDL_PTHREADS=OFF -DSDL_TEST=OFF"
  "sdl2-mixer|libsdl2-mixer|cmake|-DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OGG=OFF"
  "zlib|zlib|configure|--static"
  "freetype|freetype|cmake|-DBUILD_SHARED_LIBS=OFF -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY=@PREFIX@/lib/libz.a -DZLIB_INCLUDE_DIR=@PREFIX@/include -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON"
  "libjpeg-turbo|libjpeg-turbo|cmake|-DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF"
  "libpng|libpng1.6|cmake|-DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DZLIB_LIBRARY=@PREFIX@/lib/libz.a -DZLIB_INCLUDE_DIR=@PREFIX@/include"
)

# Configures with the project's own configure script, builds and installs into the prefix.
build_web_configure_lib() {
  local name=$1 source=$2 prefix=$3 work=$4
  shift 4
  echo "web: building $name for the browser" >&2
  (cd "$source" && nice -n 10 emconfigure ./configure --prefix="$prefix" "$@" &&
    nice -n 10 emmake make -j2 && emmake make install) >"$work/build/$name.log" 2>&1 || {
    tail -n 40 "$work/build/$name.log" >&2
    return 1
  }
}

# Builds into the prefix every library whose stamp (prefix/built-by/NAME, holding its recipe line)
# is missing or differs; the others stay as built.
ensure_web_libs() {
  local cache=$1 prefix=$1/prefix
  local work=$cache/work stamps=$cache/prefix/built-by
  # a cache made before the libraries had stamps of their own is rebuilt from scratch
  [ -d "$stamps" ] || rm -rf "$prefix"
  local recipe name package builder options due=() due_packages=()
  for recipe in "${web_lib_recipes[@]}"; do
    IFS='|' read -r name package builder options <<<"$recipe"
    if [ "$(cat "$stamps/$name" 2>/dev/null)" != "$recipe" ]; then
      due+=("$recipe")
      due_packages+=("$package")
    fi
  done
  [ ${#due[@]} -gt 0 ] || return 0
  rm -rf "$work"
  mkdir -p "$work/build" "$stamps"
  fetch_web_lib_sources "$work" "${due_packages[@]}" || return 1
  for recipe in "${due[@]}"; do
    IFS='|' read -r name package builder options <<<"$recipe"
    read -r -a options <<<"${options//@PREFIX@/$prefix}"
    if [ "$builder" = configure ]; then
      build_web_configure_lib "$name" "$work/src/$package" "$prefix" "$work" "${options[@]}" || return 1
    else
      build_web_lib "$name" "$work/src/$package" "$prefix" "$work" "${options[@]}" || return 1
    fi
    echo "$recipe" >"$stamps/$name"
  done
  rm -rf "$work"
}
