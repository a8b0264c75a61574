// A game server and content server for one machine.

#include "server/Game.h"
#include "server/Listener.h"

#include <charconv>
#include <csignal>
#include <ctime>
#include <iostream>
#include <optional>
#include <vector>

using namespace Fablekit::Server;

namespace {

constexpr const char* Usage = R"(Usage: fablekit-server --content DIR --data DIR [--port N]

  --content DIR  what fablekit-pack wrote; it is served under /content/ and gives the prices
  --data DIR     where the players and settings.json are kept
  --port N       the port on 127.0.0.1; 0, the default, picks a free one
)";

struct Options {
    std::string Content;
    std::string Data;
    uint16_t Port = 0;
};

// Takes the whole text or throws: "65536" is out of range, "80a" leaves a letter over, and "-1"
// fails because an unsigned number takes no sign.
uint16_t ReadPort(const std::string& text) {
    uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("--port takes a number from 0 to 65535");
    return port;
}

/// Absent when help was asked for.
std::optional<Options> Parse(const std::vector<std::string>& words) {
    Options options;
    for (auto word = words.begin(); word != words.end(); ++word) {
        const std::string& option = *word;
        // Looked for only where an option may stand: in "--content --help" the second word is
        // taken as the directory.
        if (option == "--help")
            return std::nullopt;
        if (option != "--content" && option != "--data" && option != "--port")
            throw std::invalid_argument("unknown option " + option + " (see --help)");
        // Steps on to the value, so the loop's own increment then reaches the next option. When an
        // option is repeated, the last value wins.
        if (++word == words.end())
            throw std::invalid_argument(option + " needs a value");
        if (option == "--port")
            options.Port = ReadPort(*word);
        else
            (option == "--content" ? options.Content : options.Data) = *word;
    }
    if (options.Content.empty() || options.Data.empty())
        throw std::invalid_argument("--content and --data are needed (see --help)");
    return options;
}

void Serve(const Options& options) {
    // Blocked before any thread starts, so that only the wait below hears them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads started later inherit this mask, so it has to come before the game and the listener.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Declared before the listener, whose handler refers to it, and therefore destroyed after it.
    Game game(options.Content, options.Data, [] { return std::time(nullptr); });
    const Listener listener(options.Port, [&](const Request& request) {
        const Reply reply = game.Answer(request);
        // Joined into one string first, so that each failure is written in a single piece.
        if (reply.Code != 200)
            std::cerr << request.Method + " " + request.Path + ": " + reply.Body + "\n";
        return reply;
    });
    // With port 0 this line is where the chosen port can be read, so it is flushed at once.
    std::cout << "listening on " << listener.Url() << std::endl;
    int received = 0;
    // Blocks until one of the two signals arrives. Returning then destroys the listener and the
    // game in the normal way, and the program ends with 0.
    sigwait(&stopSignals, &received);
}

} // namespace

// The handler covers the whole body, so wrong options, bad settings and a database that cannot be
// opened all end as one message and exit code 1.
int main(int argc, char** argv) try {
    if (const auto options = Parse({argv + 1, argv + argc}))
        Serve(*options);
    else
        std::cout << Usage;
    return 0;
} catch (const std::exception& error) {
    std::cerr << "fablekit-server: " << error.what() << '\n';
    return 1;
}
