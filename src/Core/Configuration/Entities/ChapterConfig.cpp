/*
 * Decides which hairstyles and outfits a part offers, by comparing the "CHAPTER_PART" places in
 * the availability mappings with the part's own. Both getters run one filter over their own
 * mapping, and the filter puts each entry to PartComparer. A malformed part id throws to the
 * caller, while a malformed mapping entry is logged and only keeps its own item off the list.
 */
#include "Core/Configuration/Entities/ChapterConfig.h"

#include "Core/Tools/VemraLogger.h"
#include "Platform/Base/Strings.h"

namespace Fablekit {

namespace {

int ReadNumber(const std::string& piece) {
    const auto number = Strings::ParseInt(piece);
    if (!number)
        throw FormatError("\"" + piece + "\" is not a chapter or part number");
    return *number;
}

std::vector<std::string> SplitPlace(const std::string& text) {
    auto pieces = Strings::Split(text, '_');
    if (pieces.size() < 2)
        throw FormatError("\"" + text + "\" does not name a chapter and a part");
    return pieces;
}

std::vector<std::string> ItemsForPart(const ChapterConfig& config, const OrderedMap<std::string>& mapping,
                                      const std::string& fullPartId) {
    // The numbers are taken from the end, so what comes before them may hold underscores:
    // "my_book_2_5" gives chapter 2, part 5.
    const auto pieces = SplitPlace(fullPartId);
    const int chapter = ReadNumber(pieces[pieces.size() - 2]);
    const int part = ReadNumber(pieces.back());

    std::vector<std::string> items;
    for (const auto& item : mapping)
        if (config.PartComparer(item, chapter, part))
            items.push_back(item.first);
    return items;
}

} // namespace

std::vector<std::string> ChapterConfig::GetHairsForPart(const std::string& fullPartId) const {
    return ItemsForPart(*this, MinLevelAvailabilityHairsMapping, fullPartId);
}

std::vector<std::string> ChapterConfig::GetOutfitsForPart(const std::string& fullPartId) const {
    return ItemsForPart(*this, MinLevelAvailabilityOutfitsMapping, fullPartId);
}

bool ChapterConfig::PartComparer(const OrderedMap<std::string>::Entry& item, int chapterId, int partId) const {
    // Both sides pass through RealChapterIndex before they are compared. If it maps "7" to 3, then
    // "7_2" counts as chapter 3, part 2; an unmapped chapter stands for itself.
    const auto place = [this](int chapter, int part) {
        return std::pair(RealChapterIndex.ValueOr(std::to_string(chapter), chapter), part);
    };
    try {
        std::vector<int> numbers;
        // All the pieces must be numbers, though only the first two are compared, so "2_5_x" is
        // refused.
        for (const auto& piece : SplitPlace(item.second))
            numbers.push_back(ReadNumber(piece));
        // Pairs compare by chapter, then by part. An item marked "2_3" is not yet offered in part
        // 2_3 but is in 2_4 and in 3_1.
        const bool available = place(numbers[0], numbers[1]) < place(chapterId, partId);
        VemraLogger::Log("PartComparer: " + item.first + (available ? " available" : " not available"));
        return available;
    } catch (const FormatError& error) {
        VemraLogger::LogError("PartComparer: critical error " + item.first, error);
        return false;
    }
}

} // namespace Fablekit
