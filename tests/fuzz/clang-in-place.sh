#!/bin/sh
# Builds a fuzz target's objects and links it with clang, for its libFuzzer and sanitizers, in
# place of the compiler that CMake names: called as `clang-in-place.sh CLANG COMPILER ARGUMENTS...`
# (CMake's compiler and linker launcher), through ccache when there is one.
clang=$1
shift 2
if command -v ccache > /dev/null 2>&1; then
    exec ccache "$clang" "$@"
fi
exec "$clang" "$@"
