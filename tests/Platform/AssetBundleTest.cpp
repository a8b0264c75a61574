#include "Platform/Assets/AssetBundle.h"

#include "Platform/Base/Strings.h"
#include "Support/RuntimeTest.h"

#include <sys/resource.h>
#include <zip.h>

#include <fstream>
#include <iostream>

namespace Fablekit {
namespace {

constexpr size_t MiB = 1 << 20;

/// Entries that inflate far beyond what they take in the bundle, as a bomb's do.
class Bombs : public testing::Test {
protected:
    /// A file of this many bytes, written a piece at a time so that the test holds none of it.
    std::string Filler(size_t bytes, const std::string& start = "") const {
        const std::string path = temp / ("filler_" + std::to_string(bytes) + start);
        std::ofstream file(path, std::ios::binary);
        const std::string piece(MiB, ' ');
        file << start;
        for (size_t left = bytes - start.size(); left > 0; left -= std::min(left, piece.size()))
            file.write(piece.data(), static_cast<std::streamsize>(std::min(left, piece.size())));
        return path;
    }

    /// Each entry is a name and the file that it holds.
    std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) const {
        const std::string path = temp / "bundle.zip";
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, file] : entries) {
            const zip_int64_t index =
                zip_file_add(archive, name.c_str(), zip_source_file(archive, file.c_str(), 0, -1), 0);
            zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 1);
        }
        zip_close(archive);
        return path;
    }

    static double PeakMiB() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return static_cast<double>(usage.ru_maxrss) * 1024 / MiB;
    }

    TempFolder temp;
};

TEST_F(Bombs, ABundleThatInflatesTooFarInAllOrHoldsTooManyEntriesIsRefused) {
    const std::string large = Filler(100 * MiB);
    EXPECT_TRUE(AssetBundle::Open(Zip({{"a.json", large}, {"b.json", large}})));
    EXPECT_FALSE(AssetBundle::Open(Zip({{"a.json", large}, {"b.json", large}, {"c.json", large}})));

    const std::string small = Filler(2);
    std::vector<std::pair<std::string, std::string>> many;
    for (int entry = 0; entry < 10'001; ++entry)
        many.emplace_back(Format("sprite_{0}.png", entry), small);
    EXPECT_FALSE(AssetBundle::Open(Zip(many)));
    many.pop_back();
    EXPECT_TRUE(AssetBundle::Open(Zip(many)));
}

class ReadingAnEntry : public Bombs, public testing::WithParamInterface<const char*> {};

TEST_P(ReadingAnEntry, TakesNoMoreMemoryThanItsText) {
    const size_t size = 100 * MiB;
    const AssetBundle bundle = AssetBundle::Open(Zip({{"big.json", Filler(size, GetParam())}}));
    ASSERT_TRUE(bundle);
    const double before = PeakMiB();
    const std::string text = bundle.LoadAsset<TextAsset>("big").Text();
    const double growth = PeakMiB() - before;
    std::cout << "Reading a 100 MiB text entry raised the peak memory by " << growth << " MiB\n";
    EXPECT_EQ(text.size(), size - std::string_view(GetParam()).size());
    EXPECT_LT(growth, 130);
}

INSTANTIATE_TEST_SUITE_P(Marked, ReadingAnEntry, testing::Values("", "\xEF\xBB\xBF"));

} // namespace
} // namespace Fablekit
