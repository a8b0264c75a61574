#include "Support/LargeLibrary.h"
#include "Platform/Base/JsonNode.h"
#include "Platform/Runtime/Clock.h"
#include "Platform/Storage/Files.h"
#include "Support/AppTest.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/BooksBundlesSystem/BundlesManager.h"
#include "VemraSDK/DataLoading/ObjectLoader.h"

namespace Fablekit {
namespace {

using namespace testing;

/// A catalogue of the size that the app serves, in small pictures: a thousand girls, each of four bundles loaded at
/// the start; the covers of thousands of books, more entries than one bundle may hold; and the texts of thousands of
/// chapters in two languages, more than the few MB that a book's bundle needs.
const LibraryShape RealSize{
    .Books = 2'000, .Girls = 1'000, .ChaptersOfABook = 2, .DescriptionLength = 1'100, .SmallPictures = true};

std::string PackedRealSize() {
    static const TempFolder folder;
    static const std::string content = PackLargeLibrary(folder / "library", RealSize);
    return content;
}

class LargeLibrary : public AppTest {
protected:
    LargeLibrary() : AppTest(540, 960, PackedRealSize()) {}
};

TEST_F(LargeLibrary, OfAThousandGirlsAndThousandsOfBooksStartsAndShowsTheLastOfThem) {
    const JsonNode list = JsonNode::Parse(Files::Read(PackedRealSize() + "/android/bundles_list.json"));
    std::vector<std::string> covers;
    for (const JsonNode& entry : list["atlases"].Elements())
        if (entry["bundle"].Value().starts_with("atlases"))
            covers.push_back(entry["bundle"].Value());
    EXPECT_THAT(covers, SizeIs(Gt(1)));

    server.ChangePlayer("{}");
    Launch();
    reader.Await(StoryReader::ControlShows("lighthouse"), 600);
    std::cout << "The start of " << list["atlases"].Count() << " pictures and covers took " << Clock::Time()
              << " s of game time" << std::endl;
    EXPECT_LT(Clock::Time(), 30) << "the bundles that the disk holds open a few in a frame, not one";
    const std::string last = Format("book{0}", RealSize.Books);
    EXPECT_TRUE(ObjectLoader::LoadIcon(last, last + "_info_icon")) << "a cover of the second bundle";
    EXPECT_TRUE(BundlesManager::Instance()->GetAssetFromCache<Sprite>(Format("girls/girl{0}/icon", RealSize.Girls)));
    EXPECT_EQ(LibraryManager::Instance()->GetStoriesListLocaledText(last + "_ch2_descr").size(),
              RealSize.DescriptionLength);
}

} // namespace
} // namespace Fablekit
