// The device that the game believes it runs on: its kind, its facts, its folders and its ways out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine::device {

enum class Platform { Android, IOS, Desktop };

Platform platform();
void setPlatform(Platform platform);
/// Who made the device; a device of the store's own maker buys from that store.
void setManufacturer(std::string maker);
/// The model that the device reports among its facts, such as "iPhone10,3"; empty for the practice device's own.
void setModel(std::string model);
inline bool isAndroid() { return platform() == Platform::Android; }
inline bool isIOS() { return platform() == Platform::IOS; }
inline bool isMobile() { return platform() != Platform::Desktop; }

/// Where everything of one player lives; the XDG data folder unless set. Set it before anything is stored.
std::filesystem::path dataFolder();
void setDataFolder(const std::filesystem::path& folder);
/// Inside the data folder; what it holds can be fetched again.
std::filesystem::path cacheFolder();
/// Where the application is installed.
std::filesystem::path applicationFolder();

/// 32 hexadecimal digits, drawn at random once per data folder: two folders are two devices.
std::string uniqueId();
/// Gives the data folder this id, of the same form, if it has none yet: for tests, whose runs must repeat.
void settleUniqueId(std::string_view id);
/// A made-up hardware address that follows from the id.
std::string hardwareAddress();
std::string model();
std::string manufacturer();
std::string osName();
std::string osVersion();
std::string language();      ///< "en"
std::string country();       ///< "US"
std::int64_t memoryInUse();  ///< Bytes.
int systemMemoryMegabytes();

enum class Reachability { None, Carrier, LocalNetwork };
/// The local network unless set otherwise: the practice realm needs no other.
Reachability reachability();
void setReachability(Reachability reachability);

/// Opens a web or mail address with the desktop's handler; other schemes are refused. Answers whether it was taken.
bool openLink(std::string_view url);
/// Takes the links in place of the desktop, for tests and the driver; it answers whether it took the link.
void setLinkHandler(std::function<bool(std::string_view url)> handler);

}  // namespace engine::device
