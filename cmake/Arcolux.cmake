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
