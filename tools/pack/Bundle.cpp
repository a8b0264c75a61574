/*
 * Gathers files into a map of named entries and writes them out as one zip held in memory. Each
 * file goes through AddFile, which checks it by its kind or draws it, and then through Insert,
 * which refuses a name that is already taken and keeps the running total of bytes. CheckPresets
 * looks sprites up among the entries, so it belongs after everything has been added. CheckBounds
 * also needs the finished zip, so Zip comes before it. Failures are thrown, and those about a
 * source name it.
 */
#include "Bundle.h"

#include "Platform/Assets/AssetBundle.h"
#include "Platform/Quick/DecodingWork.h"
#include "VemraSDK/BooksBundlesSystem/ContentLimits.h"

#include <QBuffer>
#include <QImageReader>
#include <memory>
#include <sndfile.h>
#include <zip.h>

namespace Fablekit::Pack {
namespace {

/// 1 January 1980, the first date that a zip file can hold.
constexpr zip_uint16_t FixedDate = 1 << 5 | 1;

void RequireZip(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("a bundle cannot be zipped");
}

std::string ReadAll(zip_source_t* source) {
    zip_stat_t info;
    RequireZip(zip_source_stat(source, &info) == 0 && zip_source_open(source) == 0);
    std::string bytes(info.size, '\0');
    // A failed read gives a negative count and a short one a smaller count, so the comparison
    // below catches both.
    const zip_int64_t count = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    RequireZip(count == std::ssize(bytes));
    return bytes;
}

/// Refuses, by the app's own rules, a picture that the app would leave out as missing. Like the app, it reads only
/// the format that the ending names.
void CheckPicture(const Path& file, const std::string& bytes, const std::string& ending) {
    const bool png = ending == ".png";
    // Looks for the other format's opening bytes first, to give a clearer message: a PNG saved as
    // a .jpg file is reported as "a PNG under a .jpg name".
    if (bytes.starts_with(png ? "\xff\xd8" : "\x89PNG"))
        throw FileError(file, std::string("the picture cannot be decoded: it is a ") + (png ? "JPEG" : "PNG") +
                                  " under a " + ending + " name");
    const auto type = png ? DecodingWork::FileType::Png : DecodingWork::FileType::Jpeg;
    std::string refusal = DecodingWork::RefusalOf(bytes, type);
    // The second test runs only on a picture that passed the first. Both answer with the end of a
    // sentence, which the message below completes.
    if (refusal.empty())
        refusal = DecodingWork::PixelsRefusalOf(bytes, type);
    if (!refusal.empty())
        throw FileError(file, "the picture cannot be decoded: it " + refusal);
    // The buffer reads from this array without owning it, so the array must outlive the reader.
    QByteArray data = QByteArray::fromStdString(bytes);
    QBuffer buffer(&data);
    QImageReader reader(&buffer, type == DecodingWork::FileType::Png ? "png" : "jpg");
    reader.setAutoDetectImageFormat(false);
    // Widened before multiplying, since 50000 x 50000 is 2,500,000,000 and would overflow a 32-bit
    // int. The size is tested before this reader decodes, so an oversized picture stops here.
    if (const QSize size = reader.size(); qint64{size.width()} * size.height() > DecodingWork::MostPixels)
        throw FileError(file, "the picture cannot be decoded: it has more than " +
                                  std::to_string(DecodingWork::MostPixels) + " pixels");
    if (reader.read().isNull())
        throw FileError(file, "the picture cannot be decoded");
}

bool IsSound(const Path& file) {
    // libsndfile wants the format field to be zero when a file is opened for reading, hence the
    // braces.
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> sound(sf_open(file.c_str(), SFM_READ, &info), sf_close);
    // A file that opens but holds no frames is refused as well. When the opening fails the pointer
    // is null and sf_close is not called.
    return sound && info.frames > 0;
}

} // namespace

void Bundle::Add(const Path& source, const std::string& prefix) {
    if (!is_directory(source))
        return AddFile(source, prefix);
    const std::vector<Path> children = Children(source);
    if (children.empty())
        throw FileError(source, "the folder is empty");
    // Ordinary folder names vanish: art/anna.png becomes "anna.png", so files of the same name in
    // two folders clash in Insert. Below faces.atlas the prefix is "faces.atlas/", and it is kept
    // in subfolders, so faces.atlas/sad/anna.png becomes "faces.atlas/anna.png".
    for (const Path& child : children)
        Add(child, source.extension() == ".atlas" ? source.filename().string() + "/" : prefix);
}

// The atlas takes the given name, not the folder's. The names returned have neither the atlas
// prefix nor an ending, and an empty list is possible.
std::vector<std::string> Bundle::AddAtlas(const std::string& name, const Path& folder) {
    std::vector<std::string> sprites;
    for (const Path& picture : Children(folder)) {
        AddFile(picture, name + ".atlas/");
        sprites.push_back(picture.stem());
    }
    return sprites;
}

// There is no file behind such an entry, so its name stands as the source in messages.
void Bundle::AddJson(const std::string& name, const Json& json) { Insert(name + ".json", {name, json.dump()}); }

void Bundle::AddFile(const Path& file, const std::string& prefix) {
    const std::string name = prefix + file.stem().string();
    const std::string ending = LowerCase(file.extension());
    if (ending == ".svg") {
        // The ending comes from the drawn picture, so the entry is never called .svg.
        const Rasteriser::Picture& picture = _rasteriser.Draw(file);
        return Insert(name + picture.ending, {file, picture.bytes});
    }

    std::string bytes = ReadFile(file);
    if (ending == ".json" || ending == ".preset") {
        // Read only as a check; the bytes are packed just as they stand in the file.
        ReadObject(file);
    } else if (ending == ".png" || ending == ".jpg") {
        CheckPicture(file, bytes, ending);
    } else if (ending == ".ogg" || ending == ".wav") {
        if (!IsSound(file))
            throw FileError(file, "this is not a sound file");
    } else {
        throw FileError(file,
                        "a bundle holds no files of this kind, only .json, .preset, .svg, .png, .jpg, .ogg and .wav");
    }
    Insert(name + ending, {file, std::move(bytes)});
}

void Bundle::Insert(const std::string& name, Entry entry) {
    // Keys are in lower case, so "Anna.png" and "anna.png" are the same entry, and the first one
    // stays. "anna.png" and "anna.jpg" are different keys and can both be present.
    const auto [place, added] = _entries.try_emplace(LowerCase(name), entry);
    if (!added)
        throw FileError(entry.source, "its name is taken by " + place->second.source.string());
    // Reached only for a new entry, so the total matches the map.
    _bytes += place->second.bytes.size();
}

const Path& Bundle::SourceOf(const std::string& entry, const Path& wantedBy) const {
    if (!Has(entry))
        throw FileError(wantedBy, "needs \"" + entry + "\", which is missing");
    // The lookup cannot fail after the test above. The reference points into the map and stays
    // valid while more entries are added.
    return _entries.at(LowerCase(entry)).source;
}

void Bundle::CheckPresets() const {
    for (const auto& [name, entry] : _entries) {
        if (!name.ends_with(".preset"))
            continue;
        const Path& file = entry.source;
        const Json preset = ReadObject(file);
        const auto check = [&](const std::string& sprite) {
            // An empty name means that the preset does without this layer. Names are matched
            // without regard to case, as a .png or a .jpg.
            if (!sprite.empty() && !HasSprite(sprite))
                throw FileError(file, "the picture \"" + sprite + "\" is missing");
        };
        Reading(file, [&] {
            // These layers may be absent, while the list of emotions and the image of each face
            // are required.
            for (const char* layer : {"body", "cloth", "head"})
                check(preset.value(layer, ""));
            bool neutral = false;
            for (const Json& face : preset.at("emotions")) {
                check(face.at("image"));
                neutral = neutral || face.value("emotion", "") == "neutral";
            }
            // It stands in for every face that the preset lacks.
            if (!neutral)
                throw FileError(file, "the preset has no \"neutral\" face, and the app would leave the character out");
        });
    }
}

void Bundle::CheckBounds(const Path& source, const std::string& zipped) const {
    const auto check = [&](uint64_t number, uint64_t bound, const std::string& what, const std::string& unit) {
        // A number equal to its bound passes. With a bound of 100, 101 entries read "its bundle
        // holds 101 entries, more than the 100 that the app takes".
        if (number > bound)
            throw FileError(source, what + " " + std::to_string(number) + " " + unit + ", more than the " +
                                        std::to_string(bound) + " that the app takes");
    };
    uint64_t texts = 0;
    for (const auto& [name, entry] : _entries) {
        check(entry.bytes.size(), BundleBounds::LargestEntry, "its bundle's entry " + name + " takes", "bytes");
        // Texts count twice, towards this sum and towards the total of all bytes, as each has its
        // own bound.
        if (std::ranges::any_of(BundleBounds::TextEndings, [&](std::string_view end) { return name.ends_with(end); }))
            texts += entry.bytes.size();
    }
    check(_entries.size(), BundleBounds::MostEntries, "its bundle holds", "entries");
    check(_bytes, BundleBounds::MostInflated, "its bundle holds", "bytes in all");
    check(texts, BundleBounds::MostTexts, "its bundle holds", "bytes of texts");
    check(zipped.size(), ContentLimits::LargestBundle, "its bundle takes", "bytes zipped");
}

std::string Bundle::Zip() const {
    // Declared before the archive so that it is released after it.
    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    // Until it is closed, an exception discards the archive without writing it.
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr),
                                                     zip_discard);
    RequireZip(archive != nullptr);
    // The archive has taken over one reference, and the bytes are wanted after it has closed.
    zip_source_keep(memory.get());

    // The map's sorted order fixes the order of the entries, which the sameness of the bytes
    // depends on.
    for (const auto& [name, entry] : _entries) {
        // The last argument leaves the bytes with the map: libzip neither copies nor frees them,
        // and reads them as late as zip_close, so the entries must not change before then.
        zip_source_t* bytes = zip_source_buffer(archive.get(), entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), bytes, ZIP_FL_ENC_UTF_8);
        // zip_file_add takes over the source only when it succeeds.
        if (index < 0)
            zip_source_free(bytes);
        // Only .json entries are compressed; the rest, presets included, are stored as they are.
        const zip_int32_t method = name.ends_with(".json") ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
        // The date has the year in the top bits as years since 1980, then the month from bit 5 and
        // the day in the lowest five, so 33 is month 1, day 1. Without a fixed date the bytes
        // would change with the time of packing.
        RequireZip(index >= 0 && zip_set_file_compression(archive.get(), index, method, 0) == 0 &&
                   zip_file_set_dostime(archive.get(), index, 0, FixedDate, 0) == 0);
    }
    RequireZip(zip_close(archive.get()) == 0);
    // A successful zip_close has already freed the archive, so the pointer must let go of it.
    // After a failed one the line above throws and the deleter discards it.
    archive.release();
    return ReadAll(memory.get());
}

} // namespace Fablekit::Pack
