#include "VemraSDK/BooksBundlesSystem/BundlesListJsonWorker.h"

#include "Platform/Base/JsonNode.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Strings.h"
#include "VemraSDK/BooksBundlesSystem/ContentLimits.h"

namespace Fablekit {
namespace {

void ExpectObject(const JsonNode& json, const std::string& what) {
    if (!json.IsMissing() && !json.IsObject())
        throw FormatError(what + " is not an object");
}

/// -1 for a character that is no hexadecimal digit.
int DigitValue(char character) {
    if (character >= '0' && character <= '9')
        return character - '0';
    const char lower = static_cast<char>(character | 0x20);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

/// The name as a server reads it after any number of decodings of each "%" and two hexadecimal digits, of either
/// case: a proxy may decode a path before its server does it again. A decoding never makes an escape that ends before
/// the character it has just made, so the end of what is decoded so far is the only place where one can appear, and
/// one pass does what any number of them would.
std::string FullyDecoded(std::string_view text) {
    std::string decoded;
    for (const char character : text) {
        decoded += character;
        for (size_t at = decoded.size(); at >= 3 && decoded[at - 3] == '%'; at = decoded.size()) {
            const int high = DigitValue(decoded[at - 2]), low = DigitValue(decoded[at - 1]);
            if (high < 0 || low < 0)
                break;
            decoded.resize(at - 3);
            decoded += static_cast<char>(high << 4 | low);
        }
    }
    return decoded;
}

/// A name is also a path below the platform's folder on the content server, and must not lead out of it, however
/// it is spelled: a server may take a backslash for a slash.
bool StaysInPlatformFolder(const std::string& name) {
    const std::string decoded = FullyDecoded(name);
    // Some servers read an overlong form of a character, which is no UTF-8, as the dot or slash it stands for.
    if (!Strings::IsUtf8(decoded))
        return false;
    const std::string path = Strings::ReplaceAll(decoded, "\\", "/");
    if (path.starts_with('/'))
        return false;
    for (const std::string& segment : Strings::Split(path, '/'))
        if (segment == "..")
            return false;
    return true;
}

/// Content that no start needs is still of use without one unreadable part, which is left out.
template <class Read> void LeavingOutIfUnreadable(const std::string& what, Read read) {
    try {
        read();
    } catch (const FormatError& error) {
        Log::Error("[BundlesManager] " + what + " of the bundle list is left out: " + error.what());
    }
}

std::vector<BundleData> ReadEntries(const JsonNode& array) {
    std::vector<BundleData> bundles;
    for (const JsonNode& entry : array.Elements())
        LeavingOutIfUnreadable("A bundle entry", [&] {
            BundleData bundle;
            BundleDataJsonWorker::Deserialize(bundle, entry);
            if (bundle.Bundle.empty())
                throw FormatError("It names no bundle");
            bundles.push_back(std::move(bundle));
        });
    return bundles;
}

std::vector<BundleData> ReadSection(const JsonNode& list, const std::string& key) {
    std::vector<BundleData> bundles;
    LeavingOutIfUnreadable("\"" + key + "\"", [&] {
        if (list.HasKey(key) && !list[key].IsArray())
            throw FormatError("It is not an array");
        bundles = ReadEntries(list[key]);
    });
    return bundles;
}

} // namespace

void BundlesListJsonWorker::Deserialize(BundlesList& bundlesList, const JsonNode& json) {
    bundlesList = {};
    ExpectObject(json, "The bundle list");
    for (const auto& [bookId, entry] : json["books"].Members())
        LeavingOutIfUnreadable("The book " + bookId, [&] {
            BookBundleData book;
            BookBundleDataJsonWorker::Deserialize(book, entry);
            bundlesList.Books.Add(bookId, std::move(book));
        });
    bundlesList.Localization = ReadSection(json, "localization");
    bundlesList.Photos = ReadSection(json, "photos");
    bundlesList.AudioMessages = ReadSection(json, "audio_messages");
    bundlesList.Atlases = ReadSection(json, "atlases");
    // The start needs these two.
    BundleDataJsonWorker::Deserialize(bundlesList.GameConfig, json["config"]);
    BundleDataJsonWorker::Deserialize(bundlesList.BooksList, json["stories_list"]);
}

void BookBundleDataJsonWorker::Deserialize(BookBundleData& book, const JsonNode& json) {
    ExpectObject(json, "A book entry");
    book.Chapters.clear();
    for (const JsonNode& entry : json["chapters"].Elements())
        LeavingOutIfUnreadable("A chapter entry", [&] {
            ChapterBundleData chapter;
            ChapterBundleDataJsonWorker::Deserialize(chapter, entry);
            book.Chapters.push_back(std::move(chapter));
        });
}

void ChapterBundleDataJsonWorker::Deserialize(ChapterBundleData& chapter, const JsonNode& json) {
    ExpectObject(json, "A chapter entry");
    chapter = {.ChapterId = json["chapter_id"].Value(), .Bundles = ReadEntries(json["bundles"])};
}

void BundleDataJsonWorker::Deserialize(BundleData& bundle, const JsonNode& json) {
    ExpectObject(json, "A bundle entry");
    if (!json["bundle"].IsMissing() && !json["bundle"].IsString())
        throw FormatError("The name of a bundle entry is not a text");
    const std::string name = Strings::ToLower(json["bundle"].Value());
    if (name.size() > ContentLimits::LongestBundleName)
        throw FormatError(
            Format("A bundle name of {0} bytes is longer than {1}", name.size(), ContentLimits::LongestBundleName));
    if (!StaysInPlatformFolder(name))
        throw FormatError("The bundle name " + name + " leads out of the platform's folder");
    bundle = {.Bundle = name, .Hash = json["hash"].Value(), .Size = json["size"].AsInt64()};
}

} // namespace Fablekit
