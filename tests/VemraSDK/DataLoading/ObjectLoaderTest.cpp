/*
 * Publishes small bundles to the test server, loads them into the running app and checks which
 * picture or text a lookup returns. The picture tests fill the indexes through `ObjectLoader`
 * first and then ask for sprites whose bytes are plain words, so an expectation shows which atlas
 * answered. The last test publishes the text bundles in changing states and reads each state
 * through a fresh table.
 */
#include "VemraSDK/DataLoading/ObjectLoader.h"

#include "Core/Base/CustomizeType.h"
#include "Platform/Storage/Preferences.h"
#include "Support/ContentUpdateTest.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Localization/LanguageHelper.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"

namespace Fablekit {
namespace {

class Loading : public ContentUpdateTest {
protected:
    /// Loads a bundle of these entries into the running app.
    void Load(const std::string& bundle, const OrderedMap<std::string>& entries) {
        Publish(bundle, entries);
        const Ref<BundlesManager> manager = BundlesManager::Instance();
        // Drops what an earlier call loaded under the same name, as the text test loads
        // `localization` three times with different entries.
        manager->Unload({{bundle}});
        manager->ConfigRequest({}, [](BundlesError) { ADD_FAILURE(); });
        driver.Wait(1);
        const BundlesList& list = manager->BundlesList();
        // The name is looked up in the refreshed list, and only these four groups are searched,
        // the last being the bundles of chapter `lighthouse_ch1`. A name found in none of them
        // requests nothing.
        for (const auto& group :
             {list.Atlases, list.Photos, list.Localization, list.GetChapterBundles("lighthouse", "lighthouse_ch1")})
            for (const BundleData& entry : group)
                if (entry.Bundle == bundle)
                    manager->BundlesRequest(BundleType::Base, {entry}, {}, [](BundlesError) { ADD_FAILURE(); });
        driver.Wait(1);
    }

    // Each call fills a new table, so no text carries over from a table filled before, and a
    // change of bundle or language shows at once. A key without a text reads as "absent", which
    // keeps it apart from an empty text.
    static std::string Translate(const std::function<void(LocalizationManager&)>& load, const std::string& key) {
        LocalizationManager table;
        load(table);
        return table.GetLocaledText(key).value_or("absent");
    }
};

TEST_F(Loading, TheIndexesTellWhichAtlasHoldsASprite) {
    LaunchToConsent();
    Load("atlases", {{"atlases_items.json", R"({"bad": [], "sea_1": ["Gull"], "sea_2": ["Gull", "boat"]})"},
                     {"sea_1.atlas/gull.png", "first gull"},
                     {"sea_2.atlas/gull.png", "second gull"},
                     {"sea_2.atlas/boat.png", "boat"},
                     {"sea.atlas/wave.png", "wave"}});
    Load("photos/express", {{"express.json", R"({"express_b": ["kiss"]})"}, {"express_b.atlas/kiss.png", "kiss"}});
    ObjectLoader::LoadAtlasesInfo();
    ObjectLoader::LoadPhotoAtlasesInfo("express");
    ObjectLoader::LoadPhotoAtlasesInfo("never_loaded");

    // Both `sea_1` and `sea_2` list Gull, and the earlier index entry wins. `boat` is found
    // through the second, and `wave`, which the index doesn't list, comes from the atlas called
    // `sea` itself.
    EXPECT_EQ(ObjectLoader::LoadIcon("sea", "Gull").Bytes(), "first gull");
    EXPECT_EQ(ObjectLoader::LoadIcon("sea", "boat").Bytes(), "boat");
    EXPECT_EQ(ObjectLoader::LoadIcon("sea", "wave").Bytes(), "wave");
    EXPECT_EQ(ObjectLoader::LoadPhoto("express", "kiss").Bytes(), "kiss");
    EXPECT_FALSE(ObjectLoader::LoadIcon("hill", "wave"));
    EXPECT_FALSE(ObjectLoader::LoadPhoto("express", "other"));
    EXPECT_TRUE(ObjectLoader::LoadResource<Sprite>("Icons/Crystal"));
    EXPECT_THROW(ObjectLoader::LoadFromTextAsset("nothing"), NullReferenceError);
}

TEST_F(Loading, OutfitsAndLateAtlasesComeFromTheRunningBook) {
    LaunchToConsent();
    Load("lighthouse", {{"character_items.json", R"({"hair": [{"id": "bun", "atlas_id": "a"}],
                           "clothes": [{"id": "coat", "atlas_id": "a"}, {"id": "coat", "atlas_id": "b"}]})"},
                        {"a.atlas/coat.png", "first"},
                        {"a.atlas/bun.png", "bun"},
                        {"b.atlas/coat.png", "second"}});
    LibraryManager::Instance()->CurrentBookId = "lighthouse";
    // The outfit isn't found until the book's index has been read, although its bundle is already
    // loaded.
    EXPECT_FALSE(ObjectLoader::LoadCharacterItem(CustomizeType::outfit, "coat"));
    ObjectLoader::LoadCharacterItemsInfo("lighthouse");
    EXPECT_EQ(ObjectLoader::LoadCharacterItem(CustomizeType::outfit, "coat").Bytes(), "first");
    // The index lists `bun` under hair, so asking for it as a head finds nothing, even with the
    // picture in atlas `a`.
    EXPECT_FALSE(ObjectLoader::LoadCharacterItem(CustomizeType::head, "bun"));

    std::vector<bool> found;
    for (const char* name : {"b", "unknown"})
        SpriteAtlas::Request(name, [&](const SpriteAtlas& atlas) { found.push_back(static_cast<bool>(atlas)); });
    // The callback runs for an unknown atlas too, with an empty one, and both have run by now
    // without another frame.
    EXPECT_THAT(found, testing::ElementsAre(true, false));
}

TEST_F(Loading, TextTablesFallBackToEnglishKeyByKey) {
    Preferences::SetString("LOCALIZATION_NAME", "ru");
    EXPECT_EQ(LanguageHelper::CurrentLanguage(), "en") << "no configuration lists it yet";
    LaunchToConsent();
    EXPECT_TRUE(Shows("Прежде чем начать")) << "the prompt opened before the table arrived";

    const auto loadUi = [](LocalizationManager& table) { table.Init("ui_localization"); };
    Load("localization", {{"ui_localization_en.json", R"({"retry": "downloaded"})"}});
    EXPECT_EQ(Translate(loadUi, "retry"), "downloaded");
    EXPECT_EQ(Translate(loadUi, "ok_text"), "OK") << "a key that the downloaded table lacks is the built-in one";
    Load("localization", {{"ui_localization_ru.json", "{"}, {"ui_localization_en.json", R"({"retry": "downloaded"})"}});
    EXPECT_EQ(Translate(loadUi, "retry"), "downloaded") << "an unreadable table leaves the English below it";
    Load("localization", {{"ui_localization_ru.json", R"({"retry": "Повторить", "ok_text": ""})"},
                          {"ui_localization_en.json", R"({"retry": "downloaded", "cancel": "Not now"})"}});
    EXPECT_EQ(Translate(loadUi, "retry"), "Повторить");
    EXPECT_EQ(Translate(loadUi, "ok_text"), "") << "an empty text is the language's own";
    EXPECT_EQ(Translate(loadUi, "cancel"), "Not now") << "a key that the language lacks is English";

    const auto loadBook = [](LocalizationManager& table) { table.InitBookLocalization("lighthouse", "localization"); };
    Load("lighthouse", {{"localization_en.json", R"({"retry": "the book's", "line": "Hello"})"},
                        {"localization_ru.json", R"({"line": "Привет"})"}});
    // `retry` is missing from the book's Russian table. The book's English text wins over the
    // Russian one that the interface table holds.
    EXPECT_EQ(Translate(loadBook, "retry"), "the book's") << "a book's own English stands for a text it lacks";
    EXPECT_EQ(Translate(loadBook, "line"), "Привет");
    // Asking for `tr` puts English in force, so the line is no longer the Russian one.
    LanguageHelper::SetCurrentLanguage("tr");
    EXPECT_EQ(LanguageHelper::CurrentLanguage(), "en");
    EXPECT_EQ(Translate(loadBook, "line"), "Hello");
}

} // namespace

} // namespace Fablekit
