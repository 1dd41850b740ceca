/*
 * Adds an authored tap handler to the base's fields and runs it before any listener.
 */
#include "engine/widgets/Button.h"

#include "engine/content/Fields.h"

namespace brindlemar {

void Button::Describe(Fields& fields) {
    Pressable::Describe(fields);
    fields("onTap", m_Handler);
}

void Button::OnTap() {
    m_Handler();
    onTap.Raise();
}

}  // namespace brindlemar
