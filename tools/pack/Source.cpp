/*
 * Reads and writes whole files and looks into their JSON for the other checks. ReadObject builds
 * on ReadFile and Reading, so an unreadable file, malformed JSON and a repeated key all end in a
 * FileError that names the file.
 */
#include "Source.h"

#include <QCryptographicHash>
#include <QString>
#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace Fablekit::Pack {

std::string ReadFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    // On some systems a directory opens as a stream without an error, hence the second test.
    if (!stream || !is_regular_file(file))
        throw FileError(file, "the file is missing or cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const Path& file, const std::string& bytes) {
    create_directories(file.parent_path());
    // The bytes go to a file beside the target, which the rename then replaces in one step, so a
    // run that breaks off leaves the old file whole.
    const Path unfinished = Path(file) += ".part";
    std::ofstream stream(unfinished, std::ios::binary);
    stream << bytes;
    // Closing flushes the last bytes, so a full disk may show only now; the test of the stream has
    // to come after it.
    stream.close();
    if (!stream)
        throw FileError(file, "the file cannot be written");
    std::filesystem::rename(unfinished, file);
}

Json ReadObject(const Path& file) {
    // The app keeps the last of two members of one name, so the first is lost without a word.
    std::vector<std::set<std::string>> objects;
    // The stack holds the keys seen so far of each object still open, innermost last. {"a": 1,
    // "b": {"a": 2}} passes, as the inner "a" goes into a set of its own, while {"a": 1, "a": 2}
    // throws at the second "a".
    const auto read = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start)
            objects.emplace_back();
        else if (event == Json::parse_event_t::object_end)
            objects.pop_back();
        else if (event == Json::parse_event_t::key && !objects.back().insert(parsed.get<std::string>()).second)
            throw FileError(file, "the key " + parsed.dump() +
                                      " is given twice in one object, and the app would "
                                      "keep only the last");
        return true;
    };
    Json json = Reading(file, [&] { return Json::parse(ReadFile(file), read); });
    if (!json.is_object())
        throw FileError(file, "a JSON object is expected");
    return json;
}

std::vector<Path> Children(const Path& folder) {
    std::vector<Path> children;
    if (is_directory(folder))
        for (const auto& child : std::filesystem::directory_iterator(folder))
            if (!child.path().filename().string().starts_with('.'))
                children.push_back(child.path());
    std::ranges::sort(children);
    return children;
}

std::string Md5(const std::string& bytes) {
    return QCryptographicHash::hash(QByteArrayView(bytes), QCryptographicHash::Md5).toHex().toStdString();
}

std::string LowerCase(const std::string& name) { return QString::fromStdString(name).toLower().toStdString(); }

const Json& Optional(const Json& object, const std::string& key) {
    static const Json none;
    // On a value that is not an object find() gives end(), so lookups can be chained through
    // absent members. The result points into `object`, which must outlive it.
    const auto member = object.find(key);
    return member == object.end() ? none : *member;
}

const char* TextLack(const Json& table, const std::string& key) {
    // A value of another kind, such as a number, counts as "missing".
    const Json& text = Optional(table, key);
    return !text.is_string() ? "missing" : text.get<std::string>().empty() ? "empty" : nullptr;
}

} // namespace Fablekit::Pack
