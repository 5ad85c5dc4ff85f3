# One executable per test topic, registered with CTest.
#   tessary_add_test(NAME <name> SOURCES <files...> LIBS <libs...>)
# A test that links Qt or a window library is labelled "window" and is built by
# the target window_tests, so that a build can run the window's tests alone.
add_custom_target(window_tests)

function(tessary_add_test)
    cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
    target_compile_definitions(${T_NAME} PRIVATE
        TESSARY_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    if(TESSARY_THREAD_SANITIZER)
        # Apart from ENVIRONMENT, which some tests set for themselves.
        set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT_MODIFICATION
            "TSAN_OPTIONS=set:suppressions=${PROJECT_SOURCE_DIR}/tests/tsan_suppressions.txt")
    endif()
    # ui_base is plain C++; every other window library brings Qt.
    set(window_libs ${T_LIBS})
    list(FILTER window_libs INCLUDE REGEX "^(Qt6::|tessary_ui)")
    list(REMOVE_ITEM window_libs tessary_ui_base)
    if(window_libs)
        set_tests_properties(${T_NAME} PROPERTIES LABELS window)
        add_dependencies(window_tests ${T_NAME})
    endif()
endfunction()
