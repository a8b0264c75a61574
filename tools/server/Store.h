#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace Fablekit::Server {

/// The database: for each device, the consent it gave and its player as a JSON text. For one thread at a time.
class Store {
public:
    explicit Store(const std::string& path);

    /// Keeps all that `work` changes, or nothing when it throws.
    void Transact(const std::function<void()>& work);

    std::optional<int> FindConsent(const std::string& device);
    void SaveConsent(const std::string& device, int version);
    std::optional<std::string> FindPlayer(const std::string& device);
    void SavePlayer(const std::string& device, const std::string& state);
    void Forget(const std::string& device);

private:
    /// The first value of the first row, if the statement gives one.
    std::optional<std::string> Run(const char* sql, std::initializer_list<std::string> parameters = {});
    [[noreturn]] void Fail() const;

    std::string _path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

} // namespace Fablekit::Server
