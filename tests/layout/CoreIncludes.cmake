# cmake -DROOT=<source dir> -DBUILD=<build dir> -DCORE_SOURCES=<list file>
#       -DUI_SOURCES=<list file> -P CoreIncludes.cmake
# Fails, naming each offending line, when a source of the core includes what only the interface
# may: a header of the interface library, a form, QtWidgets, or QPixmap, QIcon and QBitmap.
cmake_policy(VERSION 3.16)

file(STRINGS ${CORE_SOURCES} core)
file(STRINGS ${UI_SOURCES} ui)

# The interface's own headers, spelled as the sources include them ("security/IQLoginFrame.h").
set(interface_headers)
foreach(source IN LISTS ui)
    if(source MATCHES "\\.h$")
        file(RELATIVE_PATH header ${ROOT} ${source})
        list(APPEND interface_headers ${header})
    endif()
endforeach()
list(LENGTH interface_headers count)
if(count LESS 10)
    message(FATAL_ERROR "the interface library lists only ${count} headers: wrong list?")
endif()

set(offences "")
set(scanned 0)
foreach(source IN LISTS core)
    # Only the core's own files: not what the build generates (moc, and the uic headers CMake
    # names for every target), even when the build directory lies inside the source tree.
    string(FIND "${source}" "${ROOT}/" in_source)
    string(FIND "${source}" "${BUILD}/" in_build)
    if(NOT source MATCHES "\\.(h|cpp)$" OR NOT in_source EQUAL 0 OR in_build EQUAL 0)
        continue()
    endif()
    math(EXPR scanned "${scanned} + 1")
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
        if(NOT line MATCHES "[<\"]([^>\"]+)[>\"]")
            continue()
        endif()
        set(name ${CMAKE_MATCH_1})
        if(name IN_LIST interface_headers OR name MATCHES "^(ui_|QtWidgets/)"
           OR name MATCHES "^(QtGui/)?(Q(Pixmap|Icon|Bitmap)|q(pixmap|icon|bitmap)\\.h)$")
            file(RELATIVE_PATH where ${ROOT} ${source})
            string(APPEND offences "  ${where}: ${line}\n")
        endif()
    endforeach()
endforeach()

if(scanned LESS 20)
    message(FATAL_ERROR "only ${scanned} core sources found: wrong list?")
endif()
if(offences)
    message(FATAL_ERROR "core sources include what belongs to the interface:\n${offences}")
endif()
message(STATUS "${scanned} core sources include nothing of the interface")
