#include "Core/Tools/VemraLogger.h"

#include "Core/Helpers/StorageHelper.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Strings.h"
#include "Platform/Base/TypeName.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Runtime/Clock.h"
#include "Platform/Storage/Files.h"

#include <algorithm>

namespace Fablekit {
namespace {

/// A reply may be as long as a server likes: the log keeps its head.
constexpr int MaxRequestLine = 4096;
/// With this run's, the request logs of as many launches stay in "logs".
constexpr size_t KeptLogFiles = 5;
constexpr std::string_view LogFilePrefix = "books_";
constexpr std::string_view LogFileEnding = ".log";
/// The launch's time in a log's name: digits where the shape has a 0.
constexpr std::string_view LogFileTime = "0000_00_00T00_00_00";
/// A reply names the player and the devices that prove who it is; no log should carry them. A server writes one key
/// with a blank after it ("user_devices "), so any blanks around a name within its quotes are the same key.
constexpr std::string_view IdentityNames[] = {"device_id", "user_id", "user_devices"};
constexpr std::string_view Mask = R"("***")";
constexpr std::string_view Blanks = " \t\r\n";
constexpr std::string_view KeyBlanks = " ";

/// "13:07:45", with seven digits more unless it is a whole second.
std::string TimeOfDayText(DateTime time) {
    const std::string sortable = time.ToSortableString();
    const std::string seconds = sortable.substr(sortable.find('T') + 1);
    const int64_t fraction = time.Ticks() % TimeSpan::TicksPerSecond;
    return fraction == 0 ? seconds : seconds + "." + std::to_string(TimeSpan::TicksPerSecond + fraction).substr(1);
}

/// Where the JSON value that begins at `start` ends: past a text, a list or an object, or at the end of a number or
/// word. A value that a head cut short ends with the text.
size_t EndOfValue(std::string_view text, size_t start) {
    int depth = 0;
    bool isQuoted = false;
    for (size_t at = start; at < text.size(); ++at) {
        const char character = text[at];
        if (isQuoted) {
            if (character == '\\') {
                ++at;
                continue;
            }
            if (character != '"')
                continue;
            isQuoted = false;
        } else if (character == '"') {
            isQuoted = true;
            continue;
        } else if (character == '[' || character == '{') {
            ++depth;
            continue;
        } else if (character == ']' || character == '}') {
            if (depth == 0)
                return at;
            --depth;
        } else {
            if (depth == 0 && (character == ',' || Blanks.find(character) != std::string_view::npos))
                return at;
            continue;
        }
        if (depth == 0)
            return at + 1;
    }
    return text.size();
}

/// Where the closing quote of the key lies when the name found at `at` fills one but for blanks; npos when not.
size_t EndOfKey(std::string_view text, size_t at, size_t length) {
    const size_t opening = at == 0 ? std::string_view::npos : text.find_last_not_of(KeyBlanks, at - 1);
    const size_t closing = text.find_first_not_of(KeyBlanks, at + length);
    const bool quoted = opening != std::string_view::npos && text[opening] == '"' &&
                        closing != std::string_view::npos && text[closing] == '"';
    return quoted ? closing : std::string_view::npos;
}

/// Replaces the values of the identifying keys, also one that a head cut short.
std::string MaskIdentity(std::string text) {
    for (const std::string_view name : IdentityNames) {
        for (size_t found = text.find(name); found != std::string::npos; found = text.find(name, found + name.size())) {
            const size_t end = EndOfKey(text, found, name.size());
            if (end == std::string::npos)
                continue;
            const size_t colon = text.find_first_not_of(Blanks, end + 1);
            if (colon == std::string::npos || text[colon] != ':')
                continue;
            const size_t start = text.find_first_not_of(Blanks, colon + 1);
            if (start == std::string::npos)
                break;
            text.replace(start, EndOfValue(text, start) - start, Mask);
        }
    }
    return text;
}

/// What the log keeps of a request's line: a head of a long one, and never the player's identity.
std::string RequestLine(const std::string& line) {
    // A line has no more characters than bytes, so a short one needs no counting.
    const int length = line.size() <= MaxRequestLine ? static_cast<int>(line.size()) : Strings::Length(line);
    if (length <= MaxRequestLine)
        return MaskIdentity(line);
    return Format("{0}… [{1} characters in all]", MaskIdentity(Strings::Left(line, MaxRequestLine)), length);
}

/// Whether the name is one that the logger gives: the reader may keep files of their own in the folder, which may be a
/// link to one of theirs.
bool IsLogFileName(std::string_view name) {
    if (name.size() != LogFilePrefix.size() + LogFileTime.size() + LogFileEnding.size() ||
        !name.starts_with(LogFilePrefix) || !name.ends_with(LogFileEnding))
        return false;
    return std::ranges::equal(name.substr(LogFilePrefix.size(), LogFileTime.size()), LogFileTime,
                              [](char c, char shape) { return shape == '0' ? c >= '0' && c <= '9' : c == shape; });
}

/// The request logs of earlier launches, oldest first: their names sort by the time of the launch. A link is never
/// one of them, whatever its name.
std::vector<std::string> EarlierLogFiles(const std::string& folder) {
    std::vector<std::string> files = Files::List(folder);
    std::erase_if(files, [&](const std::string& file) {
        return !IsLogFileName(file) || !Files::FileStandsAt(Files::Combine(folder, file));
    });
    std::ranges::sort(files);
    return files;
}

void RemoveOldLogFiles(const std::string& folder) {
    const std::vector<std::string> files = EarlierLogFiles(folder);
    const size_t kept = std::min(files.size(), KeptLogFiles - 1);
    for (auto file = files.begin(); file != files.end() - static_cast<ptrdiff_t>(kept); ++file)
        Files::Delete(Files::Combine(folder, *file));
}

} // namespace

std::string VemraLogger::WithoutIdentity(std::string text) { return MaskIdentity(std::move(text)); }

void VemraLogger::Log(const std::string& log) {
    if (!EnabledLogs)
        return;
    const std::string line = WithoutIdentity(log);
    Log::Info(line);
    Write(line);
}

void VemraLogger::LogWarning(const std::string& log) {
    if (EnabledLogs)
        LogRequest("[ERROR] " + log);
}

void VemraLogger::LogError(const std::string& log, const std::exception* e) {
    if (!EnabledLogs)
        return;
    LogWarning(log);
    const std::string line = WithoutIdentity(log);
    Log::Error(e ? WithoutIdentity(Format("{0}\n{1}: {2}", log, TypeName(typeid(*e)), e->what())) : line);
    Write(line);
}

void VemraLogger::LogRequest(const std::string& log) {
    const std::string line = RequestLine(log);
    Log::Warning(line);
    Write(line);
}

void VemraLogger::Write(const std::string& message) {
    try {
        if (_currentLogFile.empty())
            InitLogFile();
        Files::Append(_currentLogFile, Format("\n{0} {1}", TimeOfDayText(Clock::Now()), Log::Escaped(message)));
    } catch (const std::exception&) {
        Log::Info("Write упал логгер, совсем все плохо");
    }
}

void VemraLogger::InitLogFile() {
    try {
        const std::string time =
            Strings::ReplaceAll(Strings::ReplaceAll(Clock::Now().ToSortableString(), ":", "_"), "-", "_");
        const std::string folder = Files::Combine(Application::DataFolder(), "logs");
        _currentLogFile = Files::Combine(folder, Format("{0}{1}{2}", LogFilePrefix, time, LogFileEnding));
        StorageHelper::CreateFolderSafety(folder);
        RemoveOldLogFiles(folder);
        Files::Write(_currentLogFile, "");
    } catch (const std::exception&) {
        Log::Info("InitLogFile упал логгер, совсем все плохо");
    }
}

} // namespace Fablekit
