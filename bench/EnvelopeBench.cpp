// Signing and enciphering a request and deciphering its 100 KB answer, beside the bare OpenSSL calls for that work.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include "core/Keys.h"
#include "net/http/Envelope.h"

namespace {

using vellgard::Envelope;
using Bytes = std::vector<unsigned char>;

constexpr std::size_t kAnswerSize = 100'000;
constexpr int kFieldCount = 21;
const vellgard::Keys kKeys{.signingKey = "key", .passPhrase = "phrase", .signatureSalt = "salt"};

engine::WebForm typicalForm() {
  engine::WebForm form;
  for (int i = 0; i < kFieldCount; ++i) form.add("field" + std::to_string(i), "Value 1234");
  return form;
}

// Made with the same keys that the round trip deciphers with, so `DESDeCode` can open it.
std::string encipheredAnswer() { return Envelope(kKeys).DESEnCode(std::string(kAnswerSize, 'x')); }

void EnvelopeRoundTrip(benchmark::State& state) {
  const Envelope envelope(kKeys);
  const engine::WebForm fields = typicalForm();
  const std::string answer = encipheredAnswer();
  for (auto _ : state) {
    // A fresh copy for each pass keeps whatever `seal` does to the form out of the next one; the
    // copying is timed too.
    engine::WebForm form = fields;
    benchmark::DoNotOptimize(envelope.seal(form, "1.0", false));
    benchmark::DoNotOptimize(envelope.DESDeCode(answer));
  }
}
BENCHMARK(EnvelopeRoundTrip);

// Returns the bytes written. `size` is passed apart from `input`, whose buffer may be longer than
// its data; when encrypting, `output` needs up to 16 bytes more than `size` for the padding.
int aes(const unsigned char* key, const Bytes& input, int size, Bytes& output, bool encrypt) {
  constexpr unsigned char kIv[16] = {};
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  int head = 0;
  int tail = 0;
  EVP_CipherInit_ex(context, EVP_aes_256_cbc(), nullptr, key, kIv, encrypt);
  EVP_CipherUpdate(context, output.data(), &head, input.data(), size);
  EVP_CipherFinal_ex(context, output.data() + head, &tail);
  EVP_CIPHER_CTX_free(context);
  return head + tail;
}

void EnvelopeBareOpenSsl(benchmark::State& state) {
  const auto toBytes = [](const std::string& text) { return Bytes(text.begin(), text.end()); };
  const Bytes body = toBytes(typicalForm().body());
  const Bytes answer = toBytes(encipheredAnswer());
  // Both buffers are reused by every pass, and the answer's text is the longest thing they hold.
  Bytes front(answer.size());
  Bytes back(answer.size());
  unsigned char key[EVP_MAX_MD_SIZE];
  unsigned char digest[EVP_MAX_MD_SIZE];
  // Derived once, outside the timing: SHA-256 yields the 32 bytes that AES-256 reads as its key.
  EVP_Digest(kKeys.passPhrase.data(), kKeys.passPhrase.size(), key, nullptr, EVP_sha256(), nullptr);
  for (auto _ : state) {
    EVP_Digest(body.data(), body.size(), digest, nullptr, EVP_md5(), nullptr);
    int size = EVP_EncodeBlock(front.data(), body.data(), static_cast<int>(body.size()));
    EVP_Digest(front.data(), size, digest, nullptr, EVP_md5(), nullptr);
    size = aes(key, front, size, back, true);
    EVP_EncodeBlock(front.data(), back.data(), size);
    size = EVP_DecodeBlock(front.data(), answer.data(), static_cast<int>(answer.size()));
    // `EVP_DecodeBlock` counts the bytes that stand for `=` padding, so the size is cut to whole
    // 16-byte blocks: 100,016 bytes of ciphertext decode as 100,017 and come back to 100,016.
    benchmark::DoNotOptimize(aes(key, front, size / 16 * 16, back, false));
  }
}
BENCHMARK(EnvelopeBareOpenSsl);

}  // namespace
