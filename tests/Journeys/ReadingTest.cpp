/*
 * Reads the first chapter to its end once for each answer, and checks the save that reaches the
 * server. On each page it also checks that no text is cut and that the name placeholder is not
 * shown.
 */
#include "Core/BookManagement/BookManager.h"
#include "Support/StoryTest.h"

namespace Fablekit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The sample's first chapter, taking the same answer at every choice.
class ReadingTheFirstChapter : public StoryTest, public testing::WithParamInterface<int> {};

TEST_P(ReadingTheFirstChapter, LeadsToItsEnd) {
    LaunchToStory();
    reader.Answer = GetParam();
    reader.OnPage = [](const Driver::Screen& screen) {
        EXPECT_THAT(screen.CutTexts, IsEmpty());
        EXPECT_FALSE(StoryReader::TextShows("PLAYER_NAME")(screen));
    };
    // The reading ends when the book is no longer active and not at a certain screen, so both
    // branches can share it.
    reader.ReadUntil([](const Driver::Screen&) { return !BookManager::Instance()->IsBookActive(); });
    driver.Wait(2);

    EXPECT_THAT(BookErrors(), IsEmpty());
    EXPECT_THAT(ServerSave()["completed_chapters"].AsStringList(), ElementsAre(Chapter));
    EXPECT_EQ(ServerSave()["hero_name"].Value(), reader.HeroName);
    const std::vector<std::string> branches[] = {
        {"lighthouse_ch1_keep", "lighthouse_ch1_hurry", "lighthouse_ch1_creep"},
        {"lighthouse_ch1_unsure", "lighthouse_ch1_tea", "lighthouse_ch1_call"}};
    // The parameter is both the answer taken and the row here, so a further answer in the suite
    // needs a further row.
    EXPECT_EQ(ServerSave()["used_options"].AsStringList(), branches[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(WithAnswer, ReadingTheFirstChapter, testing::Values(0, 1));

} // namespace
} // namespace Fablekit
