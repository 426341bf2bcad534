// Lets a journey try the road of a request apart from any screen that would send one.
#include "core/HashObject.h"
#include "net/http/LoomNet.h"
#include "tools/drive/Verb.h"

namespace drive {

VG_VERB(request, "request ENDPOINT [FIELD=VALUE...]: the client posts this, leaving failures to the standard dialogs") {
  vellgard::Form form;
  for (std::size_t i = 1; i < step.size(); ++i)
    for (const auto field = vellgard::Form::parse(step.word(i)); const auto& [name, value] : field.fields())
      form.add(name, value);
  vellgard::LoomNet::shortRequest(step.word(0), std::move(form), [](const vellgard::Hash&) {});
  driver.settle();
}

}  // namespace drive
