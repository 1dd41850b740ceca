#include "foundation/save/RecoveryNotice.h"

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/content/Fields.h"
#include "foundation/localization/Localization.h"
#include "foundation/popups/PopupManager.h"

namespace brindlemar {
namespace {

/// The scene is loaded again after every run and on a change of language; the store's finding holds for the process.
struct Told {
    bool isTold = false;
};

}  // namespace

void RecoveryNotice::Message::Describe(Fields& fields) {
    fields.Required("headerLocKey", m_HeaderLocKey);
    fields.Required("descLocKey", m_DescLocKey);
    fields("content", m_Content);
}

void RecoveryNotice::Describe(Fields& fields) {
    fields("restored", m_Restored);
    fields("lost", m_Lost);
}

void RecoveryNotice::OnStart() {
    const Preferences::Recovery recovery = Device::Store().GetRecovery();
    if (recovery == Preferences::Recovery::None || std::exchange(Engine::Current().Shared<Told>().isTold, true)) return;
    const Message& message = recovery == Preferences::Recovery::Restored ? m_Restored : m_Lost;
    PopupManager::Instance()->RegisterSaveRecoveryPopup(GetTranslation(message.m_HeaderLocKey),
                                                        GetTranslation(message.m_DescLocKey), message.m_Content);
}

}  // namespace brindlemar
