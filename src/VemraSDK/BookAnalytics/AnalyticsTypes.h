/*
 * Supplies the fixed vocabularies of analytics events: enums for reasons, outcomes and screens,
 * and for each enum a constexpr table that pairs its values with text. The tables are overloads of
 * one function, picked by the type of an argument whose value is ignored, so generic code can ask
 * for the names of whatever enum it was given. An enum and its table are separate lists and have
 * to be changed together.
 */
#pragma once

#include "Platform/Base/EnumNames.h"

namespace Fablekit {

/// Why a balance changed.
enum class CurrencyAccrualType {
    // Counting starts at 1, so a zero-initialized value matches no enumerator, not even Undefined,
    // which is 9. The run reaches BuyMiniStory at 13, then SlotReward jumps to 15 and leaves 14
    // unassigned; BuyAudioMessage ends at 22. Inserting a value in the middle would renumber those
    // after it up to the next explicit number.
    Award = 1,
    Daily,
    RewardedAds,
    Offerwall,
    Subscription,
    BuyOption,
    BuyHair,
    BuyOutfit,
    Undefined,
    BuyPhoto,
    Registration,
    AddSocial,
    BuyMiniStory,
    SlotReward = 15,
    GirlUpgrade,
    JackpotReward,
    SlotQuestReward,
    SlotMove,
    SlotBoxes,
    SlotEnergyAd,
    BuyAudioMessage,
};

enum class PhotoAccrualType { buy, girl_upgrade };
enum class MediaShowResult { Bought, Skipped, Owned };
enum class InAppPurchasesType { chapter, restart_chapter, outfit, hair, option, photo, girl_upgrade, audio_message };
enum class AuthorizationScreenType { startup_login };

// The array takes its length from the list, here 21 entries for 21 enumerators. A new enumerator
// without a row still compiles, and then its value has no text in the table.
constexpr auto NameTable(CurrencyAccrualType) {
    using enum CurrencyAccrualType;
    return std::to_array<EnumName<CurrencyAccrualType>>({{Award, "Award"},
                                                         {Daily, "Daily"},
                                                         {RewardedAds, "RewardedAds"},
                                                         {Offerwall, "Offerwall"},
                                                         {Subscription, "Subscription"},
                                                         {BuyOption, "BuyOption"},
                                                         {BuyHair, "BuyHair"},
                                                         {BuyOutfit, "BuyOutfit"},
                                                         {Undefined, "Undefined"},
                                                         {BuyPhoto, "BuyPhoto"},
                                                         {Registration, "Registration"},
                                                         {AddSocial, "AddSocial"},
                                                         {BuyMiniStory, "BuyMiniStory"},
                                                         {SlotReward, "SlotReward"},
                                                         {GirlUpgrade, "GirlUpgrade"},
                                                         {JackpotReward, "JackpotReward"},
                                                         {SlotQuestReward, "SlotQuestReward"},
                                                         {SlotMove, "SlotMove"},
                                                         {SlotBoxes, "SlotBoxes"},
                                                         {SlotEnergyAd, "SlotEnergyAd"},
                                                         {BuyAudioMessage, "BuyAudioMessage"}});
}

// The using-declaration stays inside the function because enumerators repeat between enums:
// girl_upgrade is in this one and in InAppPurchasesType, and bringing both into one scope would
// clash.
constexpr auto NameTable(PhotoAccrualType) {
    using enum PhotoAccrualType;
    return std::to_array<EnumName<PhotoAccrualType>>({{buy, "buy"}, {girl_upgrade, "girl_upgrade"}});
}

constexpr auto NameTable(MediaShowResult) {
    using enum MediaShowResult;
    return std::to_array<EnumName<MediaShowResult>>({{Bought, "Bought"}, {Skipped, "Skipped"}, {Owned, "Owned"}});
}

constexpr auto NameTable(InAppPurchasesType) {
    using enum InAppPurchasesType;
    return std::to_array<EnumName<InAppPurchasesType>>({{chapter, "chapter"},
                                                        {restart_chapter, "restart_chapter"},
                                                        {outfit, "outfit"},
                                                        {hair, "hair"},
                                                        {option, "option"},
                                                        {photo, "photo"},
                                                        {girl_upgrade, "girl_upgrade"},
                                                        {audio_message, "audio_message"}});
}

constexpr auto NameTable(AuthorizationScreenType) {
    using enum AuthorizationScreenType;
    return std::to_array<EnumName<AuthorizationScreenType>>({{startup_login, "startup_login"}});
}

/// No guided tutorial runs, so its scenarios and steps are known by their numbers alone.
enum class TutorialType { None };
enum class TutorialStep { None };

// Numbers other than that of None are still valid values, since a scoped enum can hold any int,
// but the table has no text for them.
constexpr auto NameTable(TutorialType) { return std::to_array<EnumName<TutorialType>>({{TutorialType::None, "None"}}); }
constexpr auto NameTable(TutorialStep) { return std::to_array<EnumName<TutorialStep>>({{TutorialStep::None, "None"}}); }

} // namespace Fablekit
