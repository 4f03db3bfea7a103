# The libraries of the phone's build, built from their sources at the versions the Gradle
# project pins and unpacks into FR_THIRD_PARTY (it checks each archive's SHA-256 first).
# SDL and its three companions are shared libraries, built and packaged with the game and
# loaded by the activity; pugixml is linked into the game.
enable_language(C)
# Every library of the package loads on phones with 16 KB pages (Android 15 and later):
# each segment aligned to 16 KB. NDK r28 does so by default; the flag keeps it so whatever
# the NDK, for the libraries' own builds as for the game.
add_link_options(LINKER:-z,max-page-size=16384)
# The libraries' options are set as plain variables before each is added.
set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)
if(NOT FR_THIRD_PARTY)
  message(FATAL_ERROR "FR_THIRD_PARTY names the folder of the unpacked library sources; the Gradle project sets it")
endif()
set(BUILD_SHARED_LIBS ON)
set(SDL_SHARED ON)
set(SDL_STATIC OFF)
set(SDL_TEST OFF)
add_subdirectory(${FR_THIRD_PARTY}/SDL2-2.26.5 third-party/SDL2)
foreach(lib SDL2IMAGE SDL2TTF SDL2MIXER)
  set(${lib}_VENDORED ON)
  set(${lib}_SAMPLES OFF)
  set(${lib}_INSTALL OFF)
endforeach()
foreach(format AVIF BMP GIF JPG JXL LBM PCX PNM QOI TGA TIF WEBP XCF XPM XV)
  set(SDL2IMAGE_${format} OFF)
endforeach()
set(SDL2IMAGE_PNG ON)
set(SDL2IMAGE_SVG ON)
add_subdirectory(${FR_THIRD_PARTY}/SDL2_image-2.6.3 third-party/SDL2_image)
add_subdirectory(${FR_THIRD_PARTY}/SDL2_ttf-2.20.2 third-party/SDL2_ttf)
foreach(codec CMD FLAC GME MOD MIDI MP3 OPUS WAVPACK)
  set(SDL2MIXER_${codec} OFF)
endforeach()
set(SDL2MIXER_WAVE ON)
set(SDL2MIXER_VORBIS STB)
add_subdirectory(${FR_THIRD_PARTY}/SDL2_mixer-2.6.3 third-party/SDL2_mixer)
set(BUILD_SHARED_LIBS OFF)
add_subdirectory(${FR_THIRD_PARTY}/pugixml-1.13 third-party/pugixml EXCLUDE_FROM_ALL)
set(JSON_BuildTests OFF)
set(JSON_Install OFF)
add_subdirectory(${FR_THIRD_PARTY}/json third-party/json EXCLUDE_FROM_ALL)
# libunibreak has no CMake project of its own: its line breaking, linked into the game.
set(unibreak_src ${FR_THIRD_PARTY}/libunibreak-1.1/src)
add_library(unibreak STATIC ${unibreak_src}/linebreak.c ${unibreak_src}/linebreakdata.c ${unibreak_src}/linebreakdef.c)
target_include_directories(unibreak PUBLIC ${unibreak_src})

# Each library's target by the first of its names that it defines.
add_library(fr_libraries INTERFACE)
foreach(names "SDL2::SDL2;SDL2" "SDL2_image::SDL2_image;SDL2_image" "SDL2_ttf::SDL2_ttf;SDL2_ttf"
              "SDL2_mixer::SDL2_mixer;SDL2_mixer" "pugixml::pugixml;pugixml::static;pugixml-static"
              "nlohmann_json::nlohmann_json;nlohmann_json" "unibreak")
  set(found)
  foreach(name ${names})
    if(NOT found AND TARGET ${name})
      set(found ${name})
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "no library target among ${names}")
  endif()
  target_link_libraries(fr_libraries INTERFACE ${found})
endforeach()
