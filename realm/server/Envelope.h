#pragma once

#include <string>
#include <string_view>

#include "realm/Form.h"

namespace realm {

class Content;

/// Opens signed requests and seals answers, by the rules of each endpoint.
class Envelope {
 public:
  explicit Envelope(const Content& content);

  /// The fields of a posted body. Refuses one whose signatures do not hold.
  Form open(std::string_view endpoint, std::string_view body) const;
  /// An answer's text as it goes on the wire.
  std::string seal(std::string_view endpoint, const Form& request, const std::string& answer) const;

 private:
  std::string gameKeyOf(std::string_view payload) const;

  std::string signingDigest_;
  std::string salt_;
  std::string cipherKey_;
};

/// Whether the endpoint's form goes signed but not enciphered.
bool hasPlainPayload(std::string_view endpoint);

/// JSON that the client reads without loss: ASCII only, no "4.0", and amounts beyond 2^53 as texts.
std::string wireText(Json answer);

}  // namespace realm
