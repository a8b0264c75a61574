#pragma once

#include "Platform/Ui/Widgets.h"
#include "VemraSDK/Generic/Singletons.h"

namespace Fablekit {

/// The bar that shows how many bundles of a request have been loaded. Downloads queue behind one another, so the bar
/// stays up until every download that showed it has hidden it again.
class DownloadProgressController : public GenericMBSingletone<DownloadProgressController> {
public:
    /// Each call is matched by one `Hide`.
    void Show();
    void Hide();

    void ResetProgress();
    void SetProgress(int current, int max);
    /// Shows the bundle manager's counters.
    void SetCurrentProgress();
    void SetDone(const std::string& doneText);

    /// A progress callback for a bundle request that keeps the bar up to date.
    static void Follow(float /*progress*/) { Instance()->SetCurrentProgress(); }

protected:
    void Bind(Binder& view) override;
    void OnAwakeAction() override;

private:
    void SetText(const std::string& text);

    Canvas _canvas;
    SceneObject _textProgressBlock;
    Text _progressText;
    Slider _slider;
    bool _needTextUpdate = false;
    /// The words before the counters: the template's own, or else the current language's.
    std::string _additiveText;
    std::string _fixedText;
    int _shownBy = 0;
};

} // namespace Fablekit
