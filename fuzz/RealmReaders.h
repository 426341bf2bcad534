// The readers of what clients send the realm, which fuzz/Readers.cpp chooses among with the others.
#pragma once

#include <string>

namespace vellgard::fuzzing {

void readRequest(const std::string& bytes);
void readPacket(const std::string& bytes);
void readCampaignKey(const std::string& bytes);

}  // namespace vellgard::fuzzing
