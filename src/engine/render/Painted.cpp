/*
 * Exposes the shared paint to content, where the field `color` sets the tint.
 */
#include "engine/render/Painted.h"

#include "engine/content/Fields.h"

namespace brindlemar {

void Painted::Describe(Fields& fields) {
    fields("color", m_Paint.tint);
    fields("wash", m_Paint.wash);
    fields("glow", m_Paint.glow);
    fields("additive", m_Paint.additive);
}

}  // namespace brindlemar
