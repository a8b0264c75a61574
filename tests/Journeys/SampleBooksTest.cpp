/*
 * Reads whole sample books, chapter by chapter, in a given language and with a fixed answer. Cut
 * text is looked for on each page, and complaints about missing texts, failed loads or book errors
 * are looked for in the log at the end.
 */
#include "Core/Tools/VemraLogger.h"
#include "Platform/Storage/Preferences.h"
#include "Support/AppTest.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Windows/GUIController.h"

namespace Fablekit {
namespace {

/// The book, the language, and the answer to take at every choice.
using Reading = std::tuple<std::string, std::string, int>;

class SampleBooksTest : public AppTest, public testing::WithParamInterface<Reading> {};

TEST_P(SampleBooksTest, ReadsToItsEndWithEveryTextAndPicture) {
    const auto& [book, language, answer] = GetParam();
    // The language is stored before the launch, so that the app finds it when it starts.
    Preferences::SetString("LOCALIZATION_NAME", language);
    server.ChangePlayer(R"({"crystals": 500, "available_chapters": ["iris_story_ch1", "maren_story_ch1"]})");
    LaunchToLibrary();
    // The last checks search the log, so it has to be on before the reading starts; without
    // entries they would pass whatever happened.
    VemraLogger::EnabledLogs = true;
    reader.Answer = answer;
    reader.OnPage = [this](const Driver::Screen& screen) {
        EXPECT_THAT(screen.CutTexts, testing::IsEmpty()) << DescribeScreen();
    };

    GUIController::Instance()->ShowBookInfo(book);
    // Counts the chapters still to read: with three, the first two end at chapter_continue and the
    // last at book_complete_restart.
    for (int left = LibraryManager::Instance()->GetCountChaptersForBook(book); left > 0; --left) {
        Tap("read");
        reader.AwaitStory();
        ReadUntilControl(left > 1 ? "chapter_continue" : "book_complete_restart");
        if (left > 1)
            Tap("chapter_continue");
    }

    for (const char* complaint : {"Cannot find localization", "Failed to load", "Book error", "Ошибка вызова таска"})
        EXPECT_FALSE(Logged(complaint)) << complaint;
}

const Reading Readings[] = {
    {"lighthouse", "en", 0}, {"lighthouse", "ru", 1}, {"lighthouse", "ru", 2}, {"express", "en", 0},
    {"express", "ru", 1},    {"glasshouse", "ru", 1}, {"iris_story", "ru", 0}, {"maren_story", "ru", 1},
};

// Builds names such as lighthouse_ru1. GoogleTest needs them to be unique, so the same book,
// language and answer may not be listed twice.
INSTANTIATE_TEST_SUITE_P(Books, SampleBooksTest, testing::ValuesIn(Readings), [](const auto& reading) {
    return std::get<0>(reading.param) + "_" + std::get<1>(reading.param) + std::to_string(std::get<2>(reading.param));
});

} // namespace
} // namespace Fablekit
