# Runs the font converter on bad input and checks that each run fails with a message naming the
# cause; --help succeeds. Each case: expected exit (0 or 1) | expected text | arguments.
set(font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
if(NOT EXISTS ${font})
  message("SKIPPED: ${font} is missing (fonts-dejavu-core)")
  return()
endif()
set(prop "--type prop --font ${font} --ysize 16 --out ${CMAKE_CURRENT_BINARY_DIR}/fontconv_errors.cpp")
set(cases
  "1|font file '/nonexistent/x.ttf' not found|--type prop --font /nonexistent/x.ttf --record X:ranges=32-126 --out x.cpp"
  "1|size 30 does not fit: the ink needs|${prop} --size 30 --record X:ranges=32-126"
  "1|does not fit: 10 columns wide, at most 5 allowed|${prop} --size 12 --width 2-5 --record X:ranges=32-126"
  "1|empty range '90-80'|${prop} --size 12 --record X:ranges=90-80"
  "1|is an outline font: give --size|${prop} --record X:ranges=32-126"
  "1|the font has no glyph for code 0x3041|${prop} --size 12 --record X:ranges=0x3041-0x3042"
  "1|unknown option '--colour'|${prop} --colour"
  "1|usage: orvane_fontconv|"
  "0|Converts a font that FreeType reads|--help")
set(failed 0)
foreach(case IN LISTS cases)
  string(FIND "${case}" "|" bar1)
  string(SUBSTRING "${case}" 0 ${bar1} expect_rc)
  math(EXPR from "${bar1} + 1")
  string(SUBSTRING "${case}" ${from} -1 rest)
  string(FIND "${rest}" "|" bar2)
  string(SUBSTRING "${rest}" 0 ${bar2} text)
  math(EXPR from "${bar2} + 1")
  string(SUBSTRING "${rest}" ${from} -1 args)
  separate_arguments(args UNIX_COMMAND "${args}")
  execute_process(COMMAND ${CONV} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(FIND "${out}${err}" "${text}" at)
  if(at EQUAL -1 OR NOT rc EQUAL expect_rc)
    message("FAIL: expected exit ${expect_rc} and '${text}', got exit ${rc}:\n${out}${err}")
    set(failed 1)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "some converter cases failed")
endif()
list(LENGTH cases n)
message("all ${n} converter cases behave")
