#include "Platform/Assets/BundleCache.h"
#include "Platform/Base/Crypto.h"
#include "Platform/Base/Log.h"
#include "Platform/Outside/OutsideServices.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Preferences.h"
#include "Support/RuntimeTest.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>

namespace Fablekit {
namespace {

namespace fs = std::filesystem;
using namespace testing;

/// The data folder, with a folder of the reader's own files beside it that links lead to.
class Storage : public RuntimeTest {
protected:
    Storage() {
        Files::CreateFolder(ReaderFile("album"));
        for (const std::string& name : ReadersFiles())
            Files::Append(ReaderFile(name), "the reader's own");
    }

    /// One of them has a name such as the cache gives.
    static std::vector<std::string> ReadersFiles() {
        return {"diary.txt", "album/photo.jpg", "album/" + Crypto::Md5Hex("x")};
    }

    std::string Data(const std::string& name) const { return temp / ("data/" + name); }
    std::string ReaderFile(const std::string& name) const { return temp / ("own/" + name); }
    void Link(const std::string& name, const std::string& target) const {
        Files::CreateFolder(Files::FolderOf(Data(name)));
        fs::remove(Data(name));
        fs::create_symlink(target, Data(name));
    }

    void ExpectTheReadersFilesUntouched() const {
        for (const std::string& name : ReadersFiles())
            EXPECT_EQ(Files::FileExists(ReaderFile(name)) ? Files::Read(ReaderFile(name)) : "", "the reader's own")
                << name;
    }
};

// A link where the app writes one of its files is replaced rather than followed, whatever the way it writes.
TEST_F(Storage, WritesItsFilesInPlaceOfLinksAndNeverThroughThem) {
    const std::vector<std::pair<std::string, std::function<void()>>> writes{
        {"preferences.json.part", [] { Preferences::SetInt("kept", 1), Preferences::Save(); }},
        {"runtime.log", [this] { Log::OpenFile(Data("runtime.log")), Log::Info("a line"); }},
        {"installation_id.part", [this] { Files::Write(Data("installation_id"), "id"); }},
        {"records/cloud.jsonl", [this] { Files::Append(Data("records/cloud.jsonl"), "{}"); }},
        {"bundles/download.part", [this] { Files::Create(Data("bundles/download.part")); }},
    };
    for (size_t index = 0; index < writes.size(); ++index) {
        const auto& [name, write] = writes[index];
        Link(name, ReaderFile(ReadersFiles()[index % ReadersFiles().size()]));
        write();
        EXPECT_FALSE(fs::is_symlink(Data(name))) << name;
    }
    ExpectTheReadersFilesUntouched();
}

// A reader may move the cache to another disk through a link; the app then removes only what it wrote there.
TEST_F(Storage, ACacheThatIsALinkLosesNothingThatTheAppDidNotWrite) {
    Link("bundles", temp / "own");
    const std::string kept = BundleCache::PathOf("kept", Crypto::Md5Hex("kept"));
    const std::string old = BundleCache::PathOf("old", Crypto::Md5Hex("old"));
    for (const std::string& path : {kept, old}) {
        Files::CreateFolder(Files::FolderOf(path));
        Files::Write(path, "bundle");
    }
    fs::create_symlink(ReaderFile("album"), temp / ("own/" + Crypto::Md5Hex("a link inside")));
    BundleCache::KeepOnly({kept});
    ExpectTheReadersFilesUntouched();
    EXPECT_TRUE(Files::FileExists(kept));
    EXPECT_FALSE(Files::FileExists(old));
}

// A data folder that takes no writes at all, as a read-only one: the ids hold for the run, and nothing throws.
TEST_F(Storage, KeepsItsIdsForTheRunWhenTheStorageTakesNoWrites) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    rlimit none = unlimited;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
    const std::string first = Outside::CloudSuite().InstallationId();
    const std::string again = Outside::CloudSuite().InstallationId();
    setrlimit(RLIMIT_FSIZE, &unlimited);
    EXPECT_EQ(first.size(), 16u);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(Logged("The device's storage failed to keep the installation_id"));
}

} // namespace
} // namespace Fablekit
