# Manual pages and the package's change log, gzip-compressed without name or time stamp. The page
# of zandavo-cli is made from its --help and --version by help2man, dated by the release date.
find_program(ZANDAVO_GZIP gzip)
find_program(ZANDAVO_HELP2MAN help2man)
if(NOT ZANDAVO_GZIP OR NOT UNIX)
    message(STATUS "No gzip: no manual pages")
    return()
endif()
execute_process(COMMAND date -u -d "${ZANDAVO_RELEASE_DATE}" +%s
                OUTPUT_VARIABLE ZANDAVO_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE)

set(_man ${CMAKE_CURRENT_BINARY_DIR}/man)
set(_zip "${ZANDAVO_GZIP} -9 -n -c")
configure_file(man/zandavo.1.in ${_man}/zandavo.1 @ONLY)
set(_outputs ${_man}/zandavo.1.gz ${_man}/changelog.gz)
add_custom_command(OUTPUT ${_man}/zandavo.1.gz
    COMMAND sh -c "${_zip} zandavo.1 > zandavo.1.gz" WORKING_DIRECTORY ${_man}
    DEPENDS ${_man}/zandavo.1 VERBATIM)
add_custom_command(OUTPUT ${_man}/changelog.gz
    COMMAND sh -c "${_zip} '${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog' > changelog.gz"
    WORKING_DIRECTORY ${_man} DEPENDS debian/changelog VERBATIM)

if(ZANDAVO_HELP2MAN)
    set(_run ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${ZANDAVO_RELEASE_EPOCH} LC_ALL=C.UTF-8
             ASAN_OPTIONS=detect_leaks=0)
    add_custom_command(OUTPUT ${_man}/zandavo-cli.1.gz
        COMMAND ${_run} sh ${CMAKE_CURRENT_SOURCE_DIR}/man/cli-commands-h2m.sh
                $<TARGET_FILE:zandavo-cli> > commands.h2m
        COMMAND ${_run} ${ZANDAVO_HELP2MAN} --no-info --version-string=${ZANDAVO_VERSION}
                --include=${CMAKE_CURRENT_SOURCE_DIR}/man/zandavo-cli.h2m --include=commands.h2m
                --output=zandavo-cli.1 $<TARGET_FILE:zandavo-cli>
        COMMAND sh -c "${_zip} zandavo-cli.1 > zandavo-cli.1.gz"
        WORKING_DIRECTORY ${_man}
        DEPENDS zandavo-cli man/zandavo-cli.h2m man/cli-commands-h2m.sh VERBATIM)
    list(APPEND _outputs ${_man}/zandavo-cli.1.gz)
    install(FILES ${_man}/zandavo-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
    message(STATUS "help2man not found: no manual page for zandavo-cli (scripts/setup.sh installs it)")
endif()

add_custom_target(zandavo_manuals ALL DEPENDS ${_outputs})
install(FILES ${_man}/zandavo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${_man}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zandavo)
