# Checks that the sources of each library include only what it may use, as
# docs/architecture.md draws it: project headers by their folder, and Qt only
# in the window's libraries.
#   cmake -DSOURCE_DIR=<the source tree> -P include_rules.cmake
cmake_minimum_required(VERSION 3.25)
set(rules
    "model:model"
    "engine:engine model"
    "files:files model"
    "report:report model"
    "csv:csv engine files model"
    "batch:batch csv engine files report model version"
    "ui/base:ui/base engine model version"
    "ui/support:ui/support ui/base files Qt"
    "ui/dialogs:ui/dialogs ui/support ui/base report model Qt"
    "ui/details:ui/details ui/support ui/base engine files model Qt"
    "ui:ui ui/dialogs ui/details ui/base engine files csv model Qt"
    "app:ui ui/dialogs Qt")

set(broken "")
foreach(rule ${rules})
    string(REPLACE ":" ";" parts "${rule}")
    list(GET parts 0 folder)
    list(GET parts 1 allowed)
    string(REPLACE " " ";" allowed "${allowed}")
    file(GLOB sources ${SOURCE_DIR}/src/${folder}/*.h ${SOURCE_DIR}/src/${folder}/*.cpp
         ${SOURCE_DIR}/src/${folder}/*.in)
    foreach(source ${sources})
        file(STRINGS ${source} includes REGEX "^#include ")
        foreach(line ${includes})
            if(line MATCHES "^#include \"(.+)/[^/]+\"")
                set(used ${CMAKE_MATCH_1})
            elseif(line MATCHES "^#include <Q")
                set(used Qt)
            else()
                continue()
            endif()
            if(NOT used IN_LIST allowed)
                file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
                string(APPEND broken "\n  ${shown}: ${line}")
            endif()
        endforeach()
    endforeach()
endforeach()
if(broken)
    message(FATAL_ERROR "Includes that cross the libraries' bounds:${broken}")
endif()
