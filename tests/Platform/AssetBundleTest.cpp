/*
 * Builds zip bundles on disk and checks which of them open: those that inflate too far, hold too
 * many entries or too much text, or carry more at their tail than a short comment are refused.
 * Entries are compressed from files, which keeps their bulk out of the memory being measured.
 * Where the reason for a refusal matters, a log listener collects the warnings of one case at a
 * time.
 */
#include "Platform/Assets/AssetBundle.h"

#include "Platform/Base/JsonNode.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Strings.h"
#include "Platform/Storage/Files.h"
#include "Support/Memory.h"
#include "Support/RuntimeTest.h"

#include <sys/resource.h>
#include <zip.h>

#include <fstream>
#include <iostream>

namespace Fablekit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr size_t MiB = 1 << 20;

/// Entries that inflate far beyond what they take in the bundle, as a bomb's do.
class Bombs : public testing::Test {
protected:
    /// A file of this many bytes, blanks between a start and an end, written a piece at a time so that the test
    /// holds none of it.
    std::string Filler(size_t bytes, const std::string& start = "", const std::string& end = "") const {
        const std::string path =
            temp / Format("filler_{0}_{1}", bytes, std::to_string(std::hash<std::string>{}(start + end)));
        std::ofstream file(path, std::ios::binary);
        const std::string piece(MiB, ' ');
        file << start;
        // Counts only the blanks, so `bytes` must be at least the length of `start` and `end`
        // together, or the unsigned difference wraps. `Filler(10, "[]")` writes the two brackets
        // and then 8 blanks.
        for (size_t left = bytes - start.size() - end.size(); left > 0; left -= std::min(left, piece.size()))
            file.write(piece.data(), static_cast<std::streamsize>(std::min(left, piece.size())));
        file << end;
        return path;
    }

    /// Each entry is a name and the file that it holds.
    std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) const {
        // The name is fixed and the archive truncated, so each call replaces the bundle of the
        // call before.
        const std::string path = temp / "bundle.zip";
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, file] : entries) {
            const zip_int64_t index =
                zip_file_add(archive, name.c_str(), zip_source_file(archive, file.c_str(), 0, -1), 0);
            zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 1);
        }
        // The entries' files are read and compressed only here, so they must still exist at this
        // point.
        zip_close(archive);
        return path;
    }

    static double PeakMiB() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        // `ru_maxrss` is the high-water mark of the whole process, in KiB on Linux. It never
        // falls, so two readings differ only by the growth past the highest point before.
        return static_cast<double>(usage.ru_maxrss) * 1024 / MiB;
    }

    TempFolder temp;
};

TEST_F(Bombs, ABundleThatInflatesTooFarInAllOrHoldsTooManyEntriesIsRefused) {
    // Two entries make 200 MiB and open, three make 300 and do not, so the limit on the total lies
    // between. Their names are not those of texts, which have a bound of their own.
    const std::string large = Filler(100 * MiB);
    EXPECT_TRUE(AssetBundle::Open(Zip({{"a.ogg", large}, {"b.ogg", large}})));
    EXPECT_FALSE(AssetBundle::Open(Zip({{"a.ogg", large}, {"b.ogg", large}, {"c.ogg", large}})));

    const std::string small = Filler(2);
    std::vector<std::pair<std::string, std::string>> many;
    for (int entry = 0; entry < 10'001; ++entry)
        many.emplace_back(Format("sprite_{0}.png", entry), small);
    EXPECT_FALSE(AssetBundle::Open(Zip(many)));
    many.pop_back();
    EXPECT_TRUE(AssetBundle::Open(Zip(many)));
}

TEST_F(Bombs, ABundleWhoseTextsTakeMoreThanATextCanIsRefused) {
    const size_t half = BundleBounds::MostTexts / 2;
    const std::string most = Filler(half, "[]");
    const std::string past = Filler(half + 1, "[]");
    const std::string longText = Filler(127 * MiB, "\"", "\"");
    // A list of empty objects, whose tree takes the most memory for its size.
    const std::string worst =
        Filler(4 * MiB, "[" + Strings::Join(std::vector<std::string>(1'398'100, "{}"), ",") + "]");
    // The same 127 MiB file is refused as a `.json` and accepted as a `.png`: the bound counts the
    // `.json` and `.preset` entries and leaves pictures out.
    const struct {
        std::string what;
        std::vector<std::pair<std::string, std::string>> entries;
        bool refused;
    } cases[] = {
        {"two texts at the bound", {{"a.json", most}, {"b.preset", most}}, false},
        {"two texts a byte past it", {{"a.json", most}, {"b.preset", past}}, true},
        {"one long text", {{"catalogue.json", longText}}, true},
        {"a large picture beside a text", {{"art.png", longText}, {"b.json", worst}}, false},
        {"two texts of the costliest kind", {{"a.json", worst}, {"b.preset", worst}}, false},
    };
    std::vector<std::string> warnings;
    Log::SetListener([&](Log::Level, const std::string& line) { warnings.push_back(line); });
    for (const auto& [what, entries, refused] : cases) {
        const std::string path = Zip(entries);
        warnings.clear();
        // Outlives the measured work, so that the peak covers all the parsed trees together.
        std::vector<JsonNode> trees;
        const double peak = PeakGrowthInMegabytes([&] {
            const AssetBundle bundle = AssetBundle::Open(path);
            EXPECT_EQ(!bundle, refused) << what;
            if (!bundle)
                return;
            for (const TextAsset& text : bundle.LoadAllAssets<TextAsset>())
                trees.push_back(JsonNode::Parse(text.Text()));
            for (const PresetAsset& preset : bundle.LoadAllAssets<PresetAsset>())
                trees.push_back(JsonNode::Parse(preset.Text()));
        });
        // A refused bundle must leave exactly one warning, with this ending; an accepted one must
        // not.
        EXPECT_EQ(warnings.size() == 1 &&
                      warnings[0].ends_with(Format("holds more than {0} MB of texts", half * 2 / MiB)),
                  refused)
            << what;
        std::cout << "Opening a bundle of " << what << " and reading its texts peaked at " << peak << " MB\n";
    }
    // The listener refers to `warnings`, a local of this test, so it is taken off before that
    // goes.
    Log::SetListener(nullptr);
}

// A zip reader tries each end record in a file's tail and reads the whole directory for each, so that copies of it
// hold the app for as many readings of the directory.
TEST_F(Bombs, ABundleWhoseTailHoldsMoreThanItsEndRecordIsRefusedUnread) {
    const std::string zip = Files::Read(Zip({{"a.json", Filler(10, "[]")}, {"b.png", Filler(10)}}));
    // Without a comment, a zip's end record is its last 22 bytes, and the final two hold the
    // comment's length, low byte first: 1025 is 0x0401, stored as 0x01 and then 0x04.
    const std::string record = zip.substr(zip.size() - 22);
    const auto commented = [&](const std::string& comment) {
        std::string bytes = zip;
        bytes[bytes.size() - 2] = static_cast<char>(comment.size() & 0xFF);
        bytes[bytes.size() - 1] = static_cast<char>(comment.size() >> 8);
        return bytes + comment;
    };
    // 2,978 copies of 22 bytes make 65,516, the most whole records that fit the 65,535 a two-byte
    // length can state.
    std::string copies;
    for (int copy = 0; copy < 2'978; ++copy)
        copies += record;
    // One warning is expected even where a tail breaks two rules: the many copies in a comment
    // also pass 1024 bytes, yet are reported as a second end record.
    const struct {
        std::string what, bytes, refusal;
    } cases[] = {
        {"a bundle as made", zip, ""},
        {"a short comment", commented("signed"), ""},
        {"a comment of the longest length", commented(std::string(1024, 'c')), ""},
        {"a comment a byte longer", commented(std::string(1025, 'c')), "has a comment of 1025 bytes, longer than 1024"},
        {"copies of the end record in its comment", commented(copies), "holds more than one end record"},
        {"a copy of the end record in a short comment", commented(record), "holds more than one end record"},
        {"copies of the end record after it", zip + copies, "holds more than one end record"},
        {"bytes after the end record", zip + "junk", "has no end record at its end"},
    };
    std::vector<std::string> warnings;
    Log::SetListener([&](Log::Level, const std::string& line) { warnings.push_back(line); });
    for (const auto& [what, bytes, refusal] : cases) {
        const std::string path = temp / "tail.zip";
        std::ofstream(path, std::ios::binary) << bytes;
        warnings.clear();
        const AssetBundle bundle = AssetBundle::Open(path);
        EXPECT_EQ(!bundle, !refusal.empty()) << what;
        if (!refusal.empty())
            EXPECT_THAT(warnings, ElementsAre(HasSubstr(refusal))) << what;
        else
            EXPECT_EQ(bundle.LoadAsset<TextAsset>("a").Text(), "[]        ") << what;
    }
    Log::SetListener(nullptr);
}

class ReadingAnEntry : public Bombs, public testing::WithParamInterface<const char*> {};

TEST_P(ReadingAnEntry, TakesNoMoreMemoryThanItsText) {
    const size_t size = 8 * MiB;
    const AssetBundle bundle = AssetBundle::Open(Zip({{"big.json", Filler(size, GetParam())}}));
    ASSERT_TRUE(bundle);
    // Read after opening, so that the growth is that of loading the text alone.
    const double before = PeakMiB();
    const std::string text = bundle.LoadAsset<TextAsset>("big").Text();
    const double growth = PeakMiB() - before;
    std::cout << "Reading an 8 MiB text entry raised the peak memory by " << growth << " MiB\n";
    // The mark at the head of the entry is not part of the text: with the three-byte UTF-8 mark,
    // the text is 8 MiB less 3 bytes. The limit below, 1.3 times 8 or 10.4 MiB, leaves room for
    // one copy of it but not for two.
    EXPECT_EQ(text.size(), size - std::string_view(GetParam()).size());
    EXPECT_LT(growth, 1.3 * size / MiB);
}

INSTANTIATE_TEST_SUITE_P(Marked, ReadingAnEntry, testing::Values("", "\xEF\xBB\xBF"));

} // namespace
} // namespace Fablekit
