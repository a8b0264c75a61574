/*
 * Turns a source folder into the bundles of a content server, from the command line. `main` checks
 * the arguments and maps the outcome to an exit code: 0 for success or help, 1 for a failure while
 * packing, 2 for wrong usage. `PackFolder` sets up Qt, then packs, writes and reports warnings in
 * that order, and its errors reach `main` as exceptions.
 */
#include "Output.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QResource>
#include <iostream>

using namespace Fablekit::Pack;

extern "C" const uchar _binary_resources_rcc_start[];

namespace {

constexpr const char* Usage = "usage: fablekit-pack SOURCE_DIR OUT_DIR";
constexpr const char* Description =
    "Packs a whole source folder, a library of books laid out as docs/content.md says, into the bundles that a\n"
    "content server offers, such as fablekit-server --content OUT_DIR.\n\n"
    "Stops at the first slip that the app would drop, skip or misread, naming its file and, in a scenario, the part\n"
    "and task that hold it, and leaves the earlier output as it was. Warns of what the app shows with a stand-in:\n"
    "a face that a character lacks, texts that it takes from English, a gift icon that it picks at random; and writes\n"
    "the library all the same.";

// A leading dash marks an option, so `--help out` gets the usage text and code 2.
bool IsFolderName(std::string_view argument) { return !argument.empty() && !argument.starts_with('-'); }

void PackFolder(const Path& source, const Path& output) {
    // Text in an SVG needs Qt's fonts, and those need an application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules("*.warning=false");
    // QGuiApplication keeps references to the count and the argument array, so both are declared
    // before it and outlive it.
    int count = 1;
    char name[] = "fablekit-pack";
    char* arguments[] = {name, nullptr};
    const QGuiApplication application(count, arguments);
    QResource::registerResource(_binary_resources_rcc_start);

    Rasteriser rasteriser(output / ".pictures");
    // Packing finishes before writing starts: if it throws, neither `WriteLibrary` nor `SaveCache`
    // is reached.
    const Library library = PackLibrary(source, rasteriser);
    WriteLibrary(library, output);
    rasteriser.SaveCache();
    for (const std::string& warning : library.warnings)
        std::cerr << "fablekit-pack: warning: " << warning << '\n';
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << Usage << "\n\n" << Description << '\n';
        return 0;
    }
    if (argc != 3 || !IsFolderName(argv[1]) || !IsFolderName(argv[2])) {
        std::cerr << Usage << '\n';
        return 2;
    }
    try {
        PackFolder(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "fablekit-pack: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
