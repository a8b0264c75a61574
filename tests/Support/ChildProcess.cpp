#include "Support/ChildProcess.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <utility>

namespace Fablekit {

std::string BuildFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path(); }

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments) {
    std::string path = program.starts_with('/') ? program : BuildFolder() + "/bin/" + program;
    std::vector<char*> words{path.data()};
    for (std::string& argument : arguments)
        words.push_back(argument.data());
    words.push_back(nullptr);

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error("Cannot make a connection to " + path);
    _socket = ends[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO})
        posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    const int error = posix_spawn(&_id, path.c_str(), &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (error != 0)
        throw std::runtime_error("Cannot start " + path);
}

ChildProcess::~ChildProcess() {
    if (_id != 0) {
        kill(_id, SIGKILL);
        Finish();
    }
    close(_socket);
}

void ChildProcess::WriteLine(const std::string& line) {
    send(_socket, (line + '\n').data(), line.size() + 1, MSG_NOSIGNAL);
}

std::string ChildProcess::ReadLine() {
    std::string line;
    for (char byte; read(_socket, &byte, 1) == 1; line += byte)
        if (byte == '\n')
            return line;
    throw std::runtime_error("The program has ended");
}

int ChildProcess::Finish() {
    if (_id == 0)
        throw std::logic_error("The program was finished before");
    shutdown(_socket, SHUT_WR);
    int status = 0;
    waitpid(std::exchange(_id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace Fablekit
