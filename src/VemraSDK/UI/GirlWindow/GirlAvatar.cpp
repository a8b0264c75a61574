/*
 * Draws a girl's portrait, speech line and background from her level, either at once or with
 * fades. Init stores the level and loads the pictures, and SetCurrentLevel then derives the view
 * from them. An upgrade takes two calls: UpgradeLevel stores the new level and changes the line
 * and the background, and ShowGiftAnimation changes the face, so it must come second.
 */
#include "VemraSDK/UI/GirlWindow/GirlAvatar.h"

#include "Platform/Runtime/Application.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/DataLoading/ObjectLoader.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/UI/GirlWindow/GirlAvatarDialog.h"
#include "VemraSDK/UI/GirlWindow/GirlAvatarGiftAnimator.h"

namespace Fablekit {
namespace {

constexpr int EMOTION_COUNT = 3;
constexpr int LevelsPerEmotion = 4;
constexpr int LevelsPerLine = 2;
constexpr float LineTime = 0.8f;
constexpr float BackgroundTime = 0.5f;
constexpr float SmileInTime = 0.25f;
constexpr float SmileTime = 0.75f;
constexpr float SmileOutTime = 1;

// Needs a non-empty list. An index past its end gives the last sprite: 3 in a list of three gives
// sprite 2.
Sprite Capped(const std::vector<Sprite>& sprites, int index) {
    return sprites.at(std::clamp(index, 0, static_cast<int>(sprites.size()) - 1));
}

} // namespace

void GirlAvatar::CrossFader::Set(const Sprite& sprite) const {
    back.SetSprite(sprite);
    back.SetAlpha(0);
    front.SetSprite(sprite);
    front.SetAlpha(1);
}

Tween GirlAvatar::CrossFader::FadeTo(const Sprite& sprite, float duration) const {
    // The back image is filled when the fade starts, not when it is built. The smile builds two
    // fades in advance, and the second would otherwise replace the picture that the first
    // uncovers.
    const auto prepare = [sprite, back = back] {
        back.SetSprite(sprite);
        back.SetAlpha(1);
    };
    return Tweens::Fade(front, 0, duration).OnStart(prepare).OnComplete([sprite, self = *this] { self.Set(sprite); });
}

void GirlAvatar::Bind(Binder& view) {
    view.Field("backAvatar", _avatar.back);
    view.Field("frontAvatar", _avatar.front);
    view.Field("background", _background);
    view.Field("backEmotionBackground", _emotionBackground.back);
    view.Field("frontEmotionBackground", _emotionBackground.front);
    view.Field("emotionBackgrounds", _emotionBackgrounds);
    view.Field("giftAnimator", _giftAnimator);
    view.Field("girlDialog", _girlDialog);
}

void GirlAvatar::Init(const std::string& bookId, const std::string& girlId, int currentLevel, int maxLevel) {
    _girlData = LibraryManager::Instance()->GetGirlData(bookId, girlId);
    _currentLevel = currentLevel;
    _maxLevel = maxLevel;
    _girlId = girlId;
    LoadEmotions();
    UpdateStaticView();
    SetCurrentLevel();
    _giftAnimator->Reset();
    _giftAnimator->DisableParticle();
}

void GirlAvatar::LoadEmotions() {
    _girlEmotions.clear();
    for (int index = 0; index < EMOTION_COUNT; ++index)
        _girlEmotions.push_back(ObjectLoader::LoadResource<Sprite>(Format("{0}_{1}", _girlData.AvatarPath, index)));
    Application::ReleaseUnusedAssets();
}

void GirlAvatar::UpdateStaticView() {
    _background.SetSprite(ObjectLoader::LoadResource<Sprite>(_girlData.BackgroundPath));
    _girlDialog->SetName(UiText(_girlId));
}

void GirlAvatar::SetCurrentLevel() {
    _smileAnimation.Kill();
    _changeBackgroundAnimation.Kill();
    _avatar.Set(Emotion(EmotionIndex()));
    _girlDialog->SetText(Line());
    _emotionBackground.Set(EmotionBackground());
}

void GirlAvatar::UpgradeLevel(int newLevel) {
    _currentLevel = newLevel;
    _girlDialog->ShowText(Line(), LineTime);
    // Finishing the running fade first leaves its sprite at rest in front, so the new fade starts
    // from a whole picture.
    _changeBackgroundAnimation.Complete();
    _changeBackgroundAnimation = _emotionBackground.FadeTo(EmotionBackground(), BackgroundTime);
}

void GirlAvatar::ShowGiftAnimation(const Sprite& giftImage) {
    _giftAnimator->Show(giftImage, nullptr);
    GirlSmileAnimation();
}

void GirlAvatar::GirlSmileAnimation() {
    _smileAnimation.Complete();
    const int now = EmotionIndex();
    // On entering a new emotion the face stays: at level 4, 4 / 4 = 1 differs from 3 / 4 = 0. At
    // level 5 both give 1, so she shows emotion 2 for a moment and returns to 1.
    if (now != (_currentLevel - 1) / LevelsPerEmotion) {
        _smileAnimation = _avatar.FadeTo(Emotion(now), SmileInTime);
        return;
    }
    _smileAnimation = Sequence(Object())
                          .Append(_avatar.FadeTo(Emotion(now + 1), SmileInTime))
                          .AppendInterval(SmileTime)
                          .Append(_avatar.FadeTo(Emotion(now), SmileOutTime));
}

// The top level gets the last emotion whatever its number: of 6 levels, level 6 gives 2, although
// 6 / 4 is 1.
int GirlAvatar::EmotionIndex() const {
    return _currentLevel == _maxLevel ? EMOTION_COUNT - 1 : _currentLevel / LevelsPerEmotion;
}
Sprite GirlAvatar::Emotion(int index) const { return Capped(_girlEmotions, index); }
Sprite GirlAvatar::EmotionBackground() const { return Capped(_emotionBackgrounds, _currentLevel / LevelsPerEmotion); }
std::string GirlAvatar::Line() const {
    return UiText(Format("{0}_{1}", "girl_window_dialog_text", _currentLevel / LevelsPerLine));
}

} // namespace Fablekit
