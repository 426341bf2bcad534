// A stand-in for the web translation service, so that players' lines never leave the machine.
#pragma once

#include <string>

namespace realm {

/// The service's answer for a text and a target language: one segment per sentence.
std::string translationAnswer(const std::string& text, const std::string& target);

}  // namespace realm
