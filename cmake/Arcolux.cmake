# Shared build rules: one library per folder, sources found by glob so that a new
# file needs no edit of a shared CMakeLists.txt.

set(ARCOLUX_WARNINGS -Wall -Wextra)
# GCC 12 at -O3 (the Release build) warns -Wrestrict inside std::string's own copying, where a
# literal is put before a string or assigned to one: a false positive of its flow analysis through
# libstdc++'s inlined code (GCC bugs 105329 and 105651), not an overlap in the calling code, and it
# falls wherever that code is inlined. Off there only: GCC 12's other levels, its other
# configurations and other compilers keep the warning.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND ARCOLUX_WARNINGS $<$<CONFIG:Release>:-Wno-restrict>)
endif()

# arcolux_library(<target> [QT] [MOC] [DEPS <targets>...] [FILES <patterns>...] [EXCLUDE <patterns>...])
# Builds every *.cpp of the calling folder (not its subfolders) into <target>. QT links the
# Qt widgets; MOC runs moc on the folder's Q_OBJECT classes (only where there are any). FILES
# narrows the glob to the given patterns (such as kinds*), EXCLUDE leaves out the files whose
# name (without extension) matches a regular expression: a folder that holds two floors.
function(arcolux_library target)
  cmake_parse_arguments(ARG "QT;MOC" "" "DEPS;FILES;EXCLUDE" ${ARGN})
  if(NOT ARG_FILES)
    set(ARG_FILES *)
  endif()
  set(sources)
  set(headers)
  foreach(pattern ${ARG_FILES})
    file(GLOB found_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${pattern}.cpp)
    file(GLOB found_headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${pattern}.h)
    list(APPEND sources ${found_sources})
    list(APPEND headers ${found_headers})
  endforeach()
  foreach(pattern ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "/${pattern}\\.cpp$")
    list(FILTER headers EXCLUDE REGEX "/${pattern}\\.h$")
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources} ${headers})
    target_compile_options(${target} PRIVATE ${ARCOLUX_WARNINGS})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    if(ARG_QT)
      target_link_libraries(${target} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)
    else()
      target_compile_options(${target} PRIVATE ${ARCOLUX_KERNEL_OPTIONS})
    endif()
    if(ARG_MOC)
      set_target_properties(${target} PROPERTIES AUTOMOC ON)
    endif()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    if(ARG_QT)
      target_link_libraries(${target} INTERFACE Qt6::Core Qt6::Gui Qt6::Widgets)
    endif()
  endif()
endfunction()

# The sanitized window tests of the main build (ARCOLUX_SANITIZED_WINDOW_TESTS, set by ./test): the
# toolkit's and the main window's test programs run under the address and undefined-behaviour
# sanitizers without a build of their own. Only the code that touches Qt objects, where a control
# used while it is destroyed or a leak would come in, is compiled a second time, instrumented: the
# toolkit, the workers' window side, the window library and the test support, each as a twin
# <target>_asan. The kernels are the build's own, uninstrumented (mixing both is what these
# sanitizers allow; the kernels' own tests run in the kernel programs).
#
# The instrumented code is compiled as the sanitizer build compiles the Qt code: -O0, asserts on
# (Qt's too), and at least the line tables that a report names files and lines with.
set(arcolux_sanitized_debug_info ${ARCOLUX_DEBUG_INFO})
if(arcolux_sanitized_debug_info STREQUAL "0")
  set(arcolux_sanitized_debug_info 1)
endif()

# arcolux_sanitized_code(<target>): compiles <target> instrumented (over the build's options) and,
# for a program, links it with the sanitizers' runtime at a fixed address (see ARCOLUX_SANITIZE in
# CMakeLists.txt for why).
function(arcolux_sanitized_code target)
  set(options ${ARCOLUX_SANITIZER_OPTIONS} -O0 -UNDEBUG -UQT_NO_DEBUG)
  if(NOT arcolux_sanitized_debug_info STREQUAL "")
    list(APPEND options -g${arcolux_sanitized_debug_info})
  endif()
  target_compile_options(${target} PRIVATE ${options})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_link_options(${target} PRIVATE -fsanitize=address,undefined -no-pie)
  endif()
  if(ARCOLUX_SANITIZED_WINDOW_TESTS AND ARCOLUX_SANITIZED_CLANG AND ARCOLUX_CLANGXX)
    # Compiled and linked by clang++ (cmake/sanitized_compiler.sh), through the build's own
    # launcher where it has one.
    set(launcher ${PROJECT_SOURCE_DIR}/cmake/sanitized_compiler.sh ${ARCOLUX_CLANGXX} ${CMAKE_CXX_COMPILER_LAUNCHER} --)
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${launcher}")
    if(type STREQUAL "EXECUTABLE")
      set_target_properties(${target} PROPERTIES CXX_LINKER_LAUNCHER "${launcher}")
    endif()
  endif()
endfunction()

# arcolux_sanitized_twin(<library>): <library>_asan, the same static library (sources, options,
# usage requirements, moc, batches) compiled by arcolux_sanitized_code, linking what <library>
# links with every library that has a twin replaced by its twin. A twin is made after its
# library is complete and after the twins of the libraries it links.
function(arcolux_sanitized_twin library)
  set(twin ${library}_asan)
  get_target_property(sources ${library} SOURCES)
  get_target_property(folder ${library} SOURCE_DIR)
  set(paths)
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder})
    list(APPEND paths ${source})
  endforeach()
  add_library(${twin} STATIC ${paths})
  foreach(property COMPILE_OPTIONS COMPILE_DEFINITIONS INCLUDE_DIRECTORIES LINK_LIBRARIES AUTOMOC UNITY_BUILD UNITY_BUILD_BATCH_SIZE
                   INTERFACE_COMPILE_OPTIONS INTERFACE_COMPILE_DEFINITIONS INTERFACE_INCLUDE_DIRECTORIES
                   INTERFACE_LINK_LIBRARIES INTERFACE_LINK_OPTIONS INTERFACE_SOURCES)
    get_target_property(value ${library} ${property})
    if(value STREQUAL "value-NOTFOUND")
      continue()
    endif()
    if(property MATCHES "LINK_LIBRARIES$")
      set(linked)
      foreach(item IN LISTS value)
        if(TARGET ${item}_asan)
          set(item ${item}_asan)
        elseif(item MATCHES "^\\$<LINK_ONLY:([^$<>]+)>$" AND TARGET ${CMAKE_MATCH_1}_asan)
          set(item "$<LINK_ONLY:${CMAKE_MATCH_1}_asan>")
        endif()
        list(APPEND linked ${item})
      endforeach()
      set(value ${linked})
    endif()
    set_property(TARGET ${twin} PROPERTY ${property} ${value})
  endforeach()
  arcolux_sanitized_code(${twin})
endfunction()
