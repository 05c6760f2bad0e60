# One version everywhere: the README and the CHANGELOG name the version that CMake takes from
# GUI_VERSION for the package and the tools, the README also in GUI_GetVersionString's spelling.
# -DROOT=source tree -DVERSION=major.minor.patch
string(REPLACE "." ";" parts ${VERSION})
list(GET parts 0 major)
list(GET parts 1 minor)
list(GET parts 2 patch)
math(EXPR minor2 "${minor} + 100")   # two digits
string(SUBSTRING ${minor2} 1 2 minor2)
set(short "${major}.${minor2}")
if(patch GREATER 0)   # the sub-version as a letter, 1 = a
  math(EXPR at "${patch} - 1")
  string(SUBSTRING "abcdefghijklmnopqrstuvwxyz" ${at} 1 letter)
  string(APPEND short ${letter})
endif()
file(READ ${ROOT}/README.md readme)
file(READ ${ROOT}/CHANGELOG.md changelog)
foreach(check "readme|Orvane ${VERSION} " "readme|\"${short}\"" "changelog|\n## ${VERSION}\n")
  string(REPLACE "|" ";" check "${check}")
  list(GET check 0 file)
  list(GET check 1 text)
  string(FIND "${${file}}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${file} does not name version ${VERSION} as \"${text}\"")
  endif()
endforeach()
message(STATUS "README and CHANGELOG name ${VERSION} (\"${short}\")")
