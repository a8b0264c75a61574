/*
 * Splits an actor's state at its semicolons and joins it again. Only the first two pieces are
 * kept, so "red;bun;x" reads without error and is written back as "red;bun".
 */
#include "VemraSDK/Character/ActorState.h"

#include "Core/Tools/VemraLogger.h"
#include "Platform/Base/Errors.h"
#include "Platform/Base/Strings.h"

namespace Fablekit {

ActorState::ActorState(const std::string& text) {
    VemraLogger::Log(Format("<color=green>{0}</color>", text));
    const std::vector<std::string> pieces = Strings::Split(text, ';');
    if (pieces.size() < 2)
        throw FormatError("An actor's state needs an outfit and a head: " + text);
    Cloth = pieces[0];
    Head = pieces[1];
}

std::string ActorState::ToString() const { return Format("{0};{1}", Cloth, Head); }

} // namespace Fablekit
