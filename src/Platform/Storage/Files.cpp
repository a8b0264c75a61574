#include "Platform/Storage/Files.h"

#include <QStringDecoder>

#include <filesystem>
#include <fstream>

namespace Fablekit::Files {
namespace {

namespace fs = std::filesystem;

void Put(const std::string& path, std::string_view bytes, std::ios::openmode mode) {
    std::ofstream file(path, std::ios::binary | mode);
    file.write(bytes.data(), std::ssize(bytes));
    file.close();
    if (!file)
        throw std::system_error(errno, std::generic_category(), "Cannot write " + path);
}

} // namespace

std::string Combine(const std::string& folder, const std::string& name) { return fs::path(folder) / name; }
std::string FolderOf(const std::string& path) { return fs::path(path).parent_path(); }

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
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
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::system_error(errno, std::generic_category(), "Cannot read " + path);
    return bytes;
}

void Write(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".part";
    Put(draft, bytes, std::ios::trunc);
    Move(draft, path);
}

void Append(const std::string& path, std::string_view bytes) { Put(path, bytes, std::ios::app); }
void Move(const std::string& from, const std::string& to) { fs::rename(from, to); }
void Delete(const std::string& path) { fs::remove(path); }
void CreateFolder(const std::string& path) { fs::create_directories(path); }

std::string DecodeText(std::string_view bytes) {
    const QByteArrayView view(bytes.data(), std::ssize(bytes));
    const auto encoding = QStringConverter::encodingForData(view);
    if (!encoding)
        return std::string(bytes);
    return QString(QStringDecoder(*encoding).decode(view)).toStdString();
}

std::string DecodeText(std::string&& bytes) {
    constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
    if (bytes.starts_with(Utf8Mark))
        return std::move(bytes.erase(0, Utf8Mark.size()));
    if (!QStringConverter::encodingForData(QByteArrayView(bytes.data(), std::ssize(bytes))))
        return std::move(bytes);
    return DecodeText(std::string_view(bytes));
}

} // namespace Fablekit::Files
