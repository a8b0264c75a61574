#pragma once

#include "server/Messages.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Fablekit::Server {

/// The game API and the content files, apart from how requests arrive. Any thread may call it.
class Game {
public:
    /// Seconds since 1970, UTC.
    using TimeSource = std::function<int64_t()>;

    /// Keeps "settings.json" and the database in the data folder. Throws when it or the content cannot be read.
    Game(const std::string& contentFolder, const std::string& dataFolder, TimeSource now);
    ~Game();

    Reply Answer(const Request& request);

    /// Serves, and takes its prices from, another folder of packed content.
    void UseContent(const std::string& folder);
    /// Replaces the settings that the JSON object names, for this run.
    void ChangeSettings(const std::string& json);
    /// A device's stored player as a JSON text; "null" when it has no account.
    std::string ReadPlayer(const std::string& device);
    /// Replaces the members that the JSON object names. A device without an account first consents and gets one.
    void ChangePlayer(const std::string& device, const std::string& json);

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Fablekit::Server
