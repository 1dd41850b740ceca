#pragma once

#include "engine/content/DataAsset.h"
#include "engine/content/Template.h"
#include "engine/render/Sprite.h"

namespace brindlemar {

class Enviro;

/// The scenery of a level, and its picture for the main menu.
class EnviroData : public DataAsset {
public:
    void Describe(Fields& fields) override;

    Template<Enviro> m_EnviroPrefab;
    Sprite m_EnviroPreview;
};

}  // namespace brindlemar
