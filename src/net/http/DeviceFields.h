// The groups of facts about the device that several server actions send.
#pragma once

namespace vellgard {

class ActionForm;

namespace deviceFields {

/// The system, maker and model.
void addModel(ActionForm& form);
void addModelAndLanguage(ActionForm& form);
/// The device's ids, model, language and network, by which the server recognises a player.
void addIdentity(ActionForm& form);
void addAdvertisingIds(ActionForm& form);
void addHardware(ActionForm& form);
void addWifi(ActionForm& form);

}  // namespace deviceFields
}  // namespace vellgard
