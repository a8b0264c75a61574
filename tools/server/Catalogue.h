#pragma once

#include "server/Json.h"

#include <set>

namespace Fablekit::Server {

/// What the rules need to know of the packed content. Ids are shared by all books; the first to name one prices it.
struct Catalogue {
    struct Chapter {
        std::string Book;
        int Index = 0;
        bool NeedsBuying = false;
        bool IsMiniStory = false;
        bool IsFirst = false;
        /// The last chapter of a book that will get no more.
        bool EndsBook = false;
    };

    struct Girl {
        std::string Id;
        std::string Book;
        /// Each {"cost", "reward_type", "reward_id"}.
        Json Levels;
    };

    using Crystals = std::map<std::string, int>;

    std::vector<std::string> Books;
    std::map<std::string, Chapter> Chapters;
    std::vector<Girl> Girls;
    Crystals Options, Outfits, Heads, Photos, AudioMessages, Rewards;
    /// What each book's hero wears at its start; every player owns these.
    std::set<std::string> FirstOutfits, FirstHeads;

    /// Errors name the file.
    static Catalogue Load(const std::string& contentFolder);
};

} // namespace Fablekit::Server
