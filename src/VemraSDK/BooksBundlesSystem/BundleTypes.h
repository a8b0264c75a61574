/*
 * Names the kinds of bundle that a request can ask for and the codes with which it can fail.
 * `BundlesManager` keeps the kind beside each bundle it loads, and hands the code to the request's
 * failure callback. The tables turn both into text for its log lines.
 */
#pragma once

#include "Platform/Base/EnumNames.h"

#include <stdexcept>

namespace Fablekit {

enum class BundleType { Base, Chapter, Localization, Icons, Photo, AudioMessages };

// The parameter has no name because only its type matters: it picks the overload. The entries are
// written by hand, so a new enumerator needs its own line here.
constexpr auto NameTable(BundleType) {
    using enum BundleType;
    return std::to_array<EnumName<BundleType>>({{Base, "Base"},
                                                {Chapter, "Chapter"},
                                                {Localization, "Localization"},
                                                {Icons, "Icons"},
                                                {Photo, "Photo"},
                                                {AudioMessages, "AudioMessages"}});
}

enum class BundlesError {
    // The device's copy of the list is missing, unreadable or empty. The stored version then
    // becomes 0 and the copy counts as broken, so the next request downloads the list again.
    LoadBundles_BundleListJsonNullOrEmpty,
    // Also stands for a list that does not parse at the start, and for exceptions that no step has
    // given a code.
    LoadBundles_UnexpectedError,
    // A bundle's download failed with an error text; without a text the code is the next one.
    MakeBundlesList_BundleDownloadingError,
    MakeBundlesList_BundleIsNull,
    MakeBundlesList_UnexpectedError,
    UpdateBundlesList_NetworkError,
    // The new list reads but could not be stored. Its version is not stored either, so a later
    // request fetches it again.
    UpdateBundlesList_WriteBundlesListError,
    UpdateBundlesList_UnexpectedError,
    GetInfoVersion_NetworkError,
    GetInfoVersion_UnexpectedError,
    /// A request that asks for more than the device has room for, or more bundles than any library has.
    LoadBundles_TooLarge,
};

constexpr auto NameTable(BundlesError) {
    using enum BundlesError;
    return std::to_array<EnumName<BundlesError>>({
        {LoadBundles_BundleListJsonNullOrEmpty, "LoadBundles_BundleListJsonNullOrEmpty"},
        {LoadBundles_UnexpectedError, "LoadBundles_UnexpectedError"},
        {MakeBundlesList_BundleDownloadingError, "MakeBundlesList_BundleDownloadingError"},
        {MakeBundlesList_BundleIsNull, "MakeBundlesList_BundleIsNull"},
        {MakeBundlesList_UnexpectedError, "MakeBundlesList_UnexpectedError"},
        {UpdateBundlesList_NetworkError, "UpdateBundlesList_NetworkError"},
        {UpdateBundlesList_WriteBundlesListError, "UpdateBundlesList_WriteBundlesListError"},
        {UpdateBundlesList_UnexpectedError, "UpdateBundlesList_UnexpectedError"},
        {GetInfoVersion_NetworkError, "GetInfoVersion_NetworkError"},
        {GetInfoVersion_UnexpectedError, "GetInfoVersion_UnexpectedError"},
        {LoadBundles_TooLarge, "LoadBundles_TooLarge"},
    });
}

/// Carries a failed download to the crash reporter. It is never thrown.
struct BundlesException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace Fablekit
