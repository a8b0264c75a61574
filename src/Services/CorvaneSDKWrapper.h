#pragma once

#include "Platform/Base/JsonNode.h"

namespace Fablekit {

struct CorvaneSDKRemoteConfigKeys {
    static constexpr const char* AB_STARTER_BOOK = "ab_new_starter_book";
    static constexpr const char* OFFERWALL = "offerwall_app";
    static constexpr const char* CHECK_TECH_REWARD = "check_tech_reward";
    static constexpr const char* TECH_REWARD_KEYS = "tech_reward_keys";
    static constexpr const char* TECH_REWARD_CRYSTALS = "tech_reward_crystals";
    static constexpr const char* CHECK_USER_IDFA = "check_user_idfa";
    static constexpr const char* ROULETTE_TYPE = "ab_roulette_type";
    static constexpr const char* AD_OPTIONS_ENABLED = "ad_options_enabled";
    static constexpr const char* AUDIO_MESSAGES_ENABLED = "audio_messages_enabled";
    static constexpr const char* AD_REWARD_TYPE = "ad_reward_type";

    static constexpr const char* OFFERWALL_IRONSOURCE = "ironsource";
    static constexpr const char* OFFERWALL_TAPJOY = "tapjoy";
    static constexpr const char* NONE = "none";
    static constexpr const char* DEFAULT = "default";
};

/// The remote values that the game server has confirmed.
class LocalConfig {
public:
    explicit LocalConfig(OrderedMap<std::string> values) : _values(std::move(values)) {}

    const std::string& operator[](const std::string& key) const { return _values.At(key); }

private:
    OrderedMap<std::string> _values;
};

/// Reads the confirmed remote values. A key that is not among them throws `KeyNotFoundError`, as every key does
/// before the first exchange.
class CorvaneSDKWrapper {
public:
    static void SetLocalConfig(LocalConfig config) { _localConfig = std::move(config); }
    static std::string GetRemoteConfigString(const std::string& key);
    /// 0 for a value that is no integer.
    static int GetRemoteConfigInt(const std::string& key);

private:
    static inline std::optional<LocalConfig> _localConfig;
};

class JsonTreeExtensions {
public:
    /// The members of all the node's children in one map. Of a key in two of them the later value holds.
    static OrderedMap<std::string> AsDictionary(const JsonNode& node);
};

} // namespace Fablekit
