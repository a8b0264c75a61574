/*
 * Loads an audio message from JSON resources under one path. TryGetAudioMessageData reads the info
 * file, then the words in the current language or else in English, and gives up if either is
 * missing. The clip is loaded and the speaker's name looked up after both checks pass, so an
 * incomplete message costs no clip load.
 */
#include "VemraSDK/UI/MediaMessages/AudioMessageData.h"

#include "Core/Tools/VemraLogger.h"
#include "Platform/Base/Log.h"
#include "Platform/Outside/OutsideServices.h"
#include "VemraSDK/DataLoading/ObjectLoader.h"
#include "VemraSDK/Localization/LanguageHelper.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"

namespace Fablekit {
namespace {

/// Missing when there is no such resource.
JsonNode Read(const std::string& path) {
    const auto asset = ObjectLoader::LoadResourceFromResources<TextAsset>(path);
    // Malformed JSON is logged and comes back as a missing node, so callers need one check for
    // both an absent and a broken file.
    try {
        return asset ? JsonNode::Parse(asset.Text()) : JsonNode();
    } catch (const FormatError& error) {
        Log::Error(path + ": " + error.what());
        return {};
    }
}

/// "PATH/info": the voice and who speaks.
struct AudioMessageInfo {
    explicit AudioMessageInfo(const JsonNode& json)
        : Clip(ObjectLoader::LoadResourceFromResources<AudioClip>(json["clip"].Value())),
          CharacterId(json["character_key"].Value()) {}

    AudioClip Clip;
    std::string CharacterId;
};

/// "PATH/LANGUAGE": the words.
struct AudioMessageLocalization {
    explicit AudioMessageLocalization(const JsonNode& json)
        : Subtitles(json["subtitles"]), TextMessage(json["text"].Value()) {}

    JsonNode Subtitles;
    std::string TextMessage;
};

// A nameless speaker does not stop the message: the gap is logged and a placeholder takes the
// name's place.
std::string SpeakerName(const std::string& characterId) {
    if (std::string name = UiText(characterId); !name.empty())
        return name;
    VemraLogger::LogError("Cannot find a name of character " + characterId);
    return "MISSING_NAME";
}

} // namespace

std::optional<AudioMessageData> AudioMessageData::TryGetAudioMessageData(const std::string& path) {
    const JsonNode infoJson = Read(path + "/info");
    if (infoJson.IsMissing()) {
        Log::Warning("[AudioData] Failed to load audio info from bundle " + path);
        Outside::CrashReporter().Log("Аудиосообщение не найдено. Путь: " + path);
        return std::nullopt;
    }
    JsonNode wordsJson = Read(path + "/" + LanguageHelper::CurrentLanguage());
    // For path "p" and language "fr" this tries "p/fr" and then "p/en"; a language file that
    // cannot be parsed falls back in the same way.
    if (wordsJson.IsMissing())
        wordsJson = Read(path + "/en");
    if (wordsJson.IsMissing()) {
        Log::Error("Failed to load audio info from bundle " + path);
        Outside::CrashReporter().Log("Ни один файл локализации аудиосообщения не найден. Путь: " + path);
        return std::nullopt;
    }
    const AudioMessageInfo info(infoJson);
    const AudioMessageLocalization words(wordsJson);
    return AudioMessageData{info.Clip, AudioMessageSubtitles::CreateFromJson(words.Subtitles), words.TextMessage,
                            SpeakerName(info.CharacterId)};
}

} // namespace Fablekit
