#include "foundation/save/RecoveryNotice.h"

#include "engine/Device.h"
#include "engine/content/Fields.h"
#include "foundation/localization/Localization.h"
#include "foundation/popups/PopupManager.h"

namespace brindlemar {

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
    if (recovery == Preferences::Recovery::None) return;
    const Message& message = recovery == Preferences::Recovery::Restored ? m_Restored : m_Lost;
    // Forgotten only once the player has closed it: the scene may be loaded again before the popup's turn, and the
    // game may be ended before the player has read it.
    PopupManager::Instance()->RegisterSaveRecoveryPopup(GetTranslation(message.m_HeaderLocKey),
                                                        GetTranslation(message.m_DescLocKey), message.m_Content,
                                                        [] { Device::Store().ForgetRecovery(); });
}

}  // namespace brindlemar
