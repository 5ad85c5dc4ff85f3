# Checks that the sources of each library include only what it may use, as
# docs/architecture.md draws it: project headers by their folder, and Qt only
# in the window's libraries. A feature of the window includes no other
# feature: what two of them share lives in a shared room (ui/sheets,
# ui/document, ui/qt_kit, ui/common); only the shell puts them together.
#   cmake -DSOURCE_DIR=<the source tree> -P include_rules.cmake
cmake_minimum_required(VERSION 3.25)
set(rules
    "model:model"
    "engine:engine model"
    "quantities:quantities engine model"
    "hydrology:hydrology engine model"
    "files:files hydrology model"
    "report:report model"
    "design:design engine files model"
    "csv:csv design quantities engine files model"
    "batch:batch csv design hydrology quantities engine files report model version"
    "ui/common:ui/common engine model version"
    "ui/overview/model:ui/overview/model quantities engine model"
    "ui/overview:ui/overview ui/overview/model ui/sheets ui/document ui/qt_kit ui/common csv quantities engine files model Qt"
    "ui/rainfall:ui/rainfall ui/document ui/qt_kit ui/common csv files hydrology model Qt"
    "ui/qt_kit:ui/qt_kit ui/common files model Qt"
    "ui/sheets:ui/sheets ui/document ui/qt_kit ui/common engine model Qt"
    "ui/document:ui/document ui/common quantities files hydrology engine model Qt"
    "ui/editing:ui/editing ui/document ui/qt_kit ui/common Qt"
    "ui/form:ui/form ui/document ui/qt_kit ui/common engine model Qt"
    "ui/project_files:ui/project_files ui/document ui/qt_kit ui/common files model Qt"
    "ui/segment_list:ui/segment_list ui/document ui/qt_kit ui/common csv quantities engine model Qt"
    "ui/details:ui/details ui/sheets ui/document ui/qt_kit ui/common engine files model Qt"
    "ui/csv_exchange:ui/csv_exchange ui/document ui/qt_kit ui/common csv design quantities files engine model Qt"
    "ui/printing:ui/printing ui/document ui/qt_kit ui/common report model Qt"
    "ui/help:ui/help ui/document ui/qt_kit ui/common Qt"
    "ui/shell:ui/shell ui/editing ui/form ui/project_files ui/segment_list ui/details ui/overview ui/rainfall ui/csv_exchange ui/printing ui/help ui/document ui/qt_kit ui/common files Qt"
    "app:ui/shell ui/help ui/project_files ui/qt_kit Qt")

set(features ui/csv_exchange ui/details ui/editing ui/form ui/help ui/overview ui/printing
    ui/project_files ui/rainfall ui/segment_list)

set(broken "")
foreach(rule ${rules})
    string(REPLACE ":" ";" parts "${rule}")
    list(GET parts 0 folder)
    list(GET parts 1 allowed)
    string(REPLACE " " ";" allowed "${allowed}")
    if(folder IN_LIST features)
        foreach(other ${features})
            if(NOT other STREQUAL folder AND other IN_LIST allowed)
                string(APPEND broken "\n  ${folder} may not include the feature ${other}")
            endif()
        endforeach()
    endif()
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
