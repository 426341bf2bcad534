// Small settings that last between runs, kept in the data folder. A key read as another type gives the fallback.
#pragma once

#include <string>
#include <string_view>

namespace engine::preferences {

bool has(std::string_view key);
int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = "");

/// Every change is in the file when the call returns, so that a killed game loses nothing.
void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);
void remove(std::string_view key);
void clear();

/// Reads the file again at the next use.
void reload();

}  // namespace engine::preferences
