# Socket frames encoded by protoc itself, so that tests can hold our own encoder and decoder against them.
#
# Run as a script: cmake -DPROTOC=... -DPROTO_ROOT=... -DWORK=... -DOUTPUT=... -DVECTORS="a.txtpb|b.txtpb" -P this
#
# Each vector is a message in protobuf's text format, headed by comment lines that say how to frame it:
#   # message: new_wrs_packet.signup net/proto/new_wrs_packet.proto
#   # envelope: NewPBPacket net/proto/NewPBPacket.proto
#   # opcode: 8001
#   # source: 3                      (may be left out)
# The message is encoded, put into the envelope as its payload, and the envelope behind its 4-byte big-endian length.
# The header gets one byte string per vector, named after the file.

function(encode type proto input output)
  execute_process(COMMAND ${PROTOC} -I${PROTO_ROOT} --encode=${type} ${proto} INPUT_FILE ${input} OUTPUT_FILE ${output}
                  RESULT_VARIABLE failed ERROR_VARIABLE reason)
  if(failed)
    message(FATAL_ERROR "protoc could not encode ${input} as ${type}: ${reason}")
  endif()
endfunction()

function(header_field text key out)
  if(NOT text MATCHES "# ${key}: ([^\n]+)")
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  string(STRIP "${CMAKE_MATCH_1}" value)
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY ${WORK})
set(constants "")
string(REPLACE "|" ";" VECTORS "${VECTORS}")
foreach(vector ${VECTORS})
  get_filename_component(name ${vector} NAME_WE)
  file(READ ${vector} text)
  header_field("${text}" message message)
  header_field("${text}" envelope envelope)
  header_field("${text}" opcode opcode)
  header_field("${text}" source source)
  if(NOT message OR NOT envelope OR NOT opcode)
    message(FATAL_ERROR "${vector} needs the lines '# message:', '# envelope:' and '# opcode:'")
  endif()
  separate_arguments(message)
  separate_arguments(envelope)
  list(GET message 0 messageType)
  list(GET message 1 messageProto)
  list(GET envelope 0 envelopeType)
  list(GET envelope 1 envelopeProto)

  encode(${messageType} ${messageProto} ${vector} ${WORK}/${name}.payload)
  file(READ ${WORK}/${name}.payload payload HEX)
  string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${payload}")
  set(outer "Opcode: ${opcode}\nData: \"${escaped}\"\n")
  if(source)
    string(APPEND outer "source: ${source}\n")
  endif()
  file(WRITE ${WORK}/${name}.envelope.txt "${outer}")
  encode(${envelopeType} ${envelopeProto} ${WORK}/${name}.envelope.txt ${WORK}/${name}.envelope)
  file(READ ${WORK}/${name}.envelope frame HEX)

  string(LENGTH "${frame}" digits)
  math(EXPR length "${digits} / 2" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${length}" 2 -1 length)
  string(LENGTH "${length}" lengthDigits)
  math(EXPR padding "8 - ${lengthDigits}")
  string(REPEAT "0" ${padding} zeros)
  string(TOLOWER "${zeros}${length}${frame}" frame)
  string(APPEND constants "inline const std::string ${name} = fromHex(\"${frame}\");\n")
endforeach()

set(content "// Made by the build: socket frames that protoc encoded.\n#pragma once\n\n#include <string>\n")
string(APPEND content "#include <string_view>\n\nnamespace protocVectors {\n\n")
string(APPEND content "inline std::string fromHex(std::string_view digits) {\n  std::string bytes;\n")
string(APPEND content "  for (std::size_t i = 0; i + 1 < digits.size(); i += 2)\n")
string(APPEND content "    bytes += static_cast<char>(std::stoi(std::string(digits.substr(i, 2)), nullptr, 16));\n")
string(APPEND content "  return bytes;\n}\n\n${constants}\n}  // namespace protocVectors\n")
file(WRITE ${OUTPUT}.new "${content}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
