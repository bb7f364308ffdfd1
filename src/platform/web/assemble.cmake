# Puts vistrelle.js together: the module's loader inside the API wrapper, with the list of
# the fonts; copies vistrelle.wasm beside it. For pages opened from file://, where a page
# may load scripts but not fetch files, every binary file X also gets X.js, a script that
# hands its bytes over as base64.
file(READ ${API_JS} api)
file(READ ${MODULE_JS} module)
file(GLOB fonts RELATIVE ${OUT}/fonts ${OUT}/fonts/*.ttf)
list(SORT fonts)
set(font_list "")
foreach(f ${fonts})
  string(APPEND font_list "\"${f}\", ")
endforeach()
string(REPLACE "/* MODULE */" "${module}" api "${api}")
string(REPLACE "/* FONTS */" "${font_list}" api "${api}")
file(WRITE ${OUT}/vistrelle.js "${api}")
file(COPY_FILE ${MODULE_WASM} ${OUT}/vistrelle.wasm)

function(script_copy path name)
  execute_process(COMMAND base64 -w0 ${path} OUTPUT_VARIABLE b64 RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "base64 of ${path} failed")
  endif()
  file(WRITE ${path}.js "(self.VistrelleFiles = self.VistrelleFiles || {})[\"${name}\"] = \"${b64}\";\n")
endfunction()
script_copy(${OUT}/vistrelle.wasm vistrelle.wasm)
foreach(f ${fonts})
  script_copy(${OUT}/fonts/${f} fonts/${f})
endforeach()
