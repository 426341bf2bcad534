/*
 * Adds groups of device facts to a server action's form, reading them from Datas and the engine.
 * The groups nest: addIdentity brings in addModelAndLanguage, which brings in addModel, and also
 * addWifi, so calling one of those beside it would add the same names twice.
 */
#include "net/http/DeviceFields.h"

#include <thread>

#include "app/Datas.h"
#include "engine/device/Device.h"
#include "net/http/ActionForm.h"

namespace vellgard::deviceFields {
namespace {

const Datas::DeviceInfo& info() { return Datas::Instance().getDeviceInfo(); }

}  // namespace

void addModel(ActionForm& form) {
  form.add("m_iso", info().osName).add("m_manufacturer", info().manufactor).add("m_model", info().model);
}

void addModelAndLanguage(ActionForm& form) {
  addModel(form);
  form.add("m_language", info().systemLanguage);
}

void addIdentity(ActionForm& form) {
  form.add("udid", info().udid).add("loomDevId", engine::device::uniqueId()).add("m_mac", info().macAll);
  addModelAndLanguage(form);
  addWifi(form);
  form.add("carrierName", info().carrierName).add("mnc", info().MNC).add("mcc", info().MCC);
  form.add("openUDID", info().OpenUDID);
}

void addAdvertisingIds(ActionForm& form) {
  form.add("m_deviceIFA", info().IFA).add("m_deviceIFV", info().IFV).add("limit_ad", info().LimitAdTracking);
}

// The processor count may also be 0, which the standard library returns when it cannot tell.
void addHardware(ActionForm& form) {
  form.add("deviceModel", engine::device::model()).add("systemMemorySize", engine::device::systemMemoryMegabytes());
  // OpenGL ES has no way to ask for the graphics memory; 0 stands for unknown.
  form.add("graphicsMemorySize", 0).add("processorCount", std::thread::hardware_concurrency());
}

// Sends 1 for a local network and 0 for any other state of reachability.
void addWifi(ActionForm& form) {
  form.add("wifi", engine::device::reachability() == engine::device::Reachability::LocalNetwork ? 1 : 0);
}

}  // namespace vellgard::deviceFields
