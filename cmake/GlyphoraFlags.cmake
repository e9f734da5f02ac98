# One interface target carries the language level, warnings and sanitizers; every target links it.
add_library(glyphora_flags INTERFACE)
target_compile_features(glyphora_flags INTERFACE cxx_std_20)
target_compile_options(glyphora_flags INTERFACE -Wall -Wextra $<$<BOOL:${GLYPHORA_WERROR}>:-Werror>)
if(GLYPHORA_SANITIZE)
    target_compile_options(glyphora_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                    -fno-sanitize-recover=undefined)
    target_link_options(glyphora_flags INTERFACE -fsanitize=address,undefined)
    # For the few tests that cannot run under the sanitizers (a small address-space limit).
    target_compile_definitions(glyphora_flags INTERFACE GLYPHORA_SANITIZED=1)
endif()

# A fuzzing build instruments the code under test too, not only each target's own file: libFuzzer
# is guided by the coverage of the readers it feeds, and the sanitizers catch their faults.
if(GLYPHORA_FUZZ)
    target_compile_options(glyphora_flags INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                    -fno-sanitize-recover=undefined)
    target_link_options(glyphora_flags INTERFACE -fsanitize=address,undefined)
endif()

# Links a folder library, whichever kind it is.
function(glyphora_link target)
    get_target_property(kind ${target} TYPE)
    if(kind STREQUAL "INTERFACE_LIBRARY")
        target_link_libraries(${target} INTERFACE ${ARGN})
    else()
        target_link_libraries(${target} PUBLIC ${ARGN})
    endif()
endfunction()

# Puts a binary into the program folder.
function(glyphora_program_binary target)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${GLYPHORA_APP_DIR}")
endfunction()

# A logic library of one folder: every .cpp beside its CMakeLists.
function(glyphora_folder_library target)
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    if(sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
        target_link_libraries(${target} PUBLIC glyphora_flags)
    else()
        # A folder whose code is still to come: headers only.
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
        target_link_libraries(${target} INTERFACE glyphora_flags)
    endif()
endfunction()

# A window library of one folder: every .cpp but main.cpp, on Qt Widgets and the shared ui pieces.
function(glyphora_window_library target)
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
        target_link_libraries(${target} PUBLIC glyphora_flags glyphora_ui Qt6::Widgets
                                               Qt6::PrintSupport ${ARGN})
    else()
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE glyphora_ui ${ARGN})
    endif()
endfunction()
