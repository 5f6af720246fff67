# The browser build's libraries, under the same target names the desktop build finds through
# pkg-config and CMake packages, so the targets below them are the same for both builds.
#   SEAMS_WEB_PREFIX  the libraries scripts/install-web-deps.sh built with emscripten
#   header-only libraries come from the Debian packages installed for the desktop build: their
#   folders are linked one by one into build/web/include (all of /usr/include would bring the
#   host's C library along).
set(SEAMS_WEB_PREFIX "$ENV{HOME}/.cache/seams-web/prefix" CACHE PATH "Libraries built for the browser")
if(NOT EXISTS "${SEAMS_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "no browser libraries in ${SEAMS_WEB_PREFIX}: run scripts/install-web-deps.sh")
endif()

set(SEAMS_WEB_HEADERS "${CMAKE_BINARY_DIR}/include")
file(MAKE_DIRECTORY "${SEAMS_WEB_HEADERS}")
foreach(entry nlohmann glm CLI spdlog fmt tiny_gltf.h stb httplib.h)
  if(NOT EXISTS "${SEAMS_WEB_HEADERS}/${entry}")
    file(CREATE_LINK "/usr/include/${entry}" "${SEAMS_WEB_HEADERS}/${entry}" SYMBOLIC)
  endif()
endforeach()

function(seams_web_library name)
  cmake_parse_arguments(W "" "" "INCLUDES;LIBS;DEFINES;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED)
  if(W_INCLUDES)
    set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${W_INCLUDES}")
    set_target_properties(${name} PROPERTIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${W_INCLUDES}")
  endif()
  if(W_LIBS)
    set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${W_LIBS}")
  endif()
  if(W_DEFINES)
    set_target_properties(${name} PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${W_DEFINES}")
  endif()
  if(W_OPTIONS)
    set_target_properties(${name} PROPERTIES INTERFACE_COMPILE_OPTIONS "${W_OPTIONS}")
  endif()
endfunction()

set(P "${SEAMS_WEB_PREFIX}")
seams_web_library(Threads::Threads)
seams_web_library(glm::glm INCLUDES "${SEAMS_WEB_HEADERS}")
seams_web_library(nlohmann_json::nlohmann_json INCLUDES "${SEAMS_WEB_HEADERS}")
seams_web_library(CLI11::CLI11 INCLUDES "${SEAMS_WEB_HEADERS}")
seams_web_library(fmt::fmt INCLUDES "${SEAMS_WEB_HEADERS}" DEFINES FMT_HEADER_ONLY)
seams_web_library(spdlog::spdlog INCLUDES "${SEAMS_WEB_HEADERS}" DEFINES SPDLOG_HEADER_ONLY FMT_HEADER_ONLY
                  SPDLOG_NO_THREAD_ID SPDLOG_NO_TLS)
seams_web_library(SQLite::SQLite3 INCLUDES "${P}/include" LIBS "${P}/lib/libsqlite3.a")
seams_web_library(PkgConfig::SDL2 INCLUDES "${P}/include/SDL2" LIBS "${P}/lib/libSDL2.a")
# WebGL 2 through emscripten's GLES 3 headers; no loader.
seams_web_library(PkgConfig::EPOXY)
seams_web_library(PkgConfig::BULLET INCLUDES "${P}/include/bullet"
                  LIBS "${P}/lib/libBulletSoftBody.a;${P}/lib/libBulletDynamics.a;${P}/lib/libBulletCollision.a;${P}/lib/libLinearMath.a")
seams_web_library(PkgConfig::OPENAL LIBS "-lopenal")
seams_web_library(PkgConfig::SNDFILE INCLUDES "${P}/include" LIBS "${P}/lib/libsndfile.a")
# The HTTP library compiles (serve-config); the engine sends no requests through it in the browser.
seams_web_library(PkgConfig::HTTPLIB INCLUDES "${SEAMS_WEB_HEADERS}")
set(TINYGLTF_INCLUDE_DIR "${SEAMS_WEB_HEADERS}")

# emscripten 3.1.6's libc++ has only <experimental/coroutine>: cmake/web-compat puts it in std.
# clang 14 warns where GCC, which builds the desktop with these warnings, does not: of a defaulted
# assignment that is deleted anyway, of a routine that starts itself anew (coroutines do not
# recurse) and of an unused constant.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
set(SEAMS_WEB_WARNINGS -Wno-defaulted-function-deleted -Wno-infinite-recursion -Wno-unused-const-variable)
include_directories(SYSTEM "${CMAKE_SOURCE_DIR}/cmake/web-compat")
add_link_options(-fexceptions)

# The page: index.html (from src/platform/web/shell.html), the .js loader, the .wasm and the
# preloaded assets and settings, all in build/web.
set(SEAMS_WEB_OUT "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "Where the page is written")
# The fonts the game draws with come from Debian's font packages at their installed paths: the page
# carries them at the same paths, cut down to the characters the game shows (tools/web_package.py).
set(SEAMS_WEB_FONT_FILES "")
foreach(font truetype/dejavu/DejaVuSans.ttf truetype/font-awesome/fontawesome-webfont.ttf
             truetype/quicksand/Quicksand-Bold.ttf truetype/quicksand/Quicksand-Medium.ttf
             truetype/quicksand/Quicksand-Regular.ttf)
  set(path "/usr/share/fonts/${font}")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "${path} is missing: run scripts/install-deps.sh")
  endif()
  list(APPEND SEAMS_WEB_FONT_FILES "${path}")
endforeach()

function(seams_web_page target)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX ".html"
                        RUNTIME_OUTPUT_DIRECTORY "${SEAMS_WEB_OUT}")
  set(shell "${CMAKE_SOURCE_DIR}/src/platform/web/shell.html")
  # The assets in two packages (tools/web_package.py): index.data holds what the game needs up to
  # level 1 and comes before the game starts; rest.data (with its loader rest.js) holds the other
  # levels and is fetched once level 1 is on screen. Sounds are ADPCM there.
  set(pkg "${CMAKE_BINARY_DIR}/package")
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
  file(GLOB_RECURSE code CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/*.cpp" "${CMAKE_SOURCE_DIR}/src/*.h")
  add_custom_command(OUTPUT "${pkg}/stamp"
    COMMAND python3 "${CMAKE_SOURCE_DIR}/tools/web_package.py" "${CMAKE_SOURCE_DIR}/assets" "${pkg}"
            ${SEAMS_WEB_FONT_FILES}
    COMMAND "${CMAKE_COMMAND}" -E touch "${pkg}/stamp"
    DEPENDS ${assets} ${code} ${SEAMS_WEB_FONT_FILES} "${CMAKE_SOURCE_DIR}/tools/web_package.py" VERBATIM)
  set(fonts "")
  foreach(path ${SEAMS_WEB_FONT_FILES})
    list(APPEND fonts "SHELL:--preload-file ${pkg}/fonts${path}@${path}")
  endforeach()
  add_custom_command(OUTPUT "${SEAMS_WEB_OUT}/rest.data" "${SEAMS_WEB_OUT}/rest.js"
    COMMAND python3 "${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py" rest.data --preload "${pkg}/rest@/assets"
            --js-output=rest.js
    WORKING_DIRECTORY "${SEAMS_WEB_OUT}" DEPENDS "${pkg}/stamp" VERBATIM)
  add_custom_target(${target}_web_package DEPENDS "${pkg}/stamp" "${SEAMS_WEB_OUT}/rest.data")
  add_dependencies(${target} ${target}_web_package)
  target_link_options(${target} PRIVATE
    "SHELL:--shell-file ${shell}"
    "SHELL:--preload-file ${pkg}/start@/assets"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/config@/config"
    ${fonts}
    -lidbfs.js -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFULL_ES3=1
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=2097152 -sFORCE_FILESYSTEM=1
    -sEXIT_RUNTIME=0 -sMINIFY_HTML=0
    # Remote configuration and the event export go through the page's fetch
    # (src/platform/services/http_client.cpp), straight to the network: no IndexedDB cache of it.
    -sFETCH=1 -sFETCH_SUPPORT_INDEXEDDB=0
    # The frame loop waits for the page's animation frames (src/platform/core/frame_loop.cpp),
    # with the stack unwound and rewound around the wait. Only the functions on the stack at the
    # wait are instrumented: main, the game's run and the loop (plain calls all, noexcept), the
    # wait being outside any call a frame makes. Instrumenting every function that could reach an
    # indirect call, asyncify's default, made the program 60% larger and every call slower. The
    # optimiser inlines run and the loop into main (each has one caller), so the build warns that
    # it found no function of those names; the names are for a build where it does not.
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
    "-sASYNCIFY_IMPORTS=['seams_next_animation_frame']"
    "-sASYNCIFY_ONLY=['main','seams::run*','engine::runFrameLoop*']"
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/src/platform/core/frame_loop.js"
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/src/platform/storage/browser_store.js"
    "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS']")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${shell}" "${pkg}/stamp"
                                                           "${CMAKE_SOURCE_DIR}/src/platform/core/frame_loop.js"
                                                           "${CMAKE_SOURCE_DIR}/src/platform/storage/browser_store.js")
endfunction()
