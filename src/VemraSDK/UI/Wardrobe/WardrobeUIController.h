#pragma once

#include "Platform/Ui/Widgets.h"
#include "VemraSDK/Generic/Singletons.h"

namespace Fablekit {

enum class CustomizeType;

/// Lets the reader dress the hero.
class WardrobeUIController : public GenericMBSingletone<WardrobeUIController> {
public:
    void Open();
    void PartedSetup(std::vector<std::string> customizeIds, const std::string& currentId, CustomizeType customizeType);
};

} // namespace Fablekit
