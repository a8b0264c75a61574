#pragma once

#include "Platform/Base/EnumNames.h"

namespace Fablekit {

enum class SocialType { guest, facebook, google, apple };

constexpr auto NameTable(SocialType) {
    using enum SocialType;
    return std::to_array<EnumName<SocialType>>(
        {{guest, "guest"}, {facebook, "facebook"}, {google, "google"}, {apple, "apple"}});
}

/// Who a login found the player to be.
struct UserSocialData {
    Fablekit::SocialType SocialType = Fablekit::SocialType::guest;
    std::string Id;
    std::string Email;
};

} // namespace Fablekit
