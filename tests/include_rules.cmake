# Checks that the sources of each library include only what it may use, as
# docs/architecture.md draws it: project headers by their folder, and Qt only
# in the window's libraries.
#   cmake -DSOURCE_DIR=<the source tree> -P include_rules.cmake
cmake_minimum_required(VERSION 3.25)
set(rules
    "model:model"
    "engine:engine model"
    "quantities:quantities engine model"
    "hydrology:hydrology engine model"
    "files:files hydrology model"
    "report:report model"
    "csv:csv quantities engine files model"
    "batch:batch csv hydrology quantities engine files report model version"
    "ui/base:ui/base engine model version"
    "ui/overview/figures:ui/overview/figures quantities engine model"
    "ui/overview:ui/overview ui/overview/figures ui/details ui/document ui/support ui/base csv quantities engine files model Qt"
    "ui/rainfall:ui/rainfall ui/document ui/support ui/base csv files hydrology model Qt"
    "ui/support:ui/support ui/base files model Qt"
    "ui/document:ui/document ui/base quantities files hydrology engine model Qt"
    "ui/editing:ui/editing ui/document ui/support ui/base Qt"
    "ui/form:ui/form ui/document ui/support ui/base engine model Qt"
    "ui/project_files:ui/project_files ui/document ui/support ui/base files model Qt"
    "ui/segment_list:ui/segment_list ui/document ui/support ui/base csv quantities engine model Qt"
    "ui/details:ui/details ui/document ui/support ui/base engine files model Qt"
    "ui/csv_exchange:ui/csv_exchange ui/document ui/support ui/base csv quantities files engine model Qt"
    "ui/printing:ui/printing ui/document ui/support ui/base report model Qt"
    "ui/help:ui/help ui/document ui/support ui/base Qt"
    "ui/shell:ui/shell ui/editing ui/form ui/project_files ui/segment_list ui/details ui/overview ui/rainfall ui/csv_exchange ui/printing ui/help ui/document ui/support ui/base files Qt"
    "app:ui/shell ui/help ui/project_files ui/support Qt")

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
