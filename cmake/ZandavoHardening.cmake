# Hardened optimised builds, as a distribution builds its packages: fortified string and memory
# functions, stack protector, control-flow protection, position-independent executables and a
# read-only, fully resolved relocation table. The source and build folders are mapped to "." in
# debug information and __FILE__, so the programs do not depend on the folder they were built in.
# Off for the sanitized and fuzz builds, which bring their own instrumentation and whose
# reports should name the real source files, and for Debug (fortification needs optimisation).
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

option(ZANDAVO_HARDEN "Hardened compile and link flags for optimised builds" ON)

if(ZANDAVO_HARDEN AND NOT ZANDAVO_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    set(_optimised $<NOT:$<CONFIG:Debug>>)
    add_compile_options($<${_optimised}:-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=>
                        $<${_optimised}:-ffile-prefix-map=${CMAKE_BINARY_DIR}/=>
                        $<${_optimised}:-U_FORTIFY_SOURCE> $<${_optimised}:-D_FORTIFY_SOURCE=2>
                        -fstack-protector-strong)
    check_cxx_compiler_flag(-fcf-protection ZANDAVO_HAS_CF_PROTECTION)
    if(ZANDAVO_HAS_CF_PROTECTION)
        add_compile_options(-fcf-protection)
    endif()
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
