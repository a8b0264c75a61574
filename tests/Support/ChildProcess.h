#pragma once

#include <string>
#include <vector>

namespace Fablekit {

/// The build that these tests belong to.
std::string BuildFolder();

/// One of the built programs, spoken to a line at a time. It is killed if it outlives this.
class ChildProcess {
public:
    ChildProcess(const std::string& program, std::vector<std::string> arguments);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    void WriteLine(const std::string& line);
    /// Throws when the program has ended.
    std::string ReadLine();
    /// Ends its input and waits. Answers the exit status.
    int Finish();

private:
    int _id = 0;
    int _socket = -1;
};

} // namespace Fablekit
