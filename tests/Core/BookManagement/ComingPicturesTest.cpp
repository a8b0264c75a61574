#include "Platform/Base/Strings.h"
#include "Platform/Quick/SpriteDecoder.h"
#include "Support/LargeLibrary.h"
#include "Support/StoryTest.h"
#include "VemraSDK/Windows/BookWindow.h"
#include "VemraSDK/Windows/GUIController.h"

namespace Fablekit {
namespace {

using namespace Script;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

/// The story as a window shows it, drawn after every frame, and the pictures, the book's and the app's own art, as
/// they are decoded.
class ComingPictures : public StoryTest {
protected:
    explicit ComingPictures(int width = 540, int height = 960) : StoryTest(width, height) {
        driver.AfterFrame = [this] { driver.Draw(); };
        SpriteDecoder::SetListener([this](const Sprite& sprite, bool ahead) {
            (ahead ? decodedAhead : decodedWhileDrawing).push_back(sprite.Entry());
        });
    }

    ~ComingPictures() override {
        SpriteDecoder::SetListener(nullptr);
        driver.AfterFrame = nullptr;
    }

    void ReadAPlayOfEveryKindOfPicture() {
        Play({Line("Fog"),
              Task("other_hero_dialog", {{"text", "Maren"}, {"hero_id", "maren"}, {"emotion", "surprised"}}),
              Line("Gulls"), Task("set_bg", {{"image", "harbour"}}), HeroLine("Hero"),
              Task("show_item", {{"text", "Key"}, {"image", "key"}}),
              Choice("Which?", {{"calm", HeroLine("Calm")},
                                {"angry", Task("other_hero_dialog",
                                               {{"text", "Cross"}, {"hero_id", "tobias"}, {"emotion", "angry"}})}}),
              Task("show_photo", {{"image", "photo_edda"}}), Line("Photo seen"),
              Task("show_audio_message", {{"id", "audio_iris"}}), Line("Message heard"),
              Task("customize", {{"type", "outfit"}, {"id", "ferry_chest"}, {"default_id", "outfit_raincoat"}}),
              Line("Dressed")});
        // The first line's own pictures were drawn as it came.
        decodedWhileDrawing.clear();
        for (const char* text : {"Maren", "Gulls", "Hero"})
            TapTo(text);
        TapScene();
        Tap("item_continue");
        AwaitText("Which?");
        driver.Wait(2);
        Tap("option_1");
        AwaitText("Cross");
        for (const char* text : {"Photo seen", "Message heard", "Dressed"})
            ReadUntilText(text);

        EXPECT_THAT(decodedWhileDrawing, IsEmpty());
        // Maren's and Tobias's layers, the harbour, the hero's and the key; the art of the item card, the photo viewer,
        // the audio message and the wardrobe.
        EXPECT_THAT(decodedAhead, IsSupersetOf({"cloth.png", "head.png", "surprised.png", "harbour.jpg", "ash_body.png",
                                                "ash_neutral.png", "key.png", "angry.png", "story/glow.svg",
                                                "icons/sparkle.svg", "media/envelope.svg", "media/seal.svg",
                                                "media/waveform.svg", "outfits.atlas/outfit_raincoat.png"}));
    }

    std::vector<std::string> decodedAhead;
    std::vector<std::string> decodedWhileDrawing;
};

/// A phone's screen has four times the pixels, and its pictures take four times the memory.
class ComingPicturesOnAPhone : public ComingPictures {
protected:
    ComingPicturesOnAPhone() : ComingPictures(1080, 1920) {}
};

TEST_F(ComingPictures, AreDecodedBeforeTheFrameThatShowsThem) { ReadAPlayOfEveryKindOfPicture(); }
TEST_F(ComingPicturesOnAPhone, AreDecodedBeforeTheFrameThatShowsThem) { ReadAPlayOfEveryKindOfPicture(); }

// The chapter ends in the library, over which the view of its end opens. The library's covers, among them the one of
// the book just read, and the view's art are made while the last lines are read. The library, which the reader had
// not yet seen, makes the book card as it shows, so that Continue brings only the book's pictures.
TEST_F(ComingPictures, OfTheLibraryAreMadeWhileTheChapterEnds) {
    Play({Line("Fog"), Line("Gulls"), Line("Shore")});
    decodedWhileDrawing.clear();
    ReadUntilControl("chapter_continue");

    EXPECT_THAT(decodedWhileDrawing, Each(Not(HasSubstr(".atlas/"))));
    EXPECT_THAT(decodedAhead, IsSupersetOf({"express.atlas/express_info_icon.jpg",
                                            "lighthouse.atlas/lighthouse_info_icon_chapter.jpg", "icons/play.svg"}));
    driver.Wait(1);
    decodedWhileDrawing.clear();
    Tap("chapter_continue");
    reader.Await(StoryReader::ControlShows("read"));
    EXPECT_THAT(decodedWhileDrawing, Each(HasSubstr(".atlas/")));
}

// The frame that closes the book shows the library, made ready while the last lines were read, and the view of the
// chapter's end over it: what they show there was painted ahead.
TEST_F(ComingPictures, OfTheChaptersEndArePaintedAheadOfTheFrameThatClosesTheBook) {
    Play({Line("Fog"), Line("Gulls"), Line("Shore")});
    int framesClosed = 0;
    driver.AfterFrame = [&] {
        framesClosed += !GUIController::Instance()->BookWindow()->IsEnabled();
        driver.Draw();
    };
    std::vector<std::string> paintedInThatFrame;
    SetPaintListener([&](const std::string& place, bool ahead) {
        if (!ahead && framesClosed == 1)
            paintedInThatFrame.push_back(place);
    });
    ReadUntilControl("chapter_continue");
    SetPaintListener(nullptr);

    // But for the progress of the book just read, which moved as the chapter ended.
    EXPECT_GT(framesClosed, 0);
    EXPECT_THAT(paintedInThatFrame, Each(HasSubstr("ProgressBookCell:lighthouse")));
}

// The book card's own art is made with the library, so that the first tap on a book brings only that book's pictures.
TEST_F(ComingPictures, OfTheBookCardAreMadeWithTheLibrary) {
    LaunchToLibrary("express");
    driver.Wait(1);
    decodedWhileDrawing.clear();
    Tap("express");
    reader.Await(StoryReader::ControlShows("read"));

    EXPECT_THAT(decodedWhileDrawing, Each(HasSubstr(".atlas/")));
    EXPECT_THAT(decodedAhead, IsSupersetOf({"icons/close.svg", "icons/restart.svg"}));
}

// The banner's book is the one most likely tapped: its card's art is made too while the library rests.
TEST_F(ComingPictures, OfTheBannersBookCardAreMadeWhileTheLibraryRests) {
    LaunchToLibrary("express");
    driver.Wait(1);
    decodedWhileDrawing.clear();
    Tap("banner");
    reader.Await(StoryReader::ControlShows("read"));

    EXPECT_THAT(decodedWhileDrawing, IsEmpty());
}

// A part that ends without a jump runs on into the next, and the look ahead follows it there; a great many empty
// parts neither exhaust it nor hold it up.
TEST_F(ComingPictures, AreFoundPastEmptyParts) {
    OrderedMap<Tasks> parts;
    const auto addEmpty = [&parts](int count) {
        for (const int end = static_cast<int>(parts.size()) + count; std::cmp_less(parts.size(), end);)
            parts.Set(Format("part_1_{0}", parts.size() + 1), {});
    };
    parts.Set("part_1_1", {Line("Fog")});
    addEmpty(3);
    parts.Set("part_1_5", {Task("set_bg", {{"image", "harbour"}}), Line("Gulls")});
    addEmpty(300000);
    Publish(parts);
    LaunchToStory();
    AwaitText("Fog");
    driver.Wait(1);

    EXPECT_THAT(decodedAhead, testing::Contains("harbour.jpg"));
}

/// A library of a few more books than its first tab shows, drawn after every frame.
class AFewShelves : public AppTest {
protected:
    AFewShelves() : AppTest(540, 960, Packed()) {
        driver.AfterFrame = [this] { driver.Draw(); };
        SpriteDecoder::SetListener([this](const Sprite& sprite, bool ahead) {
            if (!ahead)
                decodedWhileDrawing.push_back(sprite.Entry());
        });
    }

    ~AFewShelves() override {
        SpriteDecoder::SetListener(nullptr);
        driver.AfterFrame = nullptr;
    }

    static std::string Packed() {
        static const TempFolder folder;
        static const std::string content = PackLargeLibrary(folder / "library", {.Books = 12, .SmallPictures = true});
        return content;
    }

    std::vector<std::string> decodedWhileDrawing;
};

// The covers of the tabs that are not open are made while the library rests, so that opening one only shows them.
TEST_F(AFewShelves, MakeTheCoversOfTheOtherTabsWhileTheLibraryRests) {
    LaunchToLibrary();
    driver.Wait(3);
    decodedWhileDrawing.clear();
    for (const char* tab : {"tab_all_books", "tab_your_books", "tab_dating"}) {
        Tap(tab);
        driver.Wait(1);
    }

    EXPECT_THAT(decodedWhileDrawing, IsEmpty());
}

} // namespace
} // namespace Fablekit
