#pragma once

#include <string>

/// The key-value store that outlives the run. The changes of a frame are on disk at its end, in one write however
/// many they are. A key that holds another type reads as the fallback.
namespace Fablekit::Preferences {

/// Reads the store. A file that cannot be read, or is far larger than the app would make it, is set aside under
/// another name and the store starts empty.
void Open(const std::string& path);
/// Writes what changed since the last save. The runtime calls it at the end of each frame, and when the app pauses
/// or closes.
void Save();

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");
bool HasKey(const std::string& key);

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);
void DeleteAll();

} // namespace Fablekit::Preferences
