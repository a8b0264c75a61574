#pragma once

#include "Platform/Runtime/Binder.h"
#include "Platform/Ui/Tween.h"
#include "VemraSDK/Books/BookEntity.h"

namespace Fablekit {

class GirlAvatarDialog;
class GirlAvatarGiftAnimator;

/// A girl's portrait. Her emotion, her line and the glow behind her follow the relationship level.
class GirlAvatar : public Component {
public:
    void Init(const std::string& bookId, const std::string& girlId, int currentLevel, int maxLevel);
    void UpdateStaticView();
    /// Shows the stored level without animation.
    void SetCurrentLevel();
    void UpgradeLevel(int newLevel);
    /// The gift flies and she smiles.
    void ShowGiftAnimation(const Sprite& giftImage);

protected:
    void Bind(Binder& view) override;

private:
    /// Two stacked images; the front one is what shows at rest.
    struct CrossFader {
        void Set(const Sprite& sprite) const;
        Tween FadeTo(const Sprite& sprite, float duration) const;

        Image back;
        Image front;
    };

    void LoadEmotions();
    void GirlSmileAnimation();
    int EmotionIndex() const;
    Sprite Emotion(int index) const;
    Sprite EmotionBackground() const;
    std::string Line() const;

    CrossFader _avatar;
    CrossFader _emotionBackground;
    Image _background;
    std::vector<Sprite> _emotionBackgrounds;
    Ref<GirlAvatarGiftAnimator> _giftAnimator;
    Ref<GirlAvatarDialog> _girlDialog;
    std::string _girlId;
    int _currentLevel = 0;
    int _maxLevel = 0;
    GirlData _girlData;
    Tween _smileAnimation;
    Tween _changeBackgroundAnimation;
    std::vector<Sprite> _girlEmotions;
};

} // namespace Fablekit
