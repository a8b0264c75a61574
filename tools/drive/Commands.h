#pragma once

#include "Platform/Base/JsonNode.h"
#include "Platform/Runtime/Driver.h"

namespace Fablekit {

constexpr const char* CommandsHelp = R"(
Commands, one a line on standard input; positions are window pixels from the top left:
  wait SECONDS         run frames
  screen               list the visible texts and the controls within reach
  tap X Y | tap NAME   NAME is a control's name or text
  press X Y, release X Y, drag X1 Y1 X2 Y2, type TEXT
  pause, resume        the app leaves and returns
  lag SECONDS          from now on every reply takes this long
  shot FILE            write a PNG of the window
  # REMARK
  quit
)";

/// Carries out one such line and gives its reply. Throws when it cannot.
JsonNode Execute(Driver& driver, const std::string& line);

} // namespace Fablekit
