# Read by cpack before it installs anything: a package is made only of a
# build fit for users, as ./package makes it.
set(problems)
if(NOT CPACK_TESSARY_BUILD_TYPE STREQUAL "Release")
    list(APPEND problems "it is a ${CPACK_TESSARY_BUILD_TYPE} build, not Release")
endif()
if(CPACK_TESSARY_INSTRUMENTED)
    list(APPEND problems "it is built with sanitizers or for fuzzing")
endif()
if(NOT CPACK_TESSARY_COMPILE_FLAGS MATCHES "-D_FORTIFY_SOURCE="
   OR NOT CPACK_TESSARY_LINK_FLAGS MATCHES "-z,relro"
   OR NOT CPACK_TESSARY_LINK_FLAGS MATCHES "-z,now")
    list(APPEND problems "it lacks the hardening flags of dpkg-buildflags")
endif()
if(NOT CPACK_TESSARY_INSTALL_PREFIX STREQUAL "/usr")
    list(APPEND problems "it is configured for ${CPACK_TESSARY_INSTALL_PREFIX}, not /usr")
endif()
if(problems)
    list(JOIN problems "; " reasons)
    message(FATAL_ERROR "This build folder is no package for users: ${reasons}. "
                        "./package builds one and makes the package.")
endif()
