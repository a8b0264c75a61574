/*
 * Wraps the file system, with POSIX calls for writing and std::filesystem for most of the rest.
 * Write, Append and Create meet in Put, which clears the path and then writes every byte or
 * throws. Write goes on to rename its finished draft over the target through Move. The tests for
 * existence swallow errors and answer false, and DecodeText works on bytes alone.
 */
#include "Platform/Storage/Files.h"

#include "Platform/Base/Log.h"

#include <QStringDecoder>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace Fablekit::Files {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

/// What stands at one of the app's names and is not a file of its own is moved out of the way: a link is removed, so
/// that nothing is written through it to a file elsewhere, and a folder is set aside, so that the file can be written.
void ClearTheWay(const std::string& path) {
    std::error_code error;
    // Describes a link itself and not its target. A path with nothing there matches neither
    // branch, and is left to the open or rename that follows.
    const fs::file_status status = fs::symlink_status(path, error);
    if (fs::is_symlink(status))
        fs::remove(path);
    else if (fs::is_directory(status))
        Log::Warning("A folder stood where the file " + path + " belongs, and was set aside as " + SetAside(path));
}

void Put(const std::string& path, std::string_view bytes, int mode) {
    ClearTheWay(path);
    // `mode` is an open flag, O_TRUNC or O_APPEND, while 0644 gives the permissions of a new file.
    // O_NOFOLLOW makes the call fail on a link that appears after the way was cleared.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | mode, 0644);
    if (file < 0)
        Fail(errno, "Cannot write " + path);
    for (size_t written = 0; written < bytes.size();) {
        // A write may take only part of the bytes: if it takes 4 of 10, the next call starts at
        // byte 4 with 6 to go. One interrupted by a signal is simply repeated.
        const ssize_t count = ::write(file, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            // Kept before closing, because close may overwrite errno.
            const int error = errno;
            ::close(file);
            Fail(error, "Cannot write " + path);
        }
        written += static_cast<size_t>(count);
    }
    // Some file systems report a failed write only on closing, so this result counts as well.
    if (::close(file) != 0)
        Fail(errno, "Cannot write " + path);
}

} // namespace

std::string Combine(const std::string& folder, const std::string& name) { return fs::path(folder) / name; }
std::string FolderOf(const std::string& path) { return fs::path(path).parent_path(); }

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool FileStandsAt(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(fs::symlink_status(path, ignored));
}

bool FolderExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

uint64_t Size(const std::string& path) { return fs::file_size(path); }

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> names;
    if (FolderExists(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename());
    return names;
}

std::string Read(const std::string& path) {
    std::string bytes(Size(path), '\0');
    // A file that has shrunk since its size was taken ends the read early, which throws instead of
    // answering a tail of zeros.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        Fail(errno, "Cannot read " + path);
    return bytes;
}

void Write(const std::string& path, std::string_view bytes) {
    // The draft stands beside the target, so both are on one file system and the rename can
    // replace the target in one step. O_TRUNC drops what an interrupted write may have left in the
    // draft.
    const std::string draft = path + ".part";
    Put(draft, bytes, O_TRUNC);
    Move(draft, path);
}

void Append(const std::string& path, std::string_view bytes) { Put(path, bytes, O_APPEND); }
void Create(const std::string& path) { Put(path, "", O_TRUNC); }

void Move(const std::string& from, const std::string& to) {
    // A rename replaces a file, but cannot put a file over a folder.
    ClearTheWay(to);
    fs::rename(from, to);
}

void Delete(const std::string& path) { fs::remove(path); }
void CreateFolder(const std::string& path) { fs::create_directories(path); }

std::string SetAside(const std::string& path) {
    for (int number = 1;; ++number) {
        const std::string aside = path + ".unreadable-" + std::to_string(number);
        std::error_code error;
        // A link counts as taken even if it leads nowhere. The test matters because the rename
        // would silently replace a file of that name: with 1 taken, 2 is tried next.
        if (fs::exists(fs::symlink_status(aside, error)))
            continue;
        fs::rename(path, aside);
        return aside;
    }
}

std::string DecodeText(std::string_view bytes) {
    const QByteArrayView view(bytes.data(), std::ssize(bytes));
    const auto encoding = QStringConverter::encodingForData(view);
    // Without a mark the bytes are passed on unchanged, not checked for being valid UTF-8.
    if (!encoding)
        return std::string(bytes);
    return QString(QStringDecoder(*encoding).decode(view)).toStdString();
}

std::string DecodeText(std::string&& bytes) {
    constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
    // Erasing the mark in place keeps the same buffer, so even a large text is not copied to a new
    // one.
    if (bytes.starts_with(Utf8Mark))
        return std::move(bytes.erase(0, Utf8Mark.size()));
    if (!QStringConverter::encodingForData(QByteArrayView(bytes.data(), std::ssize(bytes))))
        return std::move(bytes);
    // Only texts marked as UTF-16 or UTF-32 get this far, and they need a real conversion.
    return DecodeText(std::string_view(bytes));
}

} // namespace Fablekit::Files
