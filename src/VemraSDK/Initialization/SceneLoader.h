/*
 * Starts a coroutine that loads a scene asynchronously, waits for it to finish and then runs the
 * caller's callback.
 */
#pragma once

#include "Platform/Runtime/Scenes.h"
#include "VemraSDK/Generic/CoroutineRunner.h"

namespace Fablekit {

class SceneLoader {
public:
    explicit SceneLoader(std::shared_ptr<ICoroutineRunner> coroutineRunner)
        : _coroutineRunner(std::move(coroutineRunner)) {}

    /// Replaces the present scene on a later frame, then calls `onLoaded`.
    void Load(const std::string& name, Action onLoaded = {}) {
        _coroutineRunner->StartCoroutine(LoadScene(name, std::move(onLoaded)));
    }

private:
    // Static, with arguments by value: the suspended coroutine keeps its own copies and needs
    // neither this loader nor the caller's string.
    static Routine LoadScene(std::string name, Action onLoaded) {
        Scenes::Loading loading = Scenes::LoadAsync(name);
        co_await loading;
        Invoke(onLoaded);
    }

    std::shared_ptr<ICoroutineRunner> _coroutineRunner;
};

} // namespace Fablekit
