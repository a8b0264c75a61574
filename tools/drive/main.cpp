// The whole app, offscreen on virtual time: one command a line in, one JSON line out.

#include "App/Launch.h"
#include "Platform/Base/Random.h"
#include "Platform/Base/Strings.h"
#include "drive/Commands.h"

#include <iostream>

using namespace Fablekit;

namespace {

int Drive(const LaunchOptions& options) {
    // Seeded before the driver and the app exist, so random draws during the start follow the seed
    // too.
    if (options.Seed)
        Random::Seed(*options.Seed);
    Driver driver(options.Runtime);
    StartApp(options);
    // Reading comes last in the condition, so no further line is taken after "quit" or once the
    // app is quitting. "quit" itself is still answered first; blank lines get no reply.
    for (std::string line; line != "quit" && !Application::IsQuitting() && std::getline(std::cin, line);) {
        line = Strings::Trim(line);
        if (line.empty())
            continue;
        JsonNode reply;
        try {
            // A failed command becomes an error reply and the session goes on.
            reply = Execute(driver, line);
        } catch (const std::exception& error) {
            reply = JsonObject({{"ok", false}, {"error", error.what()}});
        }
        std::cout << reply.ToString() << std::endl;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return RunProgram({.Name = "fablekit-drive", .TakesSeed = true, .MoreHelp = CommandsHelp}, argc, argv, Drive);
}
