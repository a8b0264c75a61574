#pragma once

#include "Source.h"

namespace Fablekit::Pack {

/// Throws at a price of the catalogue or of a book's configuration that is not a whole number of 0 or more: the app
/// would give the reader what a negative price names, and the game server would refuse to start on a text.
void CheckCataloguePrices(const Path& catalogueFile, const Json& catalogue);
void CheckBookPrices(const Path& bookConfig, const Json& config);

/// Throws when a language's "finished_books" and the catalogue's "is_finished" disagree about a book, which then
/// ends with "To be continued", or is ended by the app but not by the server.
void CheckFinishedBooks(const Path& configFile, const Json& config, const Json& catalogue);

/// Throws at a chapter that lacks a language that an earlier chapter of its book has: the book would end there for
/// its readers.
void CheckChapterLanguages(const Path& catalogueFile, const Json& catalogue);

/// Refuses a language of config.json that no interface table names for some reader, since the language window would
/// show its row empty. Warns of a language without its interface or library table, and of an interface table that
/// lacks some of the built-in English one's texts: the app shows the English texts in their place.
void CheckInterfaceTables(const Path& source, const Json& config, Warnings& warnings);

/// Warns of a girl's level whose gift is none of the app's gift icons, of which the app shows one at random.
void CheckGifts(const Path& catalogueFile, const Json& catalogue, Warnings& warnings);

} // namespace Fablekit::Pack
