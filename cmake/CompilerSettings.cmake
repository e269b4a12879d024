# Warnings and sanitizers for every target of the project, set once here.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-Wall -Wextra -Wpedantic)
  if(ZORVANTA_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
  endif()
  if(ZORVANTA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
  endif()
elseif(MSVC)
  add_compile_options(/W4 /utf-8)
  if(ZORVANTA_WARNINGS_AS_ERRORS)
    add_compile_options(/WX)
  endif()
endif()

# Debian's usual hardening for every optimised build on Linux: fortified C library calls,
# a stack protector, a position-independent executable and full RELRO with immediate
# binding. Left out of sanitizer and fuzzer builds, which instrument the same calls.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang"
   AND NOT ZORVANTA_SANITIZE AND NOT ZORVANTA_BUILD_FUZZERS)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
