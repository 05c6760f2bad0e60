# Runs the font converter on bad input and checks that each run fails with a message naming the
# cause, and on a small BDF font that it converts exactly. Error cases: expected exit (0 or 1) |
# expected text | arguments.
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
  "1|usage: orvane-fontconv|"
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

# A 4 x 4 BDF font of two letters becomes a monospaced font with exactly those rows.
set(bdf ${CMAKE_CURRENT_BINARY_DIR}/fontconv_tiny.bdf)
file(WRITE ${bdf} "STARTFONT 2.1
FONT -orvane-tiny-medium-r-normal--4-40-75-75-c-40-iso10646-1
SIZE 4 75 75
FONTBOUNDINGBOX 4 4 0 0
STARTPROPERTIES 4
FONT_ASCENT 4
FONT_DESCENT 0
CHARSET_REGISTRY \"ISO10646\"
CHARSET_ENCODING \"1\"
ENDPROPERTIES
CHARS 2
STARTCHAR A
ENCODING 65
SWIDTH 1000 0
DWIDTH 4 0
BBX 4 4 0 0
BITMAP
60
90
F0
90
ENDCHAR
STARTCHAR B
ENCODING 66
SWIDTH 1000 0
DWIDTH 4 0
BBX 3 4 0 0
BITMAP
E0
E0
A0
E0
ENDCHAR
ENDFONT
")
set(out ${CMAKE_CURRENT_BINARY_DIR}/fontconv_tiny.cpp)
execute_process(COMMAND ${CONV} --type mono --font ${bdf} --cell 4 --direct 65-66 --record GUI_FontTiny
                        --record GUI_FontTiny2:ydist=6 --out ${out} RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE e)
if(NOT rc EQUAL 0)
  message("FAIL: the BDF font did not convert: ${o}${e}")
  set(failed 1)
else()
  file(READ ${out} text)
  foreach(want
      "0x60,  // _XX_\n  0x90,  // X__X\n  0xF0,  // XXXX\n  0x90,  // X__X\n"
      "0xE0,  // XXX_\n  0xE0,  // XXX_\n  0xA0,  // X_X_\n  0xE0,  // XXX_\n"
      "_acFontTiny, _acFontTiny, NULL, 65, 66, 4, 4, 1}"
      "GUI_FontTiny = {\n  GUI_FONTTYPE_MONO, 4, 4, 1, 1,"
      "GUI_FontTiny2 = {\n  GUI_FONTTYPE_MONO, 4, 6, 1, 1,")
    string(FIND "${text}" "${want}" at)
    if(at EQUAL -1)
      message("FAIL: the converted BDF font lacks\n${want}\n--- it reads:\n${text}")
      set(failed 1)
    endif()
  endforeach()
endif()

# A font named relative to the working directory is recorded relative to the output's folder;
# the output ends with its summary, which the converter also prints.
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/fontconv_rel/src)
file(COPY ${bdf} DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/fontconv_rel/fonts)
execute_process(COMMAND ${CONV} --type mono --font fonts/fontconv_tiny.bdf --cell 4 --direct 65-66
                        --record GUI_FontTiny --out src/tiny.c
                WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/fontconv_rel
                RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE e)
file(READ ${CMAKE_CURRENT_BINARY_DIR}/fontconv_rel/src/tiny.c text)
foreach(want "// Font file: ../fonts/fontconv_tiny.bdf\n" "#include \"tiny.h\"\n"
             "\n// 2 glyphs, 8 bytes of glyph bitmaps\n$")
  if(NOT rc EQUAL 0 OR NOT text MATCHES "${want}")
    message("FAIL: the output of a relative font path lacks '${want}' (exit ${rc}: ${o}${e}):\n${text}")
    set(failed 1)
  endif()
endforeach()
if(NOT o MATCHES "src/tiny.c: 2 glyphs, 8 bytes of glyph bitmaps, header src/tiny.h")
  message("FAIL: the converter's summary reads: ${o}")
  set(failed 1)
endif()

if(failed)
  message(FATAL_ERROR "some converter cases failed")
endif()
list(LENGTH cases n)
message("all ${n} error cases and the BDF conversion behave")
