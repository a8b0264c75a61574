#pragma once

#include "VemraSDK/BooksBundlesSystem/BundlesList.h"

// The readers of "bundles_list.json". What is missing reads as empty. A value of the wrong kind, or a bundle name that
// leads out of the platform's folder, throws `FormatError`; the list reader leaves out such a part unless the start
// needs it.

namespace Fablekit {

class JsonNode;

class BundlesListJsonWorker {
public:
    static void Deserialize(BundlesList& bundlesList, const JsonNode& json);
};

class BookBundleDataJsonWorker {
public:
    static void Deserialize(BookBundleData& book, const JsonNode& json);
};

class ChapterBundleDataJsonWorker {
public:
    static void Deserialize(ChapterBundleData& chapter, const JsonNode& json);
};

class BundleDataJsonWorker {
public:
    static void Deserialize(BundleData& bundle, const JsonNode& json);
};

} // namespace Fablekit
