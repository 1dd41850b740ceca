/*
 * Spawns character models on fixed spots and destroys them when they are replaced or cleared.
 * Spots and models are parallel lists that share one index.
 */
#include "meta/preview/PreviewSetup.h"

#include "battle/units/CharacterModel.h"
#include "engine/content/Fields.h"

namespace brindlemar {

void PreviewSetup::Describe(Fields& fields) {
    fields("spots", m_Spots);
    m_Models.resize(m_Spots.size());
}

void PreviewSetup::RegisterModel(int spot, const Template<CharacterModel>& model) {
    // The checked access throws on a spot out of range, before anything is destroyed or spawned.
    Handle<CharacterModel>& standing = m_Models.at(spot);
    if (standing) standing->Object().Destroy();
    standing = model.Spawn(m_Spots[spot]);

    SceneObject& copy = standing->Object();
    SetLayer(copy, Layer("Preview"));
    // Zero local position and rotation make the copy take the place and facing of its spot.
    copy.SetLocalPosition(Vec3(0));
    copy.SetLocalRotation(Vec3(0));
}

void PreviewSetup::Clear() {
    for (const auto& model : m_Models) {
        if (model) model->Object().Destroy();
    }
}

void PreviewSetup::SetLayer(SceneObject& root, Layer layer) {
    root.Visit([layer](SceneObject& object) { object.SetLayer(layer); });
}

}  // namespace brindlemar
