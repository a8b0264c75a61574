#pragma once

#include <string>

/// The key-value store that outlives the run. Every change is on disk when the call returns.
/// A key that holds another type reads as the fallback.
namespace Fablekit::Preferences {

/// Reads the store. A file that cannot be read is set aside under another name and the store starts empty.
void Open(const std::string& path);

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
