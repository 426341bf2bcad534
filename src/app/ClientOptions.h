#pragma once

#include <filesystem>
#include <string>

namespace vellgard {

/// What one run of the client is started with, by the command line or by a journey.
struct ClientOptions {
  std::filesystem::path dataDir;  ///< Empty for the user's own data folder.
  std::string scenario = "fresh";
  std::string serverUrl;
  std::filesystem::path configFile;
  std::filesystem::path keysFile;
  int width = 0;  ///< Of the screen; 0 for the largest that fits.
  int height = 0;
  std::string platform = "android";
  std::string model;  ///< Of the phone, as its facts name it; empty for the practice device's own.
  bool internal = false;
  bool mute = false;

  /// Takes "WIDTHxHEIGHT"; throws for anything else.
  void setSize(const std::string& size);
};

}  // namespace vellgard
