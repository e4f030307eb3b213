# SPDX-License-Identifier: GPL-3.0-or-later
# Where Debian's MinGW-w64 keeps the runtime DLLs a Windows build loads:
# libstdc++ and libgcc_s beside the compiler's libgcc, libwinpthread with the
# target's libraries.
mingw_compiler_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name 2>/dev/null)")
mingw_target_libraries=/usr/x86_64-w64-mingw32/lib
