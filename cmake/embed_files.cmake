# Writes a C++ source holding the given files as byte arrays, in the given order.
# Called at build time: cmake -DOUTPUT=... -DINPUT_DIR=... -DFILES=a.png;b.png -DMIME_TYPES=image/png;... -P embed_files.cmake

list(LENGTH FILES count)
set(arrays "")
set(rows "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  list(GET FILES ${i} name)
  list(GET MIME_TYPES ${i} mime)
  file(READ "${INPUT_DIR}/${name}" hex HEX)
  file(SIZE "${INPUT_DIR}/${name}" size)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
  string(APPEND arrays "static const unsigned char file_${i}[] = {\n${bytes}\n};\n\n")
  string(APPEND rows "    {\"${name}\", file_${i}, ${size}, \"${mime}\"},\n")
endforeach()

file(WRITE "${OUTPUT}.tmp"
"// Generated at build time from the files in resources/; do not edit.\n"
"#include \"embedded_files.h\"\n\n"
"namespace {\n\n${arrays}}\n\n"
"const embedded_file embedded_files[] = {\n${rows}};\n\n"
"const std::size_t embedded_file_count = ${count};\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
